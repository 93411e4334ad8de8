/*
 * Sets up small scenes for the SDL tests and reads back the pixels they produce, from a saved PNG
 * or directly from a software surface. A test fills a World, has its engine drawn, then samples
 * colours and compares them with a tolerance. Both pixel readers return eng::Color, so one set of
 * comparisons serves either route.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/sdl/Screenshot.h"
#include "engine/MemoryStore.h"

namespace snap {

// A headless engine with a world camera that clears to a known colour and a HUD camera above it.
struct World {
    static constexpr eng::Color kBackground{20, 40, 60, 255};
    eng::MemoryStore store;
    plat::HeadlessPlatform platform;
    // Built from the two members above it, so store and platform must stay declared before engine;
    // they are also destroyed after it.
    eng::Engine engine{platform.services(store)};
    eng::Camera* worldCam = nullptr;
    eng::Camera* hudCam = nullptr;

    World() {
        auto& w = engine.create("World Camera");
        w.setPosition({0, 0, -20});
        worldCam = &w.add<eng::Camera>();
        worldCam->clears = true;
        worldCam->background = kBackground;
        auto& h = engine.create("HUD Camera");
        h.setPosition({0, 0, -20});
        hudCam = &h.add<eng::Camera>();
        hudCam->view = eng::View::Hud;
        hudCam->depth = 1;
        hudCam->isMain = true;
    }
    eng::GameObject& sprite(const std::string& name, eng::Vec3 at, eng::Vec2 size = {1, 1},
                            eng::View view = eng::View::World) {
        engine.resources().addSprite({name, size});
        auto& o = engine.create(name);
        o.setPosition(at);
        auto& sr = o.add<eng::SpriteRenderer>();
        // The renderer refers to its sprite by name, the same one registered with the resources
        // above.
        sr.sprite = name;
        sr.view = view;
        return o;
    }
};

// A PNG read back, with pixel access.
class Image {
public:
    explicit Image(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // One fixed 32-bit format whatever the PNG held, so at() can read each pixel as a
            // uint32_t. If loading or converting fails, surface_ stays null: test the object as a
            // bool before asking for sizes or pixels.
            surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Image() { SDL_FreeSurface(surface_); }
    Image(const Image&) = delete;
    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    eng::Color at(int x, int y) const {
        // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
        // before the cast.
        auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        eng::Color c;
        SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Draws frames straight into a software surface, skipping the PNG, for tests that only look at pixels.
// 640x360 with orthographic size 5: 36 pixels a unit, the origin at (320, 180).
class Canvas {
public:
    static constexpr float kUnit = 36;
    explicit Canvas(int w = 640, int h = 360) : frame_(w, h) {}
    void draw(eng::Engine& e) { frame_.draw(e); }
    eng::Color at(int x, int y) const {
        SDL_Surface* s = frame_.surface();
        uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        eng::Color c;
        SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The pixel of a world point seen by a camera at the origin.
    eng::Color atWorld(float x, float y) const {
        // Surface rows count downwards, so y is subtracted: at 640x360, world (1, 2) is pixel (320
        // + 36, 180 - 72) = (356, 108). The scale stays 36 whatever size the canvas has.
        return at(static_cast<int>(frame_.surface()->w / 2 + x * kUnit),
                  static_cast<int>(frame_.surface()->h / 2 - y * kUnit));
    }
    const std::string& error() const { return frame_.error(); }
    SDL_Renderer* sdl() const { return frame_.renderer(); }

private:
    plat::SoftwareFrame frame_;
};

// Only builds the path; the same stem gives the same file each time.
inline std::string tempPng(const std::string& stem) {
    return (std::filesystem::temp_directory_path() / ("plovrin-" + stem + ".png")).string();
}

// Each colour channel is judged alone and alpha is ignored: with tolerance 3, 20 matches 23 but
// not 24.
inline bool nearWithin(eng::Color a, eng::Color b, int tolerance) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}
inline bool near(eng::Color a, eng::Color b) { return nearWithin(a, b, 3); }

}  // namespace snap

namespace eng {
// Kept in eng so that argument-dependent lookup finds it when GoogleTest prints a Color; without
// the int casts the 8-bit channels would print as characters.
inline std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace eng
