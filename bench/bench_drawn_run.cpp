// Drawn frames and the launch. A dense run frame as a player sees it, drawn by SDL's software renderer at
// 1280x720 (and 720x1280 in portrait), against SDL making the very same copies with the same textures; and the
// time from nothing to the first frame presented in the window. The drawn frames count the screens' areas their
// clears and copies fill (`screens`), and the same frame's with every copy whole and the clear in full
// (`screens_whole`).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/perf/RunFixture.h"
#include "art/Art.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/store/SqliteStore.h"
#include "engine/MemoryStore.h"

namespace {
constexpr int kW = 1280, kH = 720;

// What a player sees at score 400: the player among the lanes built at that score, the camera on it, the
// traffic driving through the view.
void playAmongTheLanes(sim::Session& s, EndlessHopper& hopper, int lane = 12) {
    eng::GameObject* player = hopper.player();
    eng::GameObject* rig = s.engine().find("MovCamera");
    if (player) player->setPosition({-4 + 1.75f * lane, 0, player->position().z});
    if (rig && player) rig->setPosition({player->position().x, 0, -20});
    for (int i = 0; i < 60; ++i) {
        hopper.step(i + 1, 1 << 30);
        s.frame();
    }
}

sim::Session& built(sim::Session& s, bool racing, bool portrait) {
    if (portrait) s.platform().screen.turnDevice(eng::Orientation::Portrait);
    const RecordedRun raced = standingRun();
    buildDenseRun(s, racing ? &raced : nullptr);
    return s;
}

// The dense run drawn offscreen as the window draws it, with the copies of one of its frames.
struct DenseDrawnRun {
    sim::Session s;
    EndlessHopper hopper;
    plat::SoftwareFrame frame;
    std::vector<plat::FrameRenderer::Copy> copies;
    // `lane`: where the player stands; `racing`: a ghost stands at the start line; `portrait`: the device held
    // upright, the frame 720x1280.
    explicit DenseDrawnRun(bool racing = false, int lane = 12, bool portrait = false)
        : hopper(built(s, racing, portrait)), frame(portrait ? kH : kW, portrait ? kW : kH) {
        s.engine().setDrawer(&frame);
        playAmongTheLanes(s, hopper, lane);
        frame.recordCopies(&copies);
        s.frame();
        frame.recordCopies(nullptr);
    }
};

// Draws the run's frames while the benchmark runs, the player hopping on and on.
void drawFrames(benchmark::State& state, DenseDrawnRun& run) {
    plat::FrameRenderer& renderer = *run.frame.frameRenderer();
    int f = 0;
    double filled = 0;
    for (auto _ : state) {
        run.hopper.step(++f, 1 << 30);
        run.s.frame();
        filled += double(renderer.filled());
    }
    const double area = double(run.frame.surface()->w) * run.frame.surface()->h;
    state.counters["copies"] = static_cast<double>(run.copies.size());
    state.counters["screens"] = filled / area / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    renderer.drawEveryPixel(true);
    run.frame.draw(run.s.engine());
    renderer.drawEveryPixel(false);
    state.counters["screens_whole"] = double(renderer.filled()) / area;
}

void BM_DrawnRunFrameDense(benchmark::State& state) {
    DenseDrawnRun run;
    drawFrames(state, run);
}
BENCHMARK(BM_DrawnRunFrameDense)->Unit(benchmark::kMicrosecond);

void BM_DrawnRunFrameDensePortrait(benchmark::State& state) {
    DenseDrawnRun run(false, 12, true);
    drawFrames(state, run);
}
BENCHMARK(BM_DrawnRunFrameDensePortrait)->Unit(benchmark::kMicrosecond);

// The dense frame at the start line, a run's own and a race's with the raced run's ghost standing there in
// view. The two are not the same frame: a race plays the raced run's road, whose lanes and traffic differ.
void BM_DrawnRunFrameDenseAtStart(benchmark::State& state) {
    DenseDrawnRun run(false, 0);
    drawFrames(state, run);
}
BENCHMARK(BM_DrawnRunFrameDenseAtStart)->Unit(benchmark::kMicrosecond);

void BM_DrawnRunFrameDenseWithGhost(benchmark::State& state) {
    DenseDrawnRun run(true, 0);
    drawFrames(state, run);
    eng::GameObject* ghost = run.s.engine().find("RaceGhost");
    state.counters["ghost_shown"] = ghost && ghost->activeInHierarchy() ? 1 : 0;
}
BENCHMARK(BM_DrawnRunFrameDenseWithGhost)->Unit(benchmark::kMicrosecond);

// The copies of the frame as it stands, drawn again without a step.
size_t copiesNow(DenseDrawnRun& run) {
    std::vector<plat::FrameRenderer::Copy> copies;
    run.frame.recordCopies(&copies);
    run.frame.draw(run.s.engine());
    run.frame.recordCopies(nullptr);
    return copies.size();
}

// The race's dense frame at the start line drawn with the raced run's ghost shown and with it hidden, on the
// same road and the same traffic: the ghost's share of the drawn frame is the difference between the two.
// Both draw the same number of frames, so that their traffic stands the same at each. `ghost_copies` counts the
// copies the ghost adds to the frame, `ghost_shown` whether it was drawn.
constexpr int kRaceFrames = 1500;

void drawRace(benchmark::State& state, bool shown) {
    DenseDrawnRun run(true, 0);
    eng::GameObject* ghost = run.s.engine().find("RaceGhost");
    if (!ghost || !ghost->activeInHierarchy()) {
        state.SkipWithError("the race has no ghost in view");
        return;
    }
    const size_t withGhost = copiesNow(run);
    ghost->setActive(false);
    const size_t without = copiesNow(run);
    ghost->setActive(shown);
    drawFrames(state, run);
    state.counters["copies"] = double(copiesNow(run));
    state.counters["ghost_shown"] = ghost->activeInHierarchy() ? 1 : 0;
    state.counters["ghost_copies"] = double(withGhost) - double(without);
}

void BM_DrawnRaceFrameGhostHidden(benchmark::State& state) { drawRace(state, false); }
BENCHMARK(BM_DrawnRaceFrameGhostHidden)->Unit(benchmark::kMicrosecond)->Iterations(kRaceFrames);

void BM_DrawnRaceFrameGhostShown(benchmark::State& state) { drawRace(state, true); }
BENCHMARK(BM_DrawnRaceFrameGhostShown)->Unit(benchmark::kMicrosecond)->Iterations(kRaceFrames);

// The yardstick: SDL making the dense frame's own copies and clears, with the same textures, one after another.
void BM_SdlSameCopiesAsRun(benchmark::State& state) {
    DenseDrawnRun run;
    SDL_Renderer* r = run.frame.renderer();
    for (auto _ : state) {
        for (const auto& c : run.copies) {
            if (!c.texture) {
                const SDL_Rect dst{int(c.dst.x), int(c.dst.y), int(c.dst.w), int(c.dst.h)};
                SDL_SetRenderDrawColor(r, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRect(r, &dst);
            } else if (c.angle == 0 && c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
            else SDL_RenderCopyExF(r, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
        }
        SDL_RenderFlush(r);
    }
    state.counters["copies"] = static_cast<double>(run.copies.size());
}
BENCHMARK(BM_SdlSameCopiesAsRun)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame presented in the window, as the game launches: SDL, the window and its
// renderer, audio opened on the device (SDL_AUDIODRIVER picks it; run under Xvfb for a real X window), the save,
// the art and its sounds, the scenes, the splash built, stepped, drawn and presented.
void BM_LaunchToFirstPresentedFrame(benchmark::State& state) {
    const std::string store = "/tmp/plovrin-bench-launch-" + std::to_string(::getpid()) + ".db";
    for (auto _ : state) {
        std::string error;
        auto platform = plat::SdlPlatform::open({}, &error);
        if (!platform) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto save = plat::openSqliteStore(store, &platform->device());
        eng::Engine engine(platform->services(*save));
        engine.setDrawer(&platform->drawer());
        art::registerArt(engine);
        platform->audio().addClips(engine.resources());
        registerScenes(engine);
        launchGame(engine);
        while (platform->window().framesPresented() == 0 && !platform->quitRequested()) {
            platform->pumpEvents();
            platform->runFrame(engine);
        }
        state.PauseTiming();
        state.counters["sound"] = platform->audio().silent() ? 0 : 1;
        engine.reset();
        save.reset();
        platform.reset();
        for (const char* tail : {"", "-wal", "-shm"}) std::remove((store + tail).c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
