#include "TextCache.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr int kMaxLinePx = 400;
constexpr int kProbePoints = 100;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::font(int linePx) {
    if (auto it = fonts_.find(linePx); it != fonts_.end()) return it->second;
    if (!ttfStarted_ || fontPath_.empty()) return nullptr;
    if (pointsPerLinePx_ == 0) {
        // Line spacing is not the point size; measure the font once to get lines exactly linePx apart.
        TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), kProbePoints);
        if (!probe) {
            error_ = "font " + fontPath_ + ": " + TTF_GetError();
            fontPath_.clear();
            return nullptr;
        }
        pointsPerLinePx_ = float(kProbePoints) / float(std::max(1, TTF_FontLineSkip(probe)));
        TTF_CloseFont(probe);
    }
    int points = std::max(1, static_cast<int>(std::lround(linePx * pointsPerLinePx_)));
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), points);
    if (!f) {
        error_ = "font " + fontPath_ + ": " + TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[linePx] = f;
    return f;
}

TextCache::Entry TextCache::render(std::string_view text, int linePx, eng::TextAnchor align) {
    TTF_Font* f = font(linePx);
    if (!f) return {};
    TTF_SetFontWrappedAlign(f, align == eng::TextAnchor::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == eng::TextAnchor::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    std::string zeroEnded(text);
    // A wrap length of 0 breaks lines only at '\n'.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, zeroEnded.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return {};
    }
    Entry e{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!e.texture) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return {};
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return e;
}

const TextCache::Entry* TextCache::get(std::string_view text, int linePx, eng::TextAnchor align) {
    linePx = std::clamp(linePx, 1, kMaxLinePx);
    KeyView key{text, linePx, static_cast<int>(align)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e = render(text, linePx, align);
        if (!e.texture) return nullptr;
        it = entries_.emplace(Key{std::string(text), linePx, key.align}, e).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(entries_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace plat
