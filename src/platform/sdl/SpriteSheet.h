#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace plat {

using SpriteTable = std::map<std::string, eng::SpriteInfo, std::less<>>;

// A stable colour for a sprite name, so that sprites without pixels are told apart at a glance.
eng::Color placeholderColor(std::string_view spriteName);

// Where a sprite's pixels come from, for one SDL renderer: the atlas image for sprites with an atlas rect,
// otherwise a white rounded rectangle drawn in the colour of the sprite's name.
class SpriteSheet {
public:
    explicit SpriteSheet(SDL_Renderer* renderer);
    ~SpriteSheet();
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    // Takes the atlas from a PNG; every sprite with an atlas rect must lie inside the image. On failure the
    // previous atlas stays and `error` says why.
    bool loadAtlas(const std::string& pngPath, const SpriteTable& sprites, std::string* error);
    bool hasAtlas() const { return atlas_ != nullptr; }

    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};    // in the texture
        eng::Color base{};  // multiplied with the renderer's colour
    };
    // `info` is null for a name the resources do not know.
    Source source(const eng::SpriteInfo* info, std::string_view name) const;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* blank_ = nullptr;
    SDL_Texture* atlas_ = nullptr;
};

}  // namespace plat
