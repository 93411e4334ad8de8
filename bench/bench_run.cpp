// A run frame at the start of a run and at dense traffic, against a bare loop that moves as many positions
// and tests as many overlaps; and every scene load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../tests/perf/RunFixture.h"
#include "engine/Collider.h"

namespace {
void BM_RunFrameStart(benchmark::State& state) {
    sim::Session s;
    s.store().setInt("baby_steps", 1);
    startWithoutSplash(s.engine());
    s.engine().loadScene("Plovrin");
    for (int i = 0; i < 30; ++i) s.frame();
    for (auto _ : state) s.frame();
    state.counters["vehicles"] = countVehicles(s);
}
BENCHMARK(BM_RunFrameStart);

void BM_RunFrameDense(benchmark::State& state) {
    sim::Session s;
    buildDenseRun(s);
    for (int i = 0; i < 60; ++i) s.frame();
    for (auto _ : state) s.frame();
    state.counters["vehicles"] = countVehicles(s);
    state.counters["objects"] = static_cast<double>(s.engine().objectCount());
}
BENCHMARK(BM_RunFrameDense);

// The floor of a frame: as many positions moved and as many player-against-vehicle overlaps tested, with
// nothing else.
void BM_BareLoopSameWork(benchmark::State& state) {
    sim::Session s;
    buildDenseRun(s);
    const int n = countVehicles(s);
    struct Body {
        float x, y, hw, hh, speed;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < n; ++i)
        bodies.push_back({-2.25f + 1.75f * (i % 18), -14.4f + 1.6f * (i % 18), 0.4f, 0.8f, (i % 2) ? 2.0f : -2.0f});
    const float px = -4, py = 0, r = 0.3f;
    int hits = 0;
    for (auto _ : state) {
        for (auto& b : bodies) {
            b.y += b.speed / 60.0f;
            if (b.y > 14.4f) b.y -= 28.8f;
            if (b.y < -14.4f) b.y += 28.8f;
            float nx = std::clamp(px, b.x - b.hw, b.x + b.hw), ny = std::clamp(py, b.y - b.hh, b.y + b.hh);
            hits += (px - nx) * (px - nx) + (py - ny) * (py - ny) < r * r;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["vehicles"] = n;
}
BENCHMARK(BM_BareLoopSameWork);

void BM_SceneLoad(benchmark::State& state, const char* name) {
    sim::Session s;
    startWithoutSplash(s.engine());
    s.frame();
    for (auto _ : state) {
        s.engine().loadSceneNow(name);
        s.frame();  // the scene's Start steps belong to its load
    }
}
BENCHMARK_CAPTURE(BM_SceneLoad, MainMenu, "Main Menu");
BENCHMARK_CAPTURE(BM_SceneLoad, Plovrin, "Plovrin");
BENCHMARK_CAPTURE(BM_SceneLoad, gameover, "gameover");
BENCHMARK_CAPTURE(BM_SceneLoad, CharSelection, "CharSelection");
BENCHMARK_CAPTURE(BM_SceneLoad, Options, "Options");
BENCHMARK_CAPTURE(BM_SceneLoad, Credits, "Credits");
BENCHMARK_CAPTURE(BM_SceneLoad, Trofeus, "Trofeus");
BENCHMARK_CAPTURE(BM_SceneLoad, LeaderBoard, "LeaderBoard");
BENCHMARK_CAPTURE(BM_SceneLoad, Multiplayer, "Multiplayer");
}  // namespace

namespace {
// An hour of a dense run as it is played, a hop every 24 frames at score 400, by a player who never dies: the
// frame must not grow with the run's length, since what the player has passed is let go of. Reports how many
// times faster than real time the first and the last minute ran, the vehicles and objects alive at each end.
void BM_HourOfHopsHeadless(benchmark::State& state) {
    constexpr int kFramesPerMinute = 60 * 60;
    for (auto _ : state) {
        sim::Session s;
        startRunAtScore400(s);
        EndlessHopper hopper(s);
        auto minute = [&](int first) {
            auto t0 = std::chrono::steady_clock::now();
            for (int f = first; f < first + kFramesPerMinute; ++f) {
                hopper.step(f, 24);
                s.frame();
            }
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        };
        const double firstMinute = minute(0);
        state.counters["objects_start"] = static_cast<double>(s.engine().objectCount());
        state.counters["vehicles_start"] = countVehicles(s);
        for (int m = 1; m < 59; ++m) minute(m * kFramesPerMinute);
        const double lastMinute = minute(59 * kFramesPerMinute);
        state.counters["objects_end"] = static_cast<double>(s.engine().objectCount());
        state.counters["vehicles_end"] = countVehicles(s);
        state.counters["realtime_x_start"] = 60.0 / firstMinute;
        state.counters["realtime_x_end"] = 60.0 / lastMinute;
        state.counters["score_end"] = shared().HUDManager.Points;
    }
}
BENCHMARK(BM_HourOfHopsHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
