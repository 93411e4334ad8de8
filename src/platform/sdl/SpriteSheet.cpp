#include "SpriteSheet.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

constexpr int kBlankSize = 64;
constexpr int kBlankRadius = 12;

// A white square with rounded corners; the edge pixels are partly covered, so corners stay smooth.
SDL_Texture* makeBlank(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kBlankSize, kBlankSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<uint32_t*>(s->pixels);
    const float inner = kBlankSize - kBlankRadius;
    for (int y = 0; y < kBlankSize; ++y)
        for (int x = 0; x < kBlankSize; ++x) {
            float cx = std::clamp(x + 0.5f, float(kBlankRadius), inner);
            float cy = std::clamp(y + 0.5f, float(kBlankRadius), inner);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            float cover = std::clamp(kBlankRadius + 0.5f - d, 0.0f, 1.0f);
            auto a = static_cast<uint32_t>(std::lround(cover * 255));
            px[y * (s->pitch / 4) + x] = (a << 24) | 0xFFFFFFu;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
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

SpriteSheet::SpriteSheet(SDL_Renderer* renderer) : renderer_(renderer), blank_(makeBlank(renderer)) {}

SpriteSheet::~SpriteSheet() {
    if (atlas_) SDL_DestroyTexture(atlas_);
    if (blank_) SDL_DestroyTexture(blank_);
}

bool SpriteSheet::loadAtlas(const std::string& pngPath, const SpriteTable& sprites, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = "sprite atlas " + pngPath + ": " + why;
        return false;
    };
    SDL_Surface* image = IMG_Load(pngPath.c_str());
    if (!image) return fail(IMG_GetError());
    for (const auto& [name, info] : sprites) {
        if (info.atlasW <= 0 || info.atlasH <= 0) continue;
        if (info.atlasX < 0 || info.atlasY < 0 || info.atlasX + info.atlasW > image->w ||
            info.atlasY + info.atlasH > image->h) {
            SDL_FreeSurface(image);
            return fail("sprite " + name + " lies outside the image");
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, image);
    SDL_FreeSurface(image);
    if (!t) return fail(SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (atlas_) SDL_DestroyTexture(atlas_);
    atlas_ = t;
    return true;
}

SpriteSheet::Source SpriteSheet::source(const eng::SpriteInfo* info, std::string_view name) const {
    if (info && atlas_ && info->atlasW > 0 && info->atlasH > 0)
        return {atlas_, {info->atlasX, info->atlasY, info->atlasW, info->atlasH}, {255, 255, 255, 255}};
    return {blank_, {0, 0, kBlankSize, kBlankSize}, placeholderColor(name)};
}

}  // namespace plat
