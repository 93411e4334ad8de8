/*
 * Checks that primeCopies leaves no trace. Each case fills a small software frame with a pattern,
 * gives the renderer a draw colour, a blend mode and perhaps a clip, primes a red texture and then
 * compares pixels and renderer state with what they were. A plain copy at the end shows that the
 * texture and the renderer still work.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Snapshot.h"
#include "platform/sdl/CopyPriming.h"

namespace {

struct PrimingCase {
    const char* name;
    bool clipped;
    SDL_Rect clip;
    SDL_BlendMode blend;
    uint8_t alpha;
};

class Priming : public testing::TestWithParam<PrimingCase> {};

// Every pixel of the target different, its alpha included, so a pixel not put back as it was shows.
void fillPattern(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        // The OR keeps one alpha bit set: pixel 0 would come out of the product as 0 and becomes
        // 0x01000000.
        for (int x = 0; x < s->w; ++x) row[x] = (uint32_t(y * s->w + x) * 2654435761u) | 0x01000000u;
    }
}

std::vector<uint32_t> pixels(SDL_Surface* s) {
    std::vector<uint32_t> out(size_t(s->w) * size_t(s->h));
    // Copies row by row because the pitch may be wider than the pixels; padding would otherwise be
    // compared as well.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[size_t(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
    return out;
}

}  // namespace

TEST_P(Priming, LeavesTheTargetAndTheRendererAsTheyWere) {
    const PrimingCase& c = GetParam();
    plat::SoftwareFrame frame(64, 48);
    ASSERT_TRUE(frame.ok()) << frame.error();
    SDL_Renderer* r = frame.renderer();
    fillPattern(frame.surface());
    const std::vector<uint32_t> before = pixels(frame.surface());
    if (c.clipped) SDL_RenderSetClipRect(r, &c.clip);
    // Values unlike SDL's defaults, so a reset to defaults instead of a restore shows up below.
    SDL_SetRenderDrawColor(r, 1, 2, 3, 4);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);

    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(t, nullptr);
    std::vector<uint32_t> red(16, 0xFFFF0000u);
    SDL_UpdateTexture(t, nullptr, red.data(), 16);
    SDL_SetTextureBlendMode(t, c.blend);
    SDL_SetTextureAlphaMod(t, c.alpha);
    plat::primeCopies(r, t);
    // SDL may hold draw commands in a batch; until the flush the surface need not show them.
    SDL_RenderFlush(r);

    EXPECT_EQ(pixels(frame.surface()), before);
    Uint8 cr, cg, cb, ca;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
    EXPECT_EQ((std::vector<int>{cr, cg, cb, ca}), (std::vector<int>{1, 2, 3, 4}));
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(r, &blend);
    EXPECT_EQ(blend, SDL_BLENDMODE_ADD);
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    EXPECT_EQ(SDL_RenderIsClipEnabled(r), c.clipped ? SDL_TRUE : SDL_FALSE);
    if (c.clipped) {
        EXPECT_TRUE(SDL_RectEquals(&clip, &c.clip));
    }

    // What is copied afterwards still lands as it should.
    SDL_RenderSetClipRect(r, nullptr);
    // Undoes the case's blend and alpha; at alpha 100 the red would be mixed with the pattern and
    // not match exactly.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t, 255);
    const SDL_Rect dst{10, 10, 4, 4};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderFlush(r);
    // Pixel (11, 11) is index 11 * 64 + 11 = 715, inside the square that covers 10 to 13 both
    // ways.
    EXPECT_EQ(pixels(frame.surface())[size_t(11) * 64 + 11], 0xFFFF0000u);
    SDL_DestroyTexture(t);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Priming,
    testing::Values(PrimingCase{"opaque_copy", false, {}, SDL_BLENDMODE_NONE, 255},
                    PrimingCase{"blended", false, {}, SDL_BLENDMODE_BLEND, 255},
                    PrimingCase{"translucent", false, {}, SDL_BLENDMODE_BLEND, 100},
                    PrimingCase{"inside_a_clip", true, {20, 12, 5, 3}, SDL_BLENDMODE_BLEND, 100},
                    PrimingCase{"clip_at_the_far_corner", true, {63, 47, 1, 1}, SDL_BLENDMODE_NONE, 255}),
    [](const testing::TestParamInfo<PrimingCase>& i) { return std::string(i.param.name); });
