// Proving a run by replay: a whole run played again headless, the frames a proof plays at score 400, and the size of a run's code per hop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "../tests/perf/RunFixture.h"
#include "replay/RunReplay.h"
#include "state/Layers.h"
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

// Whether the lane one hop ahead of the player is clear of vehicles near it: a careful player's tap. Looked at
// outside the timed frames.
bool laneAheadClear(sim::Session& s, eng::GameObject& player, std::vector<eng::GameObject*>& all) {
    const eng::Vec3 at = player.position();
    s.engine().objects(all);
    for (eng::GameObject* o : all) {
        if (o->layer() != kVehicleLayer || !o->activeInHierarchy()) continue;
        const auto* body = o->get<eng::Collider>();
        if (!body || !body->isActiveAndEnabled()) continue;
        const eng::Collider::WorldShape w = body->worldShape();
        if (std::fabs(w.center.x - (at.x + 1.75f)) < w.half.x + 0.5f && std::fabs(w.center.y - at.y) < w.half.y + 0.4f)
            return false;
    }
    return true;
}

// What a proof pays a frame on a road as dense as score 400: the run's scene with the start's lanes at that
// score, the player's contacts on, and a tap on the road through the input every 24 frames, or at the first
// frame after that when the lane ahead is clear, as a careful player taps. The player dies in the end, so each
// life is a fresh run on a road of its own; only its frames are timed, up to and with the frame it died in.
// With art (arg 1) as the scenario runner has it; without (arg 0) as replay::play has it.
void BM_ProofFramesAtScore400(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr uint64_t kFrames = 3 * 60 * 60;
    const bool art = state.range(0) != 0;
    uint64_t frames = 0, lives = 0, taps = 0;
    std::vector<eng::GameObject*> all;
    for (auto _ : state) {
        Clock::duration spent{};
        for (uint64_t played = 0; played < kFrames;) {
            sim::Session s({}, {}, art);
            s.platform().random.seed(static_cast<uint32_t>(++lives));  // a road of its own for each life
            startRunAtScore400(s);
            eng::GameObject* player = s.engine().find("PLAYER");
            auto& input = s.platform().input;
            const eng::Vec2 road = s.engine().worldToScreen({0, 0, 0});
            int sinceTap = 24;
            for (; player && played < kFrames && !shared().PlayerScript.Dead; ++played, ++sinceTap) {
                if (sinceTap == 1) input.pointerGoesUp();
                if (sinceTap >= 24 && laneAheadClear(s, *player, all)) {
                    input.pointerGoesDown(road);
                    sinceTap = 0;
                    ++taps;
                }
                const auto t0 = Clock::now();
                s.frame();
                spent += Clock::now() - t0;
            }
        }
        frames += kFrames;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    state.counters["frames_per_life"] = double(frames) / double(lives);
    state.counters["frames_per_tap"] = double(frames) / double(taps);
    state.counters["x_real_time"] = benchmark::Counter(double(frames) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ProofFramesAtScore400)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
