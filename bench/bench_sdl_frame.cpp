// Frames drawn by SDL's software renderer at 1280x720, next to SDL's own sprite test done the same way.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <vector>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SoftwareFrame.h"
#include "engine/MemoryStore.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr int kSprite = 32;       // SDL's test sprite is a 32x32 icon
constexpr float kUnitPx = 72.0f;  // orthographic size 5 at 720 pixels high

// Bouncing positions, as SDL's sprite test moves its sprites.
struct Mover {
    float x, y, dx, dy;
    void step(float w, float h) {
        x += dx;
        y += dy;
        if (x < 0 || x > w) dx = -dx;
        if (y < 0 || y > h) dy = -dy;
    }
};

std::vector<Mover> movers(int n, float w, float h) {
    std::vector<Mover> m;
    for (int i = 0; i < n; ++i)
        m.push_back({float(i * 37 % int(w)), float(i * 91 % int(h)), float(i % 7 - 3) + 0.5f, float(i % 5 - 2) + 0.5f});
    return m;
}

// SDL's sprite test, in process: clear, then every sprite copied from one blended 32x32 texture. SDL's own
// icon is mostly see-through (656 of its 1024 pixels), so its test is run twice: with a sprite shaped like
// that icon, and with an opaque rounded one that costs as much to copy as the engine's placeholders.
SDL_Surface* testSprite(bool iconShaped) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            float dx = x - 15.5f, dy = y - 15.5f;
            bool in = iconShaped ? dx * dx + dy * dy < 10.8f * 10.8f : true;  // a disc of about 368 pixels
            px[y * (s->pitch / 4) + x] = in ? 0xFFC87828u : 0x00000000u;
        }
    return s;
}

void BM_SdlSpriteTestBaseline(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* icon = testSprite(state.range(1) != 0);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, icon);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto m = movers(n, kW - kSprite, kH - kSprite);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0xA0, 0xA0, 0xA0, 0xFF);
        SDL_RenderClear(r);
        for (auto& s : m) {
            s.step(kW - kSprite, kH - kSprite);
            SDL_Rect dst{int(s.x), int(s.y), kSprite, kSprite};
            SDL_RenderCopy(r, tex, nullptr, &dst);
        }
        SDL_RenderFlush(r);
    }
    state.SetItemsProcessed(state.iterations() * n);
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(icon);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlSpriteTestBaseline)->ArgNames({"sprites", "iconShaped"})->ArgsProduct({{100, 300, 1000}, {1, 0}});

// A scene of n moving sprites (and a few texts, as the HUD has), stepped and drawn by the engine.
struct SpriteScene {
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine{platform.services(store)};
    plat::SoftwareFrame frame{kW, kH};
    std::vector<eng::GameObject*> sprites;
    std::vector<Mover> m;

    SpriteScene(int n, float sizePx, int texts) {
        auto& cam = engine.create("MovCamera");
        cam.setPosition({0, 0, -20});
        auto& world = cam.add<eng::Camera>();
        world.clears = true;
        auto& hud = engine.create("HUDCamera");
        hud.setPosition({0, 0, -20});
        auto& h = hud.add<eng::Camera>();
        h.view = eng::View::Hud;
        h.depth = 1;
        static const char* names[] = {"Car", "Truck", "Coin", "Tree", "Log", "Bus"};
        for (const char* name : names) engine.resources().addSprite({name, {sizePx / kUnitPx, sizePx / kUnitPx}});
        for (int i = 0; i < n; ++i) {
            auto& o = engine.create("Sprite");
            auto& sr = o.add<eng::SpriteRenderer>();
            sr.sprite = names[i % 6];
            sr.sortingOrder = i % 3;
            sprites.push_back(&o);
        }
        for (int i = 0; i < texts; ++i) {
            auto& t = engine.create("Label");
            t.setPosition({-4.0f + 2 * i, 4.2f, 0});
            t.add<eng::TextMesh>().text = "Score " + std::to_string(100 * i);
        }
        m = movers(n, kW - sizePx, kH - sizePx);
        engine.setDrawer(&frame);
    }
    void step() {
        for (size_t i = 0; i < sprites.size(); ++i) {
            m[i].step(kW - kSprite, kH - kSprite);
            sprites[i]->setPosition({(m[i].x - kW / 2) / kUnitPx, (kH / 2 - m[i].y) / kUnitPx, float(i % 10)});
        }
        platform.frame(engine, 1.0f / 60.0f);
    }
};

// The same sprite count and size as the baseline, through the whole engine frame and renderer.
void BM_SdlEngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SpriteScene scene(n, kSprite, 4);
    scene.step();
    for (auto _ : state) scene.step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SdlEngineFrame)->Arg(100)->Arg(300)->Arg(1000);

// One-unit sprites (72 pixels), closer to what the road and its traffic cover.
void BM_SdlEngineFrameUnitSprites(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SpriteScene scene(n, kUnitPx, 4);
    scene.step();
    for (auto _ : state) scene.step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SdlEngineFrameUnitSprites)->Arg(300);

// The run scene as it stands, stepped and drawn.
void BM_SdlRunSceneFrame(benchmark::State& state) {
    plat::HeadlessPlatform platform;
    eng::MemoryStore store;
    eng::Engine engine(platform.services(store));
    registerScenes(engine);
    startWithoutSplash(engine);
    engine.loadSceneNow("Plovrin");
    plat::SoftwareFrame frame(kW, kH);
    engine.setDrawer(&frame);
    for (int i = 0; i < 120; ++i) platform.frame(engine, 1.0f / 60.0f);
    for (auto _ : state) platform.frame(engine, 1.0f / 60.0f);
}
BENCHMARK(BM_SdlRunSceneFrame);

}  // namespace
