#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "MappedAtlas.h"
#include "TextureCache.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace plat {

using SpriteTable = std::map<std::string, eng::SpriteInfo, std::less<>>;

// A stable colour for a sprite name, so that sprites without pixels are told apart at a glance.
eng::Color placeholderColor(std::string_view spriteName);

// Sprite pixels for one SDL renderer: from the atlas image for sprites with an atlas rect, otherwise a
// rounded rectangle in the colour of the sprite's name. Sprites are baked at the size and colour they are
// drawn with, because SDL's software renderer copies unscaled, unmodulated textures several times faster
// than anything else; a sprite too large to bake is scaled and tinted as it is drawn instead.
class SpriteSheet {
public:
    static constexpr int kMaxBaked = 2048;  // pixels a side
    static constexpr int kScalable = 8;     // marks a cache entry made to be scaled, in the numbers' last place
    static constexpr int kFaded = 16;       // marks one made to be copied translucent, in the same place
    static constexpr int kSteady = 32;      // marks one with its opacity in its pixels, which sit above it
    // Bytes of baked pixels kept: a dense run draws 8-12 MB of them; a screen drawn after another pushes the
    // other's out rather than adding to them.
    static constexpr size_t kBakedBudget = size_t{16} << 20;
    // Bytes of atlas rows read before their pages are let go, even within a frame.
    static constexpr size_t kAtlasReadKept = size_t{4} << 20;

    explicit SpriteSheet(SDL_Renderer* renderer);
    ~SpriteSheet();
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    // Takes the atlas from a PNG; every sprite with an atlas rect must lie inside the image. On failure the
    // previous atlas stays and `error` says why.
    bool loadAtlas(const std::string& pngPath, const SpriteTable& sprites, std::string* error);
    bool hasAtlas() const { return atlas_ != nullptr; }
    // The atlas's pixels (ARGB8888), for reading only; null before one is loaded.
    SDL_Surface* atlas() const { return atlas_; }
    bool inAtlas(const eng::SpriteInfo* info) const { return info && atlas_ && info->atlasW > 0 && info->atlasH > 0; }

    // The sprite at w×h pixels (each at most kMaxBaked) in its colour times `tint`, mirrored as `flip` says,
    // for an unscaled, unmirrored copy: SDL's software renderer makes a mirrored copy of the pixels at every
    // mirrored draw. `info` is null for a name the resources do not know.
    // The tint's alpha is not baked in; a translucent tint gets a texture of its own, copied only translucent
    // (its opacity set at each copy), so that no texture switches between opaque and translucent copies.
    // Unless `whole` or translucent, a sprite with a large opaque middle comes as that block and the rim around
    // it (see TextureCache::Entry), for copies at full opacity; `whole` keeps it in one blended texture.
    // With `steady`, a translucent tint's alpha is baked into the pixels as SDL would apply it at the copy, in a
    // texture of its own for that opacity, copied at full opacity: for a sprite whose opacity holds.
    const TextureCache::Entry* baked(const eng::SpriteInfo* info, std::string_view name, int w, int h, eng::Color tint,
                                     SDL_RendererFlip flip = SDL_FLIP_NONE, bool whole = true, bool steady = false);

    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};    // in the texture
        eng::Color base{};  // multiplied with the renderer's colour
    };
    // Where to scale a sprite from when it is too large to bake.
    Source source(const eng::SpriteInfo* info, std::string_view name);

    void endFrame();
    size_t bakedCount() const { return baked_.size(); }
    // Sprites baked since the sheet was made; a frame that bakes one makes a texture.
    uint64_t bakes() const { return baked_.inserted(); }

private:
    SDL_Surface* bake(const eng::SpriteInfo* info, std::string_view name, int w, int h, eng::Color tint,
                      SDL_RendererFlip flip);
    void freeAtlas();
    // Notes that `rows` rows of the atlas are about to be read; lets go of those read before past a few MB.
    void readingAtlas(int rows);

    SDL_Renderer* renderer_;
    SDL_Texture* blank_ = nullptr;
    SDL_Surface* atlas_ = nullptr;         // ARGB8888
    SDL_Surface* atlasPixels_ = nullptr;   // owns a decoded atlas's pixels: atlas_ itself, or the image it views
    std::unique_ptr<MappedAtlas> mapped_;  // or the file they are mapped from
    size_t atlasRead_ = 0;                 // bytes of atlas rows read since its pages were last let go
    TextureCache baked_;
};

}  // namespace plat
