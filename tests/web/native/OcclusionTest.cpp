// What the browser leaves out of a frame: art wholly under an opaque block drawn after it, and the covered
// side of art partly under one. A table of an under-sprite and an over-sprite in world units.
#include "platform/common/Occlusion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

struct Case {
    const char* what;
    float overX, overScaleX;  // where the over-sprite stands and its width's scale (the under one: origin, 1)
    uint8_t overAlpha;
    float overAngle;
    const char* overSprite;
    int pieces;                 // of the under-sprite: 0 hidden
    float left = 0, right = 1;  // of its first piece, as fractions of its width
};

class Occlusion : public ::testing::TestWithParam<Case> {
protected:
    Occlusion() : engine(platform.services(store)) {
        // 4 × 4 units of 64 × 64 texels: "Tile" is opaque to its edges, "Glass" has no opaque block.
        eng::SpriteInfo tile{"Tile", {4, 4}, {0.5f, 0.5f}, 0, 0, 64, 64};
        tile.opaque = {0, 0, 1, 1};
        engine.resources().addSprite(tile);
        engine.resources().addSprite({"Glass", {4, 4}, {0.5f, 0.5f}, 0, 0, 64, 64});
    }
    // The over-sprite is a fifth taller than the under one, so its block spans it top to bottom.
    eng::GameObject& sprite(const char* name, float x, float scaleX, float z, uint8_t alpha = 255, float angle = 0) {
        eng::GameObject& o = engine.create(name);
        o.setLocalPosition({x, 0, z});
        o.setLocalAngle(angle);
        if (z == 0) o.setLocalScale({scaleX, 1.2f, 1});
        auto& sr = o.add<eng::SpriteRenderer>();
        sr.sprite = name == std::string("under") ? "Tile" : GetParam().overSprite;
        sr.color.a = alpha;
        return o;
    }
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine;
};

TEST_P(Occlusion, LeavesOutOnlyWhatOpaqueArtDrawnAfterItHides) {
    const Case& c = GetParam();
    sprite("under", 0, 0, 1);
    sprite("over", c.overX, c.overScaleX, 0, c.overAlpha, c.overAngle);
    plat::DrawList list;
    list.collect(engine);
    const auto& items = list.items(eng::View::World);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_EQ(items[0].object->name(), "under");
    plat::Occlusion occlusion;
    occlusion.find(items, engine.resources());
    const plat::Occlusion::Part& under = occlusion.parts()[0];
    EXPECT_EQ(under.count, c.pieces) << c.what;
    EXPECT_TRUE(occlusion.parts()[1].whole()) << c.what << ": nothing is drawn over the nearer sprite";
    if (c.pieces == 1) {
        EXPECT_NEAR(under.pieces[0].left, c.left, 0.01f) << c.what;
        EXPECT_NEAR(under.pieces[0].right, c.right, 0.01f) << c.what;
    }
}

// A block reaches 1.5 texels (of 64 to 4 units) short of its opaque edge.
constexpr float kEdge = 1.5f / 64 * 4;

INSTANTIATE_TEST_SUITE_P(
    Cases, Occlusion,
    ::testing::Values(
        Case{"a wider tile right on top hides it", 0, 1.2f, 255, 0, "Tile", 0},
        Case{"a tile as wide right on top leaves the slivers its block's edge does not reach", 0, 1, 255, 0, "Tile", 2,
             0, kEdge / 4},
        Case{"a tile over the left half cuts it to its right part", -2, 1, 255, 0, "Tile", 1, 0.5f - kEdge / 4, 1},
        Case{"a tile over the right half cuts it to its left part", 2, 1, 255, 0, "Tile", 1, 0, 0.5f + kEdge / 4},
        Case{"a tile beside it hides nothing", 5, 1, 255, 0, "Tile", 1},
        Case{"a see-through tile hides nothing", 0, 1.2f, 200, 0, "Tile", 1},
        Case{"a turned tile hides nothing", 0, 1.2f, 255, 30, "Tile", 1},
        Case{"glass hides nothing", 0, 1.2f, 255, 0, "Glass", 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// What of a view the blocks leave for the first clear to fill: quads in whole pixels (y up), as the window
// gives them.
struct UncoveredCase {
    const char* what;
    std::vector<eng::Rect> blocks;
    int most;
    int left;        // rectangles left; -1: more than `most`
    float leftArea;  // their area
};

class Uncovered : public ::testing::TestWithParam<UncoveredCase> {};

TEST_P(Uncovered, LeavesWhatNoBlockCovers) {
    const UncoveredCase& c = GetParam();
    std::vector<plat::Occlusion::Quad> quads;
    for (const eng::Rect& b : c.blocks) quads.push_back({b, b});
    plat::Occlusion occlusion;
    occlusion.find(quads, {});
    const eng::Rect view{0, -100, 200, 0};
    eng::Rect left[4];
    const int n = occlusion.uncovered(view, left, c.most);
    ASSERT_EQ(n, c.left) << c.what;
    float area = 0;
    for (int i = 0; i < n; ++i) area += (left[i].right - left[i].left) * (left[i].top - left[i].bottom);
    EXPECT_EQ(area, c.leftArea) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Uncovered,
    ::testing::Values(
        UncoveredCase{"no block leaves the view", {}, 4, 1, 20000},
        UncoveredCase{"two blocks side by side cover it", {{-10, -110, 100, 10}, {100, -100, 200, 0}}, 4, 0, 0},
        UncoveredCase{"a block over the left half leaves the right", {{0, -100, 100, 0}}, 4, 1, 10000},
        UncoveredCase{"a block in the middle leaves a frame around it", {{50, -75, 150, -25}}, 4, 4, 15000},
        UncoveredCase{"more rectangles left than asked for", {{50, -75, 150, -25}}, 3, -1, 0},
        UncoveredCase{"a block beside the view covers none of it", {{200, -100, 300, 0}}, 4, 1, 20000}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
