/*
 * Plays a recorded run again in a headless engine and compares the score it reaches with the one
 * the run claims. prove() decodes the text, turns away what cannot be replayed and then calls
 * play(); install() lends the same play() to the shared variables as a callback. play() points the
 * thread at its own shared variables before it builds the engine and puts the caller's back after
 * the engine is gone, so that order must hold.
 */
#include "replay/RunReplay.h"

#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace replay {

namespace {
constexpr float kStep = 1.0f / 60.0f;
// A figure that stands still after its last tap never dies; the tape ends such a run, and this is the
// backstop should it not.
constexpr uint32_t kFramesPastTheEnd = 900;
}  // namespace

Result play(const RecordedRun& run, std::vector<eng::Vec3>* path) {
    if (run.unseeded) return {};
    // The replay plays on shared variables of its own, so the caller's game, and any replay on another
    // thread, stays as it was.
    struct Own {
        SharedVariables vars;
        SharedVariables* const caller = gThreadShared;
        // The replay callback is carried over, so code that runs inside the replay finds the same
        // one as the caller.
        Own() {
            vars.ReplayScore = caller->ReplayScore;
            gThreadShared = &vars;
        }
        ~Own() { gThreadShared = caller; }
    } own;
    Result result;
    {
        // The inner block ends the engine, store and platform while the replay's own variables are
        // still current; the score must be read before it closes.
        plat::HeadlessPlatform platform;
        int y = 2026, m = 1, d = 1;
        civilFromDays(run.day, y, m, d);
        platform.clock.set(y, m, d, 12, 0, 0);
        eng::MemoryStore store;
        eng::Engine engine(platform.services(store));
        registerScenes(engine);
        startWithoutSplash(engine);
        // The tape is set before the Run scene loads, so that the scene's start-up already sees
        // it.
        shared().RunTape.Replaying = true;
        shared().RunTape.Replay = run;
        engine.loadScene(scene::Run);
        bool started = false;
        // Widened to 64 bits before the addition, so a very large endFrame cannot wrap to a tiny
        // limit. An endFrame of 1200 allows 2100 frames, 35 seconds of play.
        const uint64_t limit = uint64_t(run.endFrame) + kFramesPastTheEnd;
        for (uint64_t f = 0; f < limit; ++f) {
            platform.frame(engine, kStep);
            ++result.frames;
            const bool inRun = engine.activeScene() == scene::Run;
            // Another scene may still be active on the first frames, so leaving Run counts only
            // once it has been entered.
            if (started && !inRun) break;
            if (path && inRun)
                if (eng::GameObject* player = engine.find("PLAYER")) path->push_back(player->position());
            started = started || inRun;
        }
        // A LastScore of 0 is a real score; only a negative one falls back to the points on the
        // HUD.
        result.score = shared().RunTape.LastScore >= 0 ? shared().RunTape.LastScore : shared().HUDManager.Points;
    }
    return result;
}

void install() {
    shared().ReplayScore = [](const RecordedRun& run, std::vector<eng::Vec3>* path) { return play(run, path).score; };
}

Proof prove(std::string_view code) {
    Proof p;
    p.error = decodeRun(code, p.run);
    if (p.error != CodeError::Ok) {
        p.sentence = codeErrorText(p.error);
        return p;
    }
    // play() would give -1 for such a run; stopping here tells the reason instead of reporting a
    // mismatch.
    if (p.run.unseeded) {
        p.sentence = "That run was played without a road seed, so it cannot be replayed.";
        return p;
    }
    p.replayed = play(p.run).score;
    p.proven = p.replayed == p.run.score;
    if (!p.proven)
        p.sentence = "The run in that code does not give its score (" + std::to_string(p.run.score) + " claimed, " +
                     std::to_string(p.replayed) + " replayed): it was edited, or made by another version of the game.";
    return p;
}

}  // namespace replay
