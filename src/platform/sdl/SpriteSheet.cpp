#include "SpriteSheet.h"

#include <SDL_image.h>

#include "CopyPriming.h"

#include <memory>
#include <vector>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr int kBlankSize = 64;

uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// A rounded rectangle filling `s`. Its edge is hard, every pixel opaque or clear: SDL's software renderer
// copies those several times faster than partly covered ones.
void fillRounded(SDL_Surface* s, eng::Color c) {
    const int w = s->w, h = s->h;
    const float radius = std::clamp(std::min(w, h) * 0.2f, 1.0f, 16.0f);
    auto* px = static_cast<uint32_t*>(s->pixels);
    const uint32_t rgb = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float cx = std::clamp(x + 0.5f, radius, w - radius);
            float cy = std::clamp(y + 0.5f, radius, h - radius);
            bool inside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
            px[y * (s->pitch / 4) + x] = inside ? 0xFF000000u | rgb : 0;
        }
}

// PNG pixels come as bytes R, G, B, A; the renderer copies fastest from ARGB words. Swapping red and blue
// where they lie turns one into the other without a second atlas-sized buffer. A surface keeps its format for
// life, so the result is a second header over the same pixels, which `s` goes on owning; null for other
// layouts.
SDL_Surface* argbView(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(s)) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
}

// A texture of part of `s`, copied unscaled.
SDL_Texture* texture(SDL_Renderer* r, SDL_Surface* s, const SDL_Rect& part, SDL_BlendMode blend) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<uint8_t*>(s->pixels) + part.y * s->pitch +
                                                               part.x * 4,
                                                           part.w, part.h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!view) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, view);
    SDL_FreeSurface(view);
    if (t) {
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    return t;
}

SDL_Surface* argb(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Each pixel's alpha as SDL's software renderer modulates it with a texture's alpha, `alpha`.
void withOpacity(SDL_Surface* s, uint8_t alpha) {
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = rowOf(s, y);
        for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0x00FFFFFFu) | (((row[x] >> 24) * alpha / 255) << 24);
    }
}

void mirror(SDL_Surface* s, SDL_RendererFlip flip) {
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < s->h; ++y) std::reverse(rowOf(s, y), rowOf(s, y) + s->w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(rowOf(s, y), rowOf(s, y) + s->w, rowOf(s, s->h - 1 - y));
}

// Blending costs several times a plain copy, and a road tile is opaque but for its rim. The block found
// runs out from the centre along the middle row and column and holds only if every pixel in it is opaque;
// blocks too small to pay for the extra copies are not kept.
SDL_Rect opaqueBlock(SDL_Surface* s) {
    constexpr int kMinSide = 64;
    if (s->w < kMinSide || s->h < kMinSide) return {};
    auto opaque = [&](int x, int y) { return (rowOf(s, y)[x] >> 24) == 0xFF; };
    const int cx = s->w / 2, cy = s->h / 2;
    if (!opaque(cx, cy)) return {};
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;
    while (x0 > 0 && opaque(x0 - 1, cy)) --x0;
    while (x1 < s->w && opaque(x1, cy)) ++x1;
    while (y0 > 0 && opaque(cx, y0 - 1)) --y0;
    while (y1 < s->h && opaque(cx, y1)) ++y1;
    if ((x1 - x0) * (y1 - y0) * 2 < s->w * s->h) return {};
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = rowOf(s, y);
        for (int x = x0; x < x1; ++x)
            if ((row[x] >> 24) != 0xFF) return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The largest rectangle of wholly opaque pixels in `s`: row by row, each column's run of opaque pixels up to that
// row, and the widest rectangle under those heights. Blocks under a few hundred pixels are not worth keeping.
SDL_Rect solidBlock(SDL_Surface* s) {
    constexpr int kLeast = 512;
    std::vector<int> height(size_t(s->w) + 1, 0), stack;
    stack.reserve(height.size());
    SDL_Rect best{};
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = rowOf(s, y);
        for (int x = 0; x < s->w; ++x) height[size_t(x)] = (row[x] >> 24) == 0xFF ? height[size_t(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= s->w; ++x) {
            while (!stack.empty() && height[size_t(stack.back())] >= height[size_t(x)]) {
                const int h = height[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (h * (x - left) > best.w * best.h) best = {left, y - h + 1, x - left, h};
            }
            stack.push_back(x);
        }
    }
    return best.w * best.h >= kLeast ? best : SDL_Rect{};
}

SDL_Texture* texture(SDL_Renderer* r, SDL_Surface* s, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
    }
    return t;
}

}  // namespace

