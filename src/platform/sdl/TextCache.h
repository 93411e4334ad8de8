#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Renderers.h"

namespace plat {

// Texts rendered once with SDL_ttf and kept as textures for one renderer, keyed by text, line height in
// pixels and alignment. They are rendered white: the colour is applied when drawing, so a fading text does
// not render again. Entries unused for a few seconds are let go, so a counting score does not pile up.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    // The text with `\n` line breaks, lines `linePx` pixels apart; null when it cannot be rendered (the
    // reason is in error()).
    const Entry* get(std::string_view text, int linePx, eng::TextAnchor align);
    // Call once per drawn frame.
    void endFrame();
    size_t size() const { return entries_.size(); }
    const std::string& error() const { return error_; }

private:
    struct Key {
        std::string text;
        int px;
        int align;
    };
    struct KeyView {
        std::string_view text;
        int px;
        int align;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.px, a.align, a.text) < std::tie(b.px, b.align, b.text);
        }
    };
    TTF_Font* font(int linePx);
    Entry render(std::string_view text, int linePx, eng::TextAnchor align);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::string error_;
    bool ttfStarted_ = false;
    float pointsPerLinePx_ = 0;  // measured from the font once
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry, Less> entries_;
    uint64_t frame_ = 0;
};

}  // namespace plat
