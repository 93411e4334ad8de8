// A run played through the game's input replays headless to the score it recorded: on random seeds with
// random taps, for every character, for new players and returning ones, and on the shared road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../../support/RunScript.h"
#include "characters/CharacterCatalogue.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "replay/RunReplay.h"
#include "state/RunBoard.h"
#include "state/SharedVariables.h"
#include "world/CarScript.h"

namespace {

// A run played as a player would: taps at random moments, until the run ends.
std::string playedRun(uint32_t seed, const std::string& character, bool novice, std::mt19937& taps) {
    std::string s = "runseeds " + std::to_string(seed) + "\n";
    if (!novice) s += "store int baby_steps 1\n";
    s += "store int Tutorial2 1\nstore int Tutorial3 1\n";
    s += "store int \"" + character + "\" 1\nset PlayerScript.Personagem \"" + character + "\"\nscene Plovrin\n";
    std::uniform_int_distribution<int> gap(1, 45);
    for (int i = 0; i < 60; ++i) s += "frames " + std::to_string(gap(taps)) + "\ntap 0 0\n";
    return s + "until not scene Plovrin max 120\n";
}

// Taps only when the lane ahead has no vehicle near the figure, as a careful player would, so runs go far
// enough to meet the denser traffic; `each` looks at the run after every frame.
void playCarefully(sim::Session& s, std::mt19937& rng, int maxFrames, unsigned patience,
                   const std::function<void()>& each = {}) {
    eng::Engine& e = s.engine();
    for (int f = 0; f < maxFrames && e.activeScene() == "Plovrin"; ++f) {
        bool clear = !shared().PlayerScript.Dead;
        if (eng::GameObject* player = e.find("PLAYER"); player && clear) {
            const eng::Vec3 at = player->position();
            // Mid-hop a tap would wait and start the next hop at arrival, wherever the traffic is then.
            const float lane = (at.x + 4) / 1.75f;
            clear = std::fabs(lane - std::round(lane)) < 0.01f;
            for (CarScript* car : e.componentsByType<CarScript>()) {
                const eng::Vec3 c = car->gameObject().position();
                if (!car->gameObject().isTemplate() && std::fabs(c.x - at.x - 1.75f) < 0.3f &&
                    std::fabs(c.y - at.y) < 2.4f)
                    clear = false;
            }
        }
        runScript(s, clear && rng() % patience == 0 ? "tap 0 0\n" : "frames 1\n");
        if (each) each();
    }
}

// A returning player's run of Normal Sheep, played through the input and kept by the save.
RecordedRun keptRun(sim::Session& session, uint32_t seed, uint32_t tapSeed) {
    std::mt19937 taps(tapSeed);
    runScript(session, playedRun(seed, "Normal Sheep", false, taps), "played");
    const std::vector<RecordedRun> runs = RunBoard::BestRuns(session.store());
    EXPECT_FALSE(runs.empty()) << "seed " << seed << " scored nothing";
    return runs.empty() ? RecordedRun{} : runs.front();
}

TEST(Replay, RunsPlayedThroughTheInputReplayToTheirScores) {
    const auto characters = CharacterCatalogue::characters();
    std::mt19937 taps(2027);
    int kept = 0;
    std::vector<int> scores;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        const std::string who(characters[seed % characters.size()].name);
        const bool novice = seed % 4 == 0;
        sim::Session session;
        if (seed % 2) {
            runScript(session, playedRun(seed, who, novice, taps), "seed " + std::to_string(seed));
        } else {
            std::string start = playedRun(seed, who, novice, taps);
            runScript(session, start.substr(0, start.find("scene Plovrin\n") + 14), "seed " + std::to_string(seed));
            playCarefully(session, taps, 60 * 90, 4);
            runScript(session, "until not scene Plovrin max 120\n");
        }
        const std::vector<RecordedRun> runs = RunBoard::BestRuns(session.store());
        if (runs.empty()) continue;  // a run of no points is not kept
        ++kept;
        const RecordedRun& run = runs.front();
        EXPECT_EQ(run.seed, session.platform().random.runSeed().has_value() ? run.seed : 0u);
        scores.push_back(run.score);
        EXPECT_EQ(replay::play(run).score, run.score)
            << "seed " << seed << ", " << who << (novice ? ", new player" : "") << ", " << run.hops.size() << " hops";
    }
    EXPECT_GT(kept, 50) << "most runs score";
    std::sort(scores.begin(), scores.end());
    ASSERT_FALSE(scores.empty());
    EXPECT_GE(scores[scores.size() / 2], 3) << "the median run makes a few hops";
    EXPECT_GE(scores.back(), 30) << "some run goes far";
}