eng::Color placeholderColor(std::string_view name) {
    // FNV-1a, spread by a finaliser so names that differ in one letter get far-apart hues; saturation and
    // value stay in a band that reads well on any background.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    float hue = static_cast<float>(h % 360);
    float sat = 0.45f + static_cast<float>((h >> 9) % 40) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 30) / 100.0f;
    float c = val * sat;
    float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float m = val - c;
    const float sextant[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const float* rgb = sextant[static_cast<int>(hue / 60.0f) % 6];
    auto byte = [m](float v) { return static_cast<uint8_t>(std::lround((v + m) * 255)); };
    return {byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), 255};
}

SpriteSheet::SpriteSheet(SDL_Renderer* renderer) : renderer_(renderer) {
    baked_.setBudget(kBakedBudget);
    if (SDL_Surface* s = argb(kBlankSize, kBlankSize)) {
        fillRounded(s, {255, 255, 255, 255});
        blank_ = texture(renderer, s, SDL_ScaleModeNearest);
        SDL_FreeSurface(s);
    }
}

SpriteSheet::~SpriteSheet() {
    freeAtlas();
    if (blank_) SDL_DestroyTexture(blank_);
}

void SpriteSheet::freeAtlas() {
    if (mapped_) {
        mapped_.reset();
    } else if (atlas_) {
        if (atlas_ != atlasPixels_) SDL_FreeSurface(atlas_);
        SDL_FreeSurface(atlasPixels_);
    }
    atlas_ = atlasPixels_ = nullptr;
}

bool SpriteSheet::loadAtlas(const std::string& pngPath, const SpriteTable& sprites, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = "sprite atlas " + pngPath + ": " + why;
        return false;
    };
    // The pixels as they lie in memory, when the art wrote them: nothing to decode.
    auto mapped = std::make_unique<MappedAtlas>();
    SDL_Surface* image = mapped->open(pngPath);
    SDL_Surface* pixels = nullptr;
    if (!image) {
        mapped.reset();
        pixels = IMG_Load(pngPath.c_str());
        if (!pixels) return fail(IMG_GetError());
        image = pixels->format->format == SDL_PIXELFORMAT_ARGB8888 ? pixels : argbView(pixels);
        if (!image) {
            // An image of another layout is converted the long way, briefly held twice.
            image = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(pixels);
            if (!image) return fail(SDL_GetError());
            pixels = image;
        }
    }
    for (const auto& [name, info] : sprites) {
        if (info.atlasW <= 0 || info.atlasH <= 0) continue;
        if (info.atlasX < 0 || info.atlasY < 0 || info.atlasX + info.atlasW > image->w ||
            info.atlasY + info.atlasH > image->h) {
            if (!mapped) {
                if (image != pixels) SDL_FreeSurface(image);
                SDL_FreeSurface(pixels);
            }
            return fail("sprite " + name + " lies outside the image");
        }
    }
    freeAtlas();
    atlas_ = image;
    atlasPixels_ = pixels;
    mapped_ = std::move(mapped);
    SDL_SetSurfaceBlendMode(atlas_, SDL_BLENDMODE_NONE);
    // Baked sprites may come from the old image.
    baked_.clear();
    return true;
}

void SpriteSheet::endFrame() {
    baked_.endFrame();
    if (atlasRead_ > 0 && mapped_) mapped_->release();
    atlasRead_ = 0;
}

void SpriteSheet::readingAtlas(int rows) {
    // A screen that bakes many sprites at once would otherwise read most of the atlas in one frame.
    atlasRead_ += size_t(rows) * size_t(atlas_->pitch);
    if (atlasRead_ > kAtlasReadKept && mapped_) {
        mapped_->release();
        atlasRead_ = size_t(rows) * size_t(atlas_->pitch);
    }
}

