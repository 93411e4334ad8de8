// Proving a run by replay: a whole run played again headless, and the size of a run's code per hop.
#include <benchmark/benchmark.h>

#include "replay/RunReplay.h"
#include "state/RunCode.h"

namespace {

// Three minutes of road (10,800 frames) with a figure that never hops, so the run lasts the whole time
// whatever its traffic does; the tape ends it when its frames are over.
RecordedRun threeMinutes() {
    RecordedRun run;
    run.seed = 7;
    run.day = 20820;
    run.character = "Normal Sheep";
    run.endFrame = 3 * 60 * 60;
    return run;
}

void BM_ReplayThreeMinuteRun(benchmark::State& state) {
    const RecordedRun run = threeMinutes();
    uint32_t frames = 0;
    for (auto _ : state) {
        replay::Result r = replay::play(run);
        frames = r.frames;
        benchmark::DoNotOptimize(r.score);
    }
    state.counters["frames"] = frames;
    state.counters["x_real_time"] = benchmark::Counter(double(frames) / 60.0 * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayThreeMinuteRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What every replay costs before its first frame: a headless engine, the scenes, the run's scene built.
void BM_ReplayOneFrame(benchmark::State& state) {
    RecordedRun run = threeMinutes();
    run.endFrame = 1;
    for (auto _ : state) benchmark::DoNotOptimize(replay::play(run).score);
}
BENCHMARK(BM_ReplayOneFrame)->Unit(benchmark::kMillisecond);

void BM_CodeBytesPerHop(benchmark::State& state) {
    RecordedRun run = threeMinutes();
    uint32_t frame = 40;
    for (int i = 0; i < 200; ++i) run.hops.push_back(frame += 24 + (i * 7) % 30);
    run.score = 200;
    run.endFrame = frame + 120;
    size_t size = 0;
    for (auto _ : state) {
        const std::string code = encodeRun(run);
        size = code.size();
        benchmark::DoNotOptimize(code.data());
    }
    state.counters["code_chars_200_hops"] = double(size);
    state.counters["chars_per_hop"] = double(size) / 200.0;
}
BENCHMARK(BM_CodeBytesPerHop);

}  // namespace
