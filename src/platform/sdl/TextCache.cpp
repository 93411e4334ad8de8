/*
 * Turns strings into textures with SDL_ttf. A call to get looks in textures_ first; on a miss it
 * goes through font, renderSurface and render, and the cache then owns the result. Measuring and
 * line breaking share the same fonts but make no texture. Fonts open on first use, one per line
 * height, and stay open until the destructor. When rendering fails, error_ keeps the latest
 * reason.
 */
#include "TextCache.h"

#include <algorithm>
#include <cmath>

#include "CopyPriming.h"

namespace plat {

namespace {
constexpr int kMaxLinePx = 400;
constexpr int kProbePoints = 100;
// Edge pixels fainter than this do not count as ink: two texts whose smoothing halos touch do not collide.
constexpr uint32_t kInkAlpha = 64;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (TTF_Init() == 0) ttfStarted_ = true;
    else error_ = std::string("SDL_ttf: ") + TTF_GetError();
}

TextCache::~TextCache() {
    // Fonts have to close before TTF_Quit. The textures go after this body, when members are
    // destroyed, so the renderer must outlive this object.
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
            // An empty path makes a failed probe final: later calls return null without trying the
            // file again.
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

std::string TextCache::wrapped(std::string_view text, int linePx, float widest) {
    TTF_Font* f = font(std::clamp(linePx, 1, kMaxLinePx));
    if (!f) return {};
    auto width = [&](const std::string& line) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0 ? float(w) : 0.0f;
    };
    std::string out, line;
    size_t at = 0;
    // The bound includes text.size() because a text ending in a blank needs one more round, with
    // an empty word, to add its last line to the output.
    while (at <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string word(text.substr(at, end - at));
        // A word is measured together with the line before it. When the line is empty the word is
        // taken whatever its width, so an overlong word cannot stall the loop.
        const std::string longer = line.empty() ? word : line + " " + word;
        // A line as rendered may come out a pixel or two wider than the font measures it.
        if (!line.empty() && width(longer) > widest - 2) {
            out += line + "\n";
            line = word;
        } else {
            line = longer;
        }
        if (end == text.size() || text[end] == '\n') {
            out += line;
            if (end < text.size()) out += "\n";
            line.clear();
        }
        at = end + 1;
    }
    return out;
}

SDL_Surface* TextCache::renderSurface(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color) {
    TTF_Font* f = font(linePx);
    if (!f) return nullptr;
    // Alignment is state of the font, which texts of every alignment share at this height, so it
    // is set before each rendering.
    TTF_SetFontWrappedAlign(f, align == eng::TextAnchor::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == eng::TextAnchor::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    // A string_view need not end in a zero byte, and the C call reads up to one.
    std::string zeroEnded(text);
    // A wrap length of 0 breaks lines only at '\n'.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, zeroEnded.c_str(), SDL_Color{color.r, color.g, color.b, 255}, 0);
    if (!s) error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return s;
}

SDL_Texture* TextCache::render(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color, int* w,
                               int* h) {
    SDL_Surface* s = renderSurface(text, linePx, align, color);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    *w = s->w;
    *h = s->h;
    // The texture has its own copy of the pixels, so the surface goes whether or not the texture
    // was made.
    SDL_FreeSurface(s);
    if (!t) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

const TextCache::Entry* TextCache::get(std::string_view text, int linePx, eng::TextAnchor align, eng::Color color) {
    // Clamped before the key is built, so requests for 400 and 500 pixels share one entry.
    linePx = std::clamp(linePx, 1, kMaxLinePx);
    // A translucent text is kept apart from the opaque one: see primeCopies.
    const bool faded = color.a != 255;
    // Colour packs into one number: 255, 128, 0 becomes 0xFF8000. Alpha enters only as opaque or
    // not, so a text fading through 200 and 100 keeps one texture.
    TextureCache::Numbers key{linePx, static_cast<int>(align), (color.r << 16) | (color.g << 8) | color.b,
                              faded ? 1 : 0};
    if (const Entry* e = textures_.find(text, key)) return e;
    int w = 0, h = 0;
    SDL_Texture* t = render(text, linePx, align, color, &w, &h);
    if (!t) return nullptr;
    // This sets the alpha of the call that made the texture; a later hit returns it untouched, so
    // a copy at another alpha has to set its own.
    if (faded) SDL_SetTextureAlphaMod(t, color.a);
    primeCopies(renderer_, t);
    return textures_.insert(text, key, t, w, h);
}

bool TextCache::inkBounds(std::string_view text, int linePx, eng::TextAnchor align, SDL_Rect* ink, int* imageW,
                          int* imageH) {
    SDL_Surface* s = renderSurface(text, std::clamp(linePx, 1, kMaxLinePx), align, {255, 255, 255, 255});
    if (!s) return false;
    *imageW = s->w;
    *imageH = s->h;
    // Blended text is 32-bit ARGB: the glyphs are where alpha is not zero.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (((row[x] & s->format->Amask) >> s->format->Ashift) >= kInkAlpha) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // x1 is still -1 when no pixel reached kInkAlpha, as with a text of blanks; the image size has
    // been filled in even then.
    if (x1 < 0) return false;
    *ink = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}

}  // namespace plat