SDL_Surface* SpriteSheet::bake(const eng::SpriteInfo* info, std::string_view name, int w, int h, eng::Color tint,
                               SDL_RendererFlip flip) {
    SDL_Surface* s = argb(w, h);
    if (!s) return nullptr;
    if (!inAtlas(info)) {
        eng::Color c = placeholderColor(name);
        fillRounded(s, {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), 255});
        return s;
    }
    SDL_Rect src{info->atlasX, info->atlasY, info->atlasW, info->atlasH};
    readingAtlas(src.h);
    if (w == src.w && h == src.h) SDL_BlitSurface(atlas_, &src, s, nullptr);
    else SDL_SoftStretchLinear(atlas_, &src, s, nullptr);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255)
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                uint32_t p = row[x];
                row[x] = (p & 0xFF000000u) | (uint32_t(mul(uint8_t(p >> 16), tint.r)) << 16) |
                         (uint32_t(mul(uint8_t(p >> 8), tint.g)) << 8) | mul(uint8_t(p), tint.b);
            }
        }
    mirror(s, flip);
    return s;
}

const TextureCache::Entry* SpriteSheet::baked(const eng::SpriteInfo* info, std::string_view name, int w, int h,
                                              eng::Color tint, SDL_RendererFlip flip, bool whole, bool steady) {
    // A translucent copy is kept apart from the opaque one: see primeCopies.
    const bool inPixels = steady && tint.a != 255;
    const bool faded = tint.a != 255 && !inPixels;
    TextureCache::Numbers key{w, h, (tint.r << 16) | (tint.g << 8) | tint.b,
                              static_cast<int>(flip) | (whole || tint.a != 255 ? 4 : 0) | (faded ? kFaded : 0) |
                                  (inPixels ? kSteady | (tint.a << 8) : 0)};
    if (const auto* e = baked_.find(name, key)) return e;
    baked_.makeRoom(2 * size_t(w) * size_t(h) * 4);
    SDL_Surface* s = bake(info, name, w, h, tint, flip);
    if (!s) return nullptr;
    if (inPixels) withOpacity(s, tint.a);
    TextureCache::Entry e;
    e.w = w;
    e.h = h;
    if (!whole && !inPixels) e.opaque = opaqueBlock(s);
    if (e.opaque.w > 0) {
        // Each part is its own texture with its own blending for good: switching a texture's blending
        // between copies makes SDL set its copy up anew, with allocations, every time.
        const SDL_Rect& o = e.opaque;
        e.texture = texture(renderer_, s, o, SDL_BLENDMODE_NONE);
        e.rimAt = {SDL_Rect{0, 0, w, o.y}, SDL_Rect{0, o.y + o.h, w, h - o.y - o.h}, SDL_Rect{0, o.y, o.x, o.h},
                   SDL_Rect{o.x + o.w, o.y, w - o.x - o.w, o.h}};
        for (size_t i = 0; i < e.rim.size(); ++i)
            if (e.rimAt[i].w > 0 && e.rimAt[i].h > 0) e.rim[i] = texture(renderer_, s, e.rimAt[i], SDL_BLENDMODE_BLEND);
    } else {
        e.texture = texture(renderer_, s, SDL_ScaleModeNearest);
        if (tint.a == 255) e.solid = solidBlock(s);
    }
    SDL_FreeSurface(s);
    if (!e.texture) {
        for (SDL_Texture* t : e.rim)
            if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    if (faded) SDL_SetTextureAlphaMod(e.texture, tint.a);
    primeCopies(renderer_, e.texture);
    for (SDL_Texture* t : e.rim) primeCopies(renderer_, t);
    return baked_.insert(name, key, e);
}

SpriteSheet::Source SpriteSheet::source(const eng::SpriteInfo* info, std::string_view name) {
    if (!inAtlas(info)) return {blank_, {0, 0, kBlankSize, kBlankSize}, placeholderColor(name)};
    // The sprite's own pixels at the atlas's resolution, scaled as they are drawn: never a copy of the
    // whole atlas.
    const int w = info->atlasW, h = info->atlasH;
    const TextureCache::Numbers key{w, h, 0xFFFFFF, kScalable};
    const TextureCache::Entry* e = baked_.find(name, key);
    if (!e) {
        baked_.makeRoom(2 * size_t(w) * size_t(h) * 4);
        SDL_Surface* s = argb(w, h);
        if (!s) return {};
        SDL_Rect src{info->atlasX, info->atlasY, w, h};
        readingAtlas(h);
        SDL_BlitSurface(atlas_, &src, s, nullptr);
        SDL_Texture* t = texture(renderer_, s, SDL_ScaleModeLinear);
        SDL_FreeSurface(s);
        if (!t) return {};
        e = baked_.insert(name, key, t, w, h);
    }
    return {e->texture, {0, 0, w, h}, {255, 255, 255, 255}};
}

}  // namespace plat
