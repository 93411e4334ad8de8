#include <gtest/gtest.h>

#include <string>

#include "Snapshot.h"
#include "platform/sdl/TextureCache.h"

namespace {
// A w×h texture of the canvas's renderer: 4 bytes a pixel.
SDL_Texture* texture(snap::Canvas& canvas, int w, int h) {
    return SDL_CreateTexture(canvas.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
}

constexpr plat::TextureCache::Numbers kKey{1, 2, 3, 4};
constexpr size_t kEntry = 100 * 100 * 4;
}  // namespace

class TextureCacheBudget : public testing::Test {
protected:
    snap::Canvas canvas;
    plat::TextureCache cache;
    void add(const std::string& name) {
        ASSERT_NE(cache.insert(name, kKey, texture(canvas, 100, 100), 100, 100), nullptr);
    }
    // "oldest", "older" and "recent", each made in a frame of its own.
    void addThreeFrames() {
        for (const char* name : {"oldest", "older", "recent"}) {
            add(name);
            cache.endFrame();
        }
    }
};

TEST_F(TextureCacheBudget, CountsThePixelsItHolds) {
    add("a");
    add("b");
    EXPECT_EQ(cache.bytes(), 2 * kEntry);
    add("a");  // made again: replaces, holds no more
    EXPECT_EQ(cache.bytes(), 2 * kEntry);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(TextureCacheBudget, PastItTheEntriesDrawnLongestAgoGoFirst) {
    cache.setBudget(3 * kEntry);
    addThreeFrames();
    ASSERT_NE(cache.find("oldest", kKey), nullptr);  // drawn again: now the most recent
    cache.endFrame();
    add("new");
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.find("older", kKey), nullptr);
    EXPECT_NE(cache.find("oldest", kKey), nullptr);
    EXPECT_NE(cache.find("recent", kKey), nullptr);
    EXPECT_NE(cache.find("new", kKey), nullptr);
    EXPECT_LE(cache.bytes(), 3 * kEntry);
}

TEST_F(TextureCacheBudget, WhatThisFrameDrawsStaysEvenOverIt) {
    cache.setBudget(kEntry);
    add("a");
    const plat::TextureCache::Entry* a = cache.find("a", kKey);
    add("b");
    add("c");
    // All three are drawn this frame, so all three are kept and `a` still points at its entry.
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.find("a", kKey), a);
    cache.endFrame();
    add("d");
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("d", kKey), nullptr);
}

// Room for a bake is made before it: the entries drawn longest ago go until it fits beside the rest, those of
// this frame stay whatever it costs.
TEST_F(TextureCacheBudget, RoomForABakeIsMadeBeforeIt) {
    cache.setBudget(4 * kEntry);
    addThreeFrames();
    add("this frame");
    cache.makeRoom(2 * kEntry);
    EXPECT_EQ(cache.find("oldest", kKey), nullptr);
    EXPECT_EQ(cache.find("older", kKey), nullptr);
    EXPECT_EQ(cache.size(), 2u);  // "recent" and this frame's
    EXPECT_EQ(cache.bytes(), 2 * kEntry);
    cache.makeRoom(8 * kEntry);  // more than the budget: all but this frame's go
    EXPECT_NE(cache.find("this frame", kKey), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}
