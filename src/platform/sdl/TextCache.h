#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>

#include "TextureCache.h"
#include "engine/Math.h"
#include "engine/Renderers.h"

namespace plat {

// Texts rendered with SDL_ttf for one renderer, kept by text, line height in pixels, alignment and colour.
// The colour is rendered in, because SDL's software renderer copies unmodulated textures several times
// faster; only a translucent alpha is applied when drawing, to a texture kept for translucent copies alone.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    using Entry = TextureCache::Entry;
    // The text with `\n` line breaks, lines `linePx` pixels apart; null when it cannot be rendered (the
    // reason is in error()).
    const Entry* get(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color);
    // Where the glyphs of that text lie inside its rendered image of `imageW`×`imageH` pixels (from its
    // top-left), for tools that check texts do not run into each other; false when it cannot be rendered or
    // has no ink.
    bool inkBounds(std::string_view text, int linePx, eng::TextAnchor align, SDL_Rect* ink, int* imageW, int* imageH);
    // The text with its lines broken again at blanks, so that each is at most `widest` pixels wide at `linePx`
    // (its own line breaks kept; a word wider than that stands alone on its line). Empty when the font cannot
    // be had.
    std::string wrapped(std::string_view text, int linePx, float widest);
    // Call once per drawn frame.
    void endFrame() { textures_.endFrame(); }
    size_t size() const { return textures_.size(); }
    const std::string& error() const { return error_; }

private:
    TTF_Font* font(int linePx);
    SDL_Surface* renderSurface(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color);
    SDL_Texture* render(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color, int* w, int* h);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::string error_;
    bool ttfStarted_ = false;
    float pointsPerLinePx_ = 0;  // measured from the font once
    std::map<int, TTF_Font*> fonts_;
    TextureCache textures_;

public:
    uint64_t rendered() const { return textures_.inserted(); }
};

}  // namespace plat
