#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Snapshot.h"
#include "platform/sdl/FontFile.h"
#include "platform/sdl/TextCache.h"

TEST(FontFile, FindsTheDejaVuFontOnThisMachine) {
    std::string error;
    std::string path = plat::findFont(plat::defaultFontFolders(), &error);
    ASSERT_FALSE(path.empty()) << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_NE(path.find("DejaVuSans"), std::string::npos);
}

TEST(FontFile, FindsItOneFolderDown) {
    std::string error;
    // The folder given here is the parent of the one with the font, so the search has to look a
    // level below it.
    EXPECT_NE(plat::findFont({"/usr/share/fonts/truetype"}, &error), "") << error;
}

TEST(FontFile, MissingFontNamesThePackageToInstall) {
    std::string error;
    EXPECT_EQ(plat::findFont({"/no/fonts/here", "/tmp/also-none"}, &error), "");
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    EXPECT_NE(error.find("/no/fonts/here"), std::string::npos) << error;
}

constexpr eng::Color kWhite{255, 255, 255, 255};

class TextCacheTest : public testing::Test {
protected:
    // The canvas comes first because the cache uses its renderer: it is built before the cache and
    // destroyed after it.
    snap::Canvas canvas;
    plat::TextCache cache{canvas.sdl(), plat::findFont(plat::defaultFontFolders(), nullptr)};
};

TEST_F(TextCacheTest, SteadyTextIsRenderedOnce) {
    const auto* first = cache.get("Score 10", 24, eng::TextAnchor::Center, kWhite);
    ASSERT_NE(first, nullptr) << cache.error();
    SDL_Texture* texture = first->texture;
    for (int i = 0; i < 500; ++i) {
        const auto* e = cache.get("Score 10", 24, eng::TextAnchor::Center, kWhite);
        // The same texture pointer after each of 500 frames shows that a text still being asked
        // for is neither rendered again nor dropped.
        ASSERT_EQ(e->texture, texture);
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextCacheTest, LinesAreTheAskedHeightApart) {
    const auto* one = cache.get("Best", 30, eng::TextAnchor::Left, kWhite);
    const auto* three = cache.get("Best\nof\nall", 30, eng::TextAnchor::Left, kWhite);
    ASSERT_TRUE(one && three) << cache.error();
    // Three lines must measure three times the asked size, 90 for 30, so the size sets the line
    // step.
    EXPECT_NEAR(one->h, 30, 2);
    EXPECT_NEAR(three->h, 90, 3);
}

TEST_F(TextCacheTest, SizeAlignmentAndColourAreSeparateEntries) {
    // These pointers are read again after more entries are added, so adding one must not move the
    // others.
    const auto* small = cache.get("Go", 20, eng::TextAnchor::Center, kWhite);
    const auto* big = cache.get("Go", 40, eng::TextAnchor::Center, kWhite);
    ASSERT_TRUE(small && big);
    EXPECT_GT(big->w, small->w);
    EXPECT_NE(cache.get("Go", 20, eng::TextAnchor::Left, kWhite)->texture, small->texture);
    EXPECT_NE(cache.get("Go", 20, eng::TextAnchor::Center, {255, 0, 0, 255})->texture, small->texture);
    // Alpha is applied when drawing, from a texture copied only translucent: switching one texture between
    // opaque and translucent copies makes SDL set its copies up anew.
    const auto* faint = cache.get("Go", 20, eng::TextAnchor::Center, {255, 255, 255, 90});
    ASSERT_NE(faint, nullptr);
    EXPECT_NE(faint->texture, small->texture);
    EXPECT_EQ(cache.get("Go", 20, eng::TextAnchor::Center, {255, 255, 255, 200})->texture, faint->texture);
    // The five are white at 20 and at 40, left-aligned, red, and one translucent copy that alphas
    // 90 and 200 share.
    EXPECT_EQ(cache.size(), 5u);
}

TEST_F(TextCacheTest, TextsNoLongerDrawnAreLetGo) {
    // A score that counts up makes a new text every frame; old ones must not pile up.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_NE(cache.get(std::to_string(i), 24, eng::TextAnchor::Center, kWhite), nullptr);
        cache.endFrame();
    }
    // Each of the 1000 frames adds one text, so staying below 300 means that at least 701 were
    // released along the way.
    EXPECT_LT(cache.size(), 300u);
}

TEST(TextCache, WithoutAFontNothingRendersAndNothingCrashes) {
    snap::Canvas canvas;
    plat::TextCache cache(canvas.sdl(), "/no/such/font.ttf");
    EXPECT_EQ(cache.get("Hello", 24, eng::TextAnchor::Center, kWhite), nullptr);
    EXPECT_NE(cache.error().find("/no/such/font.ttf"), std::string::npos) << cache.error();
}

// A text broken onto more lines to keep within a width: at blanks only, keeping its own breaks, every line
// within the width but for a single word wider than it, and no line that could have taken the next word.
TEST_F(TextCacheTest, WrappedLinesKeepWithinTheWidth) {
    const int linePx = 12;
    const float widest = cache.get("Get run over by", linePx, eng::TextAnchor::Center, kWhite)->w + 0.5f;
    auto width = [&](const std::string& line) {
        return line.empty() ? 0.0f : float(cache.get(line, linePx, eng::TextAnchor::Center, kWhite)->w);
    };
    auto split = [](const std::string& s) {
        std::vector<std::string> lines(1);
        for (char ch : s) {
            if (ch == '\n') lines.emplace_back();
            else lines.back().push_back(ch);
        }
        return lines;
    };
    auto blanks = [](std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    };
    struct Case {
        const char* text;
        size_t lines;
    };
    for (const Case c :
         {Case{"Get run over by pickups 10 times", 3}, Case{"Get run over", 1},
          Case{"Get run over\nwithout crossing a lane", 3}, Case{"WWWWWWWWWWWWWWWWWWWW on", 2}, Case{"", 1}}) {
        SCOPED_TRACE(c.text);
        const std::string wrapped = cache.wrapped(c.text, linePx, widest);
        EXPECT_EQ(blanks(wrapped), blanks(c.text));
        const auto lines = split(wrapped);
        EXPECT_EQ(lines.size(), c.lines) << wrapped;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(' ') != std::string::npos) {
                EXPECT_LE(width(lines[i]), widest) << lines[i];
            }
            const auto own = split(c.text);
            if (i + 1 < lines.size() && std::find(own.begin(), own.end(), lines[i]) == own.end()) {
                const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
                // The font's measure is kept two pixels short of the width, as rendered lines may come out wider.
                EXPECT_GT(width(lines[i] + " " + next), widest - 2) << lines[i] << " could take " << next;
            }
        }
    }
}