TEST(Replay, AReplayLeavesTheCallersGameAsItWas) {
    sim::Session session;
    const RecordedRun run = keptRun(session, 3, 9);
    shared().HUDManager.Points = 1234;
    shared().PlayerScript.Personagem = "Zombie Sheep";
    replay::play(run);
    EXPECT_EQ(shared().HUDManager.Points, 1234);
    EXPECT_EQ(shared().PlayerScript.Personagem, "Zombie Sheep");
}

TEST(Replay, ACodeWhoseScoreWasRaisedIsRefused) {
    sim::Session session;
    RecordedRun run = keptRun(session, 21, 5);
    EXPECT_TRUE(replay::prove(encodeRun(run)).proven);
    run.score += 1;
    const replay::Proof raised = replay::prove(encodeRun(run));
    EXPECT_FALSE(raised.proven);
    EXPECT_EQ(raised.replayed, run.score - 1);
    EXPECT_NE(raised.sentence.find("does not give its score"), std::string::npos) << raised.sentence;
    run.hops.resize(run.hops.size() / 2);
    EXPECT_FALSE(replay::prove(encodeRun(run)).proven) << "half the taps do not make the same run";
}

// Each vehicle's place on its lane with the run's clock taken back to 0: on a shared road it is the same
// whatever the taps.
struct Phase {
    float y, loop;
};
std::map<int, std::vector<Phase>> lanePhases(eng::Engine& e) {
    std::map<int, std::vector<Phase>> phases;
    const float clock = shared().RunTape.Clock;
    for (CarScript* car : e.componentsByType<CarScript>()) {
        if (car->gameObject().isTemplate()) continue;
        const float loop = 28.8f - car->IterationHole;
        float y = car->gameObject().position().y + (car->DirectionDown ? 1 : -1) * car->LaneSpeed * clock;
        y = std::fmod(y, loop);
        if (y < 0) y += loop;
        phases[static_cast<int>(std::lround((car->gameObject().position().x + 4) / 1.75f))].push_back({y, loop});
    }
    return phases;
}

TEST(SharedRoad, TwoRunsWithOtherTapsMeetTheSameVehiclesOnEveryLane) {
    std::map<int, std::vector<Phase>> first;
    for (int gapFrames : {14, 31}) {
        sim::Session session;
        runScript(session,
                  "store int baby_steps 1\nstore int Tutorial2 1\nstore int Tutorial3 1\nscene \"Main Menu\"\n");
        shared().RunTape.Road = RecordedRun::Road::Day;
        shared().RunTape.Seed = daySeed(20820);
        runScript(session, "scene Plovrin\nframes 1\n");
        // Nothing stops this figure, so both runs go on long enough to build lanes at other moments.
        session.engine().find("PLAYER")->get<eng::Collider>()->setEnabled(false);
        std::string taps;
        for (int i = 0; i < 30; ++i) taps += "frames " + std::to_string(gapFrames) + "\ntap 0 0\n";
        runScript(session, taps);
        ASSERT_EQ(session.engine().activeScene(), "Plovrin");
        std::map<int, std::vector<Phase>> phases = lanePhases(session.engine());
        ASSERT_GT(phases.size(), 9u);
        if (first.empty()) {
            first = phases;
            continue;
        }
        int compared = 0;
        for (const auto& [lane, ys] : phases) {
            auto other = first.find(lane);
            if (other == first.end()) continue;
            ASSERT_EQ(ys.size(), other->second.size()) << "lane " << lane;
            // Each vehicle has its twin in the other run, around the lane's loop.
            for (const Phase& a : ys) {
                float nearest = 1e9f;
                for (const Phase& b : other->second) {
                    const float d = std::fabs(a.y - b.y);
                    nearest = std::min({nearest, d, a.loop - d});
                }
                EXPECT_LT(nearest, 0.05f) << "lane " << lane << ", a vehicle at phase " << a.y;
            }
            ++compared;
        }
        EXPECT_GT(compared, 9);
    }
}

}  // namespace

namespace {
// The raced run lives in the shared variables, which a replay resets and puts back: it must still replay.
TEST(Replay, TheRacedRunReplaysFromWhereItLives) {
    sim::Session session;
    const RecordedRun run = keptRun(session, 8, 11);
    shared().RunTape.Raced = run;
    std::vector<eng::Vec3> path;
    EXPECT_EQ(replay::play(shared().RunTape.Raced, &path).score, run.score);
    EXPECT_GT(path.size(), run.endFrame / 2) << "the ghost follows the whole run";
}
}  // namespace
