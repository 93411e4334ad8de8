// Peak resident memory of a ten-minute session played headless: menus, runs and game-over screens, with the
// art loaded as the game loads it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

#include "scenes/Scenes.h"
#include "sim/Session.h"
#include "state/SceneNames.h"

namespace {
double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_TenMinuteSessionHeadless(benchmark::State& state) {
    for (auto _ : state) {
        sim::Session s;
        std::mt19937 rng(5);
        launchGame(s.engine());
        const int frames = 10 * 60 * 60;
        for (int f = 0; f < frames; ++f) {
            int roll = static_cast<int>(rng() % 1000);
            auto& in = s.platform().input;
            if (roll < 40) in.pointerGoesDown({static_cast<float>(rng() % 1280), static_cast<float>(rng() % 720)});
            else if (roll < 80) in.pointerGoesUp();
            else if (roll == 80) s.engine().loadScene(scene::All[1 + rng() % (scene::All.size() - 1)]);
            else if (roll == 81 && s.platform().ads.covering()) s.platform().ads.close();
            s.frame();
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_TenMinuteSessionHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
