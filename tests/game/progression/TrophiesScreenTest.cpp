/*
 * Loads the "Trofeus" scene in a headless engine, once per device orientation, and checks its
 * geometry. The fixture does the setup: shared variables reset, scenes registered, device turned,
 * scene loaded, then three frames run before a test body reads a position. The tests start from
 * the TabelaTrofeus component, walk its Rows and look up each row's parts by child name, so those
 * names must match the scene's.
 */
#include <gtest/gtest.h>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "platform/headless/HeadlessPlatform.h"
#include "engine/MemoryStore.h"
#include "progression/TabelaTrofeus.h"
#include "scenes/Scenes.h"
#include "state/SharedVariables.h"

namespace {

// The name becomes the test's suffix, so it must be unique and hold only letters and digits.
struct Layout {
    const char* name;
    eng::Orientation orientation;
};

class TrophiesScreen : public testing::TestWithParam<Layout> {
protected:
    TrophiesScreen() : engine(platform.services(store)) {
        resetSharedVariables();
        registerScenes(engine);
        startWithoutSplash(engine);
        // The turn comes before the load, so the scene starts in the orientation under test.
        platform.screen.turnDevice(GetParam().orientation);
        engine.loadSceneNow("Trofeus");
        for (int i = 0; i < 3; ++i) platform.frame(engine, 1.0f / 60);
    }
    // The bottom edge of what a touchable button covers.
    float bottomOf(const char* name) {
        const eng::Collider& c = *engine.find(name)->get<eng::Collider>();
        return c.worldCenter().y - c.worldHalfExtents().y;
    }
    eng::GameObject& part(eng::GameObject& row, const char* name) { return *row.findChild(name); }

    // The engine is built from the platform and the store, so both must be declared before it.
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
};

// The list is clipped to the space under the title and the top buttons, down to a margin above the bottom of
// the screen (so the panel, not the screen's edge, cuts the rows), and both ends of its travel show a whole
// row there.
TEST_P(TrophiesScreen, RowsAreClippedBelowTheTitleAndButtons) {
    auto& table = *engine.findComponent<TabelaTrofeus>();
    eng::GameObject& title = *engine.find("TituloTxt");
    const float titleBottom = title.position().y - title.get<eng::TextMesh>()->characterSize / 2;
    const float viewBottom = -engine.find("HUDCamera")->get<eng::Camera>()->orthographicSize;

    // Overwritten for each part; the value left by the last one serves the whole-row checks
    // further down.
    eng::Rect area;
    for (const eng::ObjectRef& ref : table.Rows) {
        eng::GameObject& row = *ref.get();
        for (const char* name : {"Fundo", "Logo", "Moeda", "Titulo", "Descricao", "Valor", "Progresso"}) {
            ASSERT_TRUE(eng::maskedArea(part(row, name), &area)) << row.name() << "/" << name;
            EXPECT_LE(area.top, titleBottom);
            EXPECT_LE(area.top, bottomOf("Home"));
            EXPECT_LE(area.top, bottomOf("Sound"));
            // With an orthographic size of 5 the view ends at -5, so the clip's bottom must lie
            // between -4.9 and -4.
            EXPECT_GT(area.bottom, viewBottom + 0.1f);
            EXPECT_LT(area.bottom, viewBottom + 1);
        }
    }

    // A sprite 1.2 high gives 1.2 x 1.5 / 2 = 0.9, the same as the fallback for a missing sprite.
    const float plateHalf = engine.resources().sprite("PlacaTrofeuBloqueada")
                                ? engine.resources().sprite("PlacaTrofeuBloqueada")->size.y * 1.5f / 2
                                : 0.9f;
    auto wholeRowShows = [&](eng::GameObject& row) {
        const float y = row.position().y;
        return y + plateHalf <= area.top + 1e-4f && y - plateHalf >= area.bottom - 1e-4f;
    };
    EXPECT_TRUE(wholeRowShows(*table.Rows.front().get())) << "first row at the start";
    eng::GameObject& list = table.gameObject();
    // The row's position is read afresh after this move, but the area is still the one measured
    // before it.
    list.setLocalPosition({0, 102, 0});
    EXPECT_TRUE(wholeRowShows(*table.Rows.back().get())) << "last row at the end of the travel";
}

// Titles, descriptions, rewards and progress keep to their part of the plate.
TEST_P(TrophiesScreen, FiguresKeepToTheirRows) {
    auto& table = *engine.findComponent<TabelaTrofeus>();
    for (const eng::ObjectRef& ref : table.Rows) {
        eng::GameObject& row = *ref.get();
        eng::GameObject& plate = part(row, "Fundo");
        const float half = 4.0f * plate.lossyScale().x;
        for (const char* name : {"Titulo", "Descricao", "Valor", "Progresso"}) {
            const eng::TextMesh& t = *part(row, name).get<eng::TextMesh>();
            const float x = part(row, name).position().x;
            // With a width of 0 the two edge checks would test only the text's centre.
            ASSERT_GT(t.maxWidth, 0) << row.name() << "/" << name;
            EXPECT_LE(x + t.maxWidth / 2, plate.position().x + half) << row.name() << "/" << name;
            EXPECT_GE(x - t.maxWidth / 2, plate.position().x - half) << row.name() << "/" << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TrophiesScreen,
                         testing::Values(Layout{"landscape", eng::Orientation::LandscapeLeft},
                                         Layout{"portrait", eng::Orientation::Portrait}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
