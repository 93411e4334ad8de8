#include <gtest/gtest.h>
#include <webp/decode.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "ReadPng.h"

#include "engine/Resources.h"
#include "platform/common/DrawList.h"
#include "sim/Session.h"
#include "support/RunScript.h"

namespace {

// The browser draws its first frame once the first page is in and loads the others after it, so the splash
// and the menu a new player meets must draw from that page alone.
TEST(AtlasPages, TheSplashAndTheMenuDrawFromTheFirstPage) {
    sim::Session session;
    runScript(session, "scene zantorq");
    plat::DrawList list;
    std::set<std::string> elsewhere;
    int menuFrames = 0;
    for (int frame = 0; frame < 60 * 20 && menuFrames < 60 * 5; ++frame) {
        session.frame();
        if (session.engine().activeScene() == "Main Menu") ++menuFrames;
        list.collect(session.engine());
        for (eng::View view : {eng::View::World, eng::View::Hud})
            for (const plat::DrawItem& item : list.items(view)) {
                if (!item.sprite) continue;
                const eng::SpriteInfo* info = session.engine().resources().sprite(item.sprite->sprite);
                if (info && info->page != 0)
                    elsewhere.insert(item.sprite->sprite + " (page " + std::to_string(info->page) + ")");
            }
    }
    EXPECT_EQ(menuFrames, 60 * 5) << "the splash hands over to the menu";
    std::string names;
    for (const std::string& n : elsewhere) names += n + "\n";
    EXPECT_TRUE(elsewhere.empty()) << names;
}

// Every page is a band of the atlas's rows, and every sprite lies inside its own page's band.
TEST(AtlasPages, EverySpriteLiesOnItsPage) {
    sim::Session session;
    const eng::Resources& r = session.engine().resources();
    const auto& pages = r.atlasPages();
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 1; i < pages.size(); ++i) EXPECT_GT(pages[i].y, pages[i - 1].y + pages[i - 1].height - 1);
    for (const auto& [name, info] : r.sprites()) {
        if (info.atlasW <= 0) continue;
        ASSERT_GE(info.page, 0) << name;
        ASSERT_LT(size_t(info.page), pages.size()) << name;
        const eng::AtlasPage& p = pages[size_t(info.page)];
        EXPECT_GE(info.atlasY, p.y) << name;
        EXPECT_LE(info.atlasY + info.atlasH, p.y + p.height) << name;
    }
}

// Each page the browser loads is its band of the window's atlas, pixel for pixel as the browser draws them:
// premultiplied, so the colour under a fully clear pixel (which the WebP encoder may change) counts for nothing.
TEST(AtlasPages, EachPageIsItsBandOfTheAtlasPixelForPixel) {
    sim::Session session;
    const eng::Resources& r = session.engine().resources();
    const Png atlas = readPng(r.atlasImage());
    ASSERT_GT(atlas.w, 0);
    const std::filesystem::path dir = std::filesystem::path(r.atlasImage()).parent_path();
    for (const eng::AtlasPage& page : r.atlasPages()) {
        std::ifstream in(dir / page.file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int w = 0, h = 0;
        uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &w, &h);
        ASSERT_NE(rgba, nullptr) << page.file;
        EXPECT_EQ(w, atlas.w) << page.file;
        EXPECT_EQ(h, page.height) << page.file;
        long differing = 0;
        for (int y = 0; y < std::min(h, page.height) && w == atlas.w; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* got = rgba + (size_t(y) * w + x) * 4;
                const uint8_t* want = &atlas.rgba[(size_t(page.y + y) * atlas.w + x) * 4];
                bool same = got[3] == want[3];
                for (int c = 0; c < 3 && same && want[3] > 0; ++c) same = got[c] == want[c];
                differing += !same;
            }
        EXPECT_EQ(differing, 0) << page.file;
        WebPFree(rgba);
    }
}

}  // namespace
