// Drawn frames and the launch. A dense run frame drawn by SDL's software renderer at 1280x720, against SDL's
// own way of drawing as many blended sprites of the same on-screen sizes (its sprite test, in process); and the
// time from nothing to the first drawn frame, art included.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "../tests/perf/RunFixture.h"
#include "art/Art.h"
#include "engine/Renderers.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/common/MemoryStore.h"

namespace {
constexpr int kW = 1280, kH = 720;
constexpr float kPixelsPerUnit = kH / 10.0f;  // orthographic size 5

// The on-screen size of every sprite of the frame that lands on the screen.
std::vector<SDL_Rect> visibleSprites(eng::Engine& e) {
    std::vector<SDL_Rect> out;
    for (auto* sr : e.componentsByType<eng::SpriteRenderer>()) {
        if (!sr->isActiveAndEnabled() || sr->color.a == 0) continue;
        const eng::SpriteInfo* info = e.resources().sprite(sr->sprite);
        if (!info) continue;
        eng::Vec3 s = sr->gameObject().lossyScale();
        int w = static_cast<int>(std::lround(info->size.x * std::fabs(s.x) * kPixelsPerUnit));
        int h = static_cast<int>(std::lround(info->size.y * std::fabs(s.y) * kPixelsPerUnit));
        if (w < 1 || h < 1) continue;
        eng::Vec3 p = sr->gameObject().position();
        eng::Vec3 cam = sr->view == eng::View::World ? e.find("MovCamera")->position() : eng::Vec3{0, 0, 0};
        int x = static_cast<int>(kW / 2 + (p.x - cam.x) * kPixelsPerUnit - w / 2);
        int y = static_cast<int>(kH / 2 - (p.y - cam.y) * kPixelsPerUnit - h / 2);
        if (x + w < 0 || y + h < 0 || x > kW || y > kH) continue;
        out.push_back({x, y, w, h});
    }
    return out;
}

void BM_DrawnRunFrameDense(benchmark::State& state) {
    sim::Session s;
    buildDenseRun(s);
    plat::SoftwareFrame frame(kW, kH);
    s.engine().setDrawer(&frame);
    for (int i = 0; i < 60; ++i) s.frame();
    for (auto _ : state) s.frame();
    state.counters["sprites"] = static_cast<double>(visibleSprites(s.engine()).size());
}
BENCHMARK(BM_DrawnRunFrameDense)->Unit(benchmark::kMicrosecond);

// SDL's sprite test with the run frame's sprites: one blended texture per size, copied unscaled, as many
// copies and as large as the run frame draws.
void BM_SdlSpritesSameAsRun(benchmark::State& state) {
    std::vector<SDL_Rect> rects;
    {
        sim::Session s;
        buildDenseRun(s);
        for (int i = 0; i < 60; ++i) s.frame();
        rects = visibleSprites(s.engine());
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    std::map<std::pair<int, int>, SDL_Texture*> textures;
    for (auto& rc : rects) {
        auto key = std::make_pair(rc.w, rc.h);
        if (textures.count(key)) continue;
        SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, rc.w, rc.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(img, nullptr, 0xFFC87828u);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, img);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(img);
        textures[key] = t;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0x56, 0xAA, 0x5C, 0xFF);
        SDL_RenderClear(r);
        for (auto& rc : rects) SDL_RenderCopy(r, textures[{rc.w, rc.h}], nullptr, &rc);
        SDL_RenderFlush(r);
    }
    state.counters["sprites"] = static_cast<double>(rects.size());
    for (auto& [k, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlSpritesSameAsRun)->Unit(benchmark::kMicrosecond);

// From nothing to the first drawn frame: the art read and its atlas decoded, the splash built and drawn.
void BM_LaunchToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        plat::HeadlessPlatform platform;
        plat::MemoryStore store;
        eng::Engine engine(platform.services(store));
        plat::SoftwareFrame frame(kW, kH);
        engine.setDrawer(&frame);
        art::registerArt(engine);
        registerScenes(engine);
        launchGame(engine);
        platform.frame(engine, 1.0f / 60.0f);
    }
}
BENCHMARK(BM_LaunchToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
