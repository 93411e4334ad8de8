// The board under load on loopback: verified submissions a second (three-minute runs of today's road, each
// proven by replay), and the p99 of a day's top 100 and of a rank lookup over HTTP with a million runs stored,
// on each store. Every figure comes from a real plovrin-board process on 127.0.0.1; the runs for the reads are
// loaded straight into its store first. Bounded: a fixed count of requests each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "BoardProcess.h"
#include "PlayedRuns.h"
#include "board/PostgresConnection.h"
#include "board/SqlBoard.h"
#include "board/SqliteConnection.h"

namespace {

using namespace boardtest;
using Clock = std::chrono::steady_clock;

const char* storeKind(int64_t arg) { return arg ? "postgres" : "sqlite"; }

// The store behind a board's options, opened here.
std::unique_ptr<board::SqlBoard> open(const Store& store) {
    const std::vector<std::string> a = store.args;
    return std::make_unique<board::SqlBoard>(
        [a]() -> std::unique_ptr<board::SqlConnection> {
            if (a.at(0) == "--postgres") return std::make_unique<board::PostgresConnection>(a.at(1));
            return std::make_unique<board::SqliteConnection>(a.at(1));
        },
        1);
}

// A three-minute run of today's road, played headless: the figure stands at the start for 10,800 frames and
// the player leaves. The copies submitted are that run with the player id and the leaving frame moved on by
// one each: distinct runs that prove exactly as the played one does.
const RecordedRun& threeMinutes() {
    static const RecordedRun run = playDayRoad({1, "Bench", today(), {}, 3 * 60 * 60});
    return run;
}

void BM_VerifiedSubmissions(benchmark::State& state) {
    constexpr int kRuns = 1500, kSenders = 64;
    const RecordedRun& base = threeMinutes();
    std::vector<std::string> bodies;
    for (int i = 0; i < kRuns; ++i) {
        RecordedRun r = base;
        r.player = uint32_t(10 + i);
        r.endFrame += uint32_t(i);
        bodies.push_back(nlohmann::json{{"code", encodeRun(r)}, {"name", "Bench"}, {"key", keyFor(i)}}.dump());
    }
    for (auto _ : state) {
        Store store(storeKind(state.range(0)));
        BoardProcess board(store, {"--rate", "0"});
        if (!board.why().empty()) return state.SkipWithError(board.why().c_str());
        std::atomic<int> next{0}, taken{0}, other{0}, busy{0};
        const auto t0 = Clock::now();
        std::vector<std::thread> senders;
        for (int s = 0; s < kSenders; ++s)
            senders.emplace_back([&] {
                auto client = board.client();
                for (int i; (i = next++) < kRuns;) {
                    auto r = client->Post("/runs", bodies[size_t(i)], "application/json");
                    (r && r->status == 201 ? taken : r && r->status == 503 ? busy : other)++;
                }
            });
        for (auto& t : senders) t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(seconds);
        state.counters["verified_per_s"] = taken / seconds;
        state.counters["busy"] = busy.load();
        state.counters["refused"] = other.load();
        state.counters["replay_frames"] = base.endFrame;
    }
}
BENCHMARK(BM_VerifiedSubmissions)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A day's runs as a real day would spread them: a million players, scores falling off like a day of this game
// (most runs short, a long tail), so most players share their score with tens of thousands of others.
std::vector<board::NewRun> dayOfRuns(int32_t day, int count) {
    std::mt19937 rng(2027);
    std::exponential_distribution<double> score(1.0 / 20);
    const std::string code = encodeRun(threeMinutes());
    std::vector<board::NewRun> runs;
    runs.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        char identity[24];
        std::snprintf(identity, sizeof identity, "bench-%d", i);
        runs.push_back({uint32_t(i + 1), day, RecordedRun::Road::Day, std::min(2000, int(score(rng))),
                        "P" + std::to_string(i + 1), code, identity});
    }
    return runs;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_ReadsWithRunsStored(benchmark::State& state) {
    constexpr int kReads = 2000;
    const int count = int(state.range(1));
    const int32_t day = today();
    for (auto _ : state) {
        Store store(storeKind(state.range(0)));
        if (!store.why.empty()) return state.SkipWithError(store.why.c_str());
        const auto l0 = Clock::now();
        open(store)->load(dayOfRuns(day, count), std::string(64, '0'));
        state.counters["load_s"] = std::chrono::duration<double>(Clock::now() - l0).count();
        BoardProcess board(store, {"--rate", "0"});
        if (!board.why().empty()) return state.SkipWithError(board.why().c_str());
        auto client = board.client();
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> player(1, count);
        std::vector<double> top, rank;
        double spent = 0;
        for (int i = 0; i < kReads; ++i) {
            const auto t0 = Clock::now();
            auto a = client->Get(("/days/" + std::to_string(day) + "/top").c_str());
            const auto t1 = Clock::now();
            auto b = client->Get(
                ("/days/" + std::to_string(day) + "/rank?player=" + std::to_string(player(rng))).c_str());
            const auto t2 = Clock::now();
            if (!a || a->status != 200 || !b || b->status != 200) return state.SkipWithError("a read failed");
            top.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            rank.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
            spent += std::chrono::duration<double>(t2 - t0).count();
        }
        state.SetIterationTime(spent);
        state.counters["top100_p50_ms"] = percentile(top, 0.5);
        state.counters["top100_p99_ms"] = percentile(top, 0.99);
        state.counters["rank_p50_ms"] = percentile(rank, 0.5);
        state.counters["rank_p99_ms"] = percentile(rank, 0.99);
    }
}
BENCHMARK(BM_ReadsWithRunsStored)
    ->ArgsProduct({{0, 1}, {10'000, 100'000, 1'000'000}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
