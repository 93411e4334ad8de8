/*
 * Checks the generated art and sound against what the game asks for by name, then checks that the
 * pixels and samples have the properties drawing and playback rely on. The registry and the
 * decoded atlas are loaded once for the suite and shared by its tests, which read them without
 * changing them. Name checks gather the absent entries before asserting, so one failure speaks for
 * a whole group. Pixel checks reach the RGBA bytes through a sprite's atlas rectangle, and sound
 * checks work on 16-bit samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ReadPng.h"
#include "art/Art.h"
#include "art/SpriteNames.h"
#include "characters/CharacterCatalogue.h"
#include "engine/Resources.h"
#include "scenes/Clips.h"

namespace {

namespace n = art::names;

class Art : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        resources = new eng::Resources;
        ASSERT_TRUE(art::registerArt(*resources, PLOVRIN_TEST_ART_DIR, &error)) << error;
        AddGameClips(*resources);  // the game's clips, to show the art's frames
        // An unreadable image leaves a Png of width 0 here, which EverySpriteLiesInsideTheAtlas
        // reports by path.
        atlas = new Png(readPng(resources->atlasImage()));
    }
    static void TearDownTestSuite() {
        delete resources;
        delete atlas;
    }
    // Owned by the suite: created in SetUpTestSuite, deleted in TearDownTestSuite, and static
    // because gtest builds a new fixture object for each test.
    static inline eng::Resources* resources = nullptr;
    static inline Png* atlas = nullptr;
    static inline std::string error;
};

// Returns the names that `exists` rejects, in list order. Each name is copied to a std::string, so
// lists of string views and of strings both work.
template <class List>
std::vector<std::string> missing(const List& names, auto exists) {
    std::vector<std::string> out;
    for (const auto& name : names)
        if (!exists(std::string(name))) out.emplace_back(name);
    return out;
}

TEST_F(Art, EveryCharacterHasItsFourClipsAndItsPrizePicture) {
    std::vector<std::string> absent;
    for (const auto& c : CharacterCatalogue::all()) {
        for (const auto& clip : CharacterTable::poseClips(c.animationSet)) {
            const eng::AnimationClip* a = resources->clip(clip);
            if (!a) {
                // Without a clip there are no frames to look at, so the clip's own name stands for
                // them.
                absent.push_back(clip);
                continue;
            }
            for (const auto& key : a->sprites)
                if (!resources->sprite(key.sprite)) absent.push_back(clip + " frame " + key.sprite);
        }
        // An empty prize name means there is nothing to look up, so it does not count as missing.
        if (!c.prizeSprite.empty() && !resources->sprite(c.prizeSprite)) absent.emplace_back(c.prizeSprite);
        if (!c.prizeSound.empty() && !resources->audioClip(c.prizeSound)) absent.emplace_back(c.prizeSound);
    }
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(absent.empty()) << absent.size() << " missing, first: " << absent.front();
}

TEST_F(Art, EveryListedNameExists) {
    auto sprite = [&](const std::string& s) { return resources->sprite(s) != nullptr; };
    // A sound needs both its clip entry and its sample data; either one alone counts as missing.
    auto sound = [&](const std::string& s) { return resources->audioClip(s) && resources->pcm(s); };
    std::vector<std::string> vehicles;
    for (auto skin : n::kVehicleSkins)
        for (auto kind : n::kVehicleKinds) {
            const std::string look = std::string(skin) + std::string(kind);
            vehicles.push_back(look);
            // Paint numbers start at 1 and are added to the plain look: skin "A" and kind "B" give
            // "AB", "ABPaint1", "ABPaint2" and so on.
            for (int c = 1; c <= n::kPaintColours; ++c) vehicles.push_back(look + "Paint" + std::to_string(c));
        }
    for (auto special : n::kSpecialVehicles)
        for (int c = 0; c <= n::kPaintColours; ++c)
            vehicles.push_back(std::string(special) + (c ? "Paint" + std::to_string(c) : ""));
    std::vector<std::string> buttons;
    for (auto b : n::kButtons) {
        buttons.emplace_back(b);
        buttons.push_back(std::string(b) + "Pressed");
    }
    // All groups are checked while this table is built, so the loop below can report the first
    // absent name of each failing group.
    const struct {
        const char* what;
        std::vector<std::string> absent;
    } cases[] = {
        {"vehicles", missing(vehicles, sprite)},
        {"road", missing(n::kRoadTiles, sprite)},
        {"world", missing(n::kWorldSprites, sprite)},
        {"buttons", missing(buttons, sprite)},
        {"interface", missing(n::kInterfaceSprites, sprite)},
        {"sounds", missing(n::kSounds, sound)},
        {"shouts", missing(n::kShouts, sound)},
        {"music", missing(n::kMusic, sound)},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.absent.empty()) << c.what << ": " << c.absent.front();
}

TEST_F(Art, EverySpriteLiesInsideTheAtlas) {
    ASSERT_GT(atlas->w, 0) << "atlas not readable: " << resources->atlasImage();
    for (const auto& [name, s] : resources->sprites()) {
        EXPECT_GT(s.atlasW, 0) << name;
        // The far edges are exclusive: a sprite at x 100 with width 28 just fits an atlas 128
        // wide.
        EXPECT_TRUE(s.atlasX >= 0 && s.atlasY >= 0 && s.atlasX + s.atlasW <= atlas->w &&
                    s.atlasY + s.atlasH <= atlas->h)
            << name;
    }
}

// A white disc must stay white to its softest edge, and the clear pixels around it must be white too, so that
// neither a straight-alpha blend nor a filtered scale darkens its rim.
TEST_F(Art, EdgesAreStraightAlphaWithoutDarkFringes) {
    const eng::SpriteInfo* dot = resources->sprite("Dot");
    ASSERT_NE(dot, nullptr);
    int soft = 0;
    for (int y = dot->atlasY; y < dot->atlasY + dot->atlasH; ++y)
        for (int x = dot->atlasX; x < dot->atlasX + dot->atlasW; ++x) {
            // Rows are packed at 4 bytes a pixel: in an atlas 2048 wide, pixel (3, 2) starts at
            // byte (2 * 2048 + 3) * 4 = 16396.
            const uint8_t* p = &atlas->rgba[(static_cast<size_t>(y) * atlas->w + x) * 4];
            if (p[3] > 0 && p[3] < 255) ++soft;
            ASSERT_GE(std::min({p[0], p[1], p[2]}), 250) << "pixel " << x << "," << y << " alpha " << int(p[3]);
        }
    // Without this, a hard-edged disc would pass and prove nothing about soft edges.
    EXPECT_GT(soft, 8) << "the disc should have antialiased edges to test";
}

// The splash logo is nothing but its word, so the box the generator records for the word must be where the
// logo's pixels are: the layout checks read painted words through that box.
TEST_F(Art, PaintedWordsAreRecordedWhereTheyArePainted) {
    const eng::SpriteInfo* logo = resources->sprite("ZantorqLogo");
    ASSERT_NE(logo, nullptr);
    ASSERT_EQ(logo->words.size(), 1u);
    const eng::SpriteInfo::Words& w = logo->words[0];
    EXPECT_EQ(w.text, "ZANTORQ");
    // The box starts inside out, so the first solid pixel sets all four sides; x1 stays -1 if
    // there is none.
    int x0 = logo->atlasW, y0 = logo->atlasH, x1 = -1, y1 = -1;
    for (int y = 0; y < logo->atlasH; ++y)
        for (int x = 0; x < logo->atlasW; ++x)
            if (atlas->rgba[(static_cast<size_t>(logo->atlasY + y) * atlas->w + logo->atlasX + x) * 4 + 3] >= 128) {
                // The far sides are one past the last pixel: columns 10 to 19 give 10 and 20, a
                // width of 10.
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    ASSERT_GE(x1, 0) << "the logo has no pixels";
    // A recorded box may reach past the sprite, where no pixel can be found, so it is cut to 0..1
    // before comparing.
    const auto frac = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float tol = 0.03f;
    EXPECT_NEAR(frac(w.x0), float(x0) / logo->atlasW, tol);
    EXPECT_NEAR(frac(w.x1), float(x1) / logo->atlasW, tol);
    EXPECT_NEAR(frac(w.y0), float(y0) / logo->atlasH, tol);
    EXPECT_NEAR(frac(w.y1), float(y1) / logo->atlasH, tol);
}

TEST_F(Art, MusicLoopsWithoutAClickAtTheSeam) {
    for (auto name : n::kMusic) {
        const eng::PcmClip* pcm = resources->pcm(name);
        ASSERT_NE(pcm, nullptr) << name;
        const std::vector<int16_t> s = eng::loadSamples(*pcm);
        ASSERT_GT(s.size(), static_cast<size_t>(pcm->rate * 4)) << name;
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        // Finds the 99.9th percentile step without a full sort: of 100,000 steps, the one at index
        // 99,900. Taking the largest instead would let a single spike in the music excuse a click.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const int loud = steps[steps.size() * 999 / 1000];
        // When the track loops, the last sample is followed by the first, so that step is held to
        // the same limit as the steps inside.
        EXPECT_LE(std::abs(s.front() - s.back()), loud) << name << " jumps at the seam";
    }
}

TEST_F(Art, OneShotsEndInSilence) {
    for (const auto& [name, pcm] : resources->pcmClips()) {
        // Music is left out because it loops and is judged at its seam instead.
        if (std::find(std::begin(n::kMusic), std::end(n::kMusic), name) != std::end(n::kMusic)) continue;
        const std::vector<int16_t> samples = eng::loadSamples(pcm);
        ASSERT_FALSE(samples.empty()) << name;
        // 64 is about 0.2% of the 16-bit range's peak, so stopping there makes no audible jump.
        EXPECT_LE(std::abs(samples.back()), 64) << name;
    }
}

}  // namespace

// Boards whose title the game writes over them carry no lettering of their own, so no title is said twice;
// a board that does carry one shows its white letters.
TEST_F(Art, BoardsTitledByTheGameCarryNoLettering) {
    auto whitePixels = [](const eng::SpriteInfo& s) {
        int n = 0;
        for (int y = s.atlasY; y < s.atlasY + s.atlasH; ++y)
            for (int x = s.atlasX; x < s.atlasX + s.atlasW; ++x) {
                const uint8_t* p = &atlas->rgba[(static_cast<size_t>(y) * atlas->w + x) * 4];
                // Only opaque pixels whose darkest channel reaches 245 count, which leaves out
                // tinted colours and soft edges.
                if (p[3] == 255 && std::min({p[0], p[1], p[2]}) >= 245) ++n;
            }
        return n;
    };
    for (const char* name : {"PauseBoard", "QuitBoard", "TutorialPlovrin", "TutorialGameOver"}) {
        const eng::SpriteInfo* s = resources->sprite(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(whitePixels(*s), 0) << name;
    }
    ASSERT_NE(resources->sprite("PlacaPlay"), nullptr);
    // Shows that the count does find lettering, so the zeros above mean something.
    EXPECT_GT(whitePixels(*resources->sprite("PlacaPlay")), 20);
}
