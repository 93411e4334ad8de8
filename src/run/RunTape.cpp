#include "RunTape.h"

#include "engine/Engine.h"
#include "shell/BoardClient.h"
#include "state/RunBoard.h"
#include "state/SaveKeys.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace {
using Kind = RecordedRun::EventKind;

int32_t today(eng::Engine& e) {
    const eng::DateTime d = e.clock().utcNow();
    return daysFromCivil(d.year, d.month, d.day);
}
}  // namespace

void RunTape::describe(eng::FieldVisitor&) {}

uint32_t RunTape::Frame() const { return static_cast<uint32_t>(engine().frameCount() - startFrame_); }

void RunTape::PrepareReplayStore(eng::Store& store, const RecordedRun& run) {
    if (!run.novice) UnlockAchievement(store, keys::baby_steps);
    // Tutorials that paused the run were recorded as its pauses; none shows by itself in a replay.
    keys::Tutorial2.set(store, 1);
    keys::Tutorial3.set(store, 1);
    GrantCharacter(store, run.character);
    keys::LastGameCharacter.set(store, run.character);
}

void RunTape::BeginScene(eng::Engine& e, std::string_view name) {
    auto& t = shared().RunTape;
    if (t.RealStore) {
        e.services().store = t.RealStore;
        t.RealStore = nullptr;
    }
    if (name == scene::MainMenu) {
        // Back at the menu, the next run is an ordinary one again.
        t.Road = RecordedRun::Road::Free;
        t.Seed = 0;
        t.ChallengeSlot = -1;
        t.Raced = {};
    }
    if (name != scene::Run) {
        t.Replaying = false;
        return;
    }
    if (!t.Replaying) return;
    t.Scratch = eng::MemoryStore();
    PrepareReplayStore(t.Scratch, t.Replay);
    t.RealStore = e.services().store;
    e.services().store = &t.Scratch;
    shared().PlayerScript.Personagem = t.Replay.character;
}

void RunTape::start() {
    eng::Engine& e = engine();
    auto& t = shared().RunTape;
    startFrame_ = e.frameCount();
    nextHop_ = nextEvent_ = 0;
    paused_ = shared().HUDManager.InPause;
    revived_ = false;
    t.Clock = 0;
    t.LastScore = -1;
    RecordedRun& rec = t.Recording;
    if (t.Replaying) {
        rec = t.Replay;
    } else {
        rec = {};
        rec.road = t.Road;
        rec.seed = t.Seed;
        rec.day = today(e);
        rec.character = shared().PlayerScript.Personagem;  // after "Random" made its pick
        rec.name = RunBoard::PlayerName(e.store());
        rec.player = static_cast<uint32_t>(keys::PlayerId.get(e.store()));
        rec.novice = keys::baby_steps.get(e.store()) != 1;
        if (rec.road == RecordedRun::Road::Free) {
            if (auto s = e.random().runSeed()) rec.seed = *s;
            else rec.unseeded = true;
        }
    }
    // Before the first lane is built: the road is the seed's.
    if (!rec.unseeded) e.random().reseed(rec.seed);
}

void RunTape::update() {
    eng::Engine& e = engine();
    auto& t = shared().RunTape;
    auto& hud = shared().HUDManager;
    auto& p = shared().PlayerScript;
    const uint32_t frame = Frame();
    if (t.Replaying) {
        const RecordedRun& r = t.Replay;
        for (; nextEvent_ < r.events.size() && r.events[nextEvent_].frame <= frame; ++nextEvent_) {
            switch (r.events[nextEvent_].kind) {
                case Kind::Pause: hud.InPause = true; break;
                case Kind::Resume: hud.InPause = false; break;
                case Kind::Revive: p.FirstTimeContinue = 1; break;
            }
        }
        for (; nextHop_ < r.hops.size() && r.hops[nextHop_] <= frame; ++nextHop_)
            if (r.hops[nextHop_] == frame) p.Anda = true;
        // The recorded run left its scene at the end of this frame (it died, or the player left it): so does
        // its replay, or a figure standing still after its last tap would never end.
        if (frame >= r.endFrame && !e.sceneLoadPending()) e.loadScene(SceneAfterRun());
    } else {
        // What the player's touches did earlier in this frame, and the payout of a continue's video.
        auto& events = t.Recording.events;
        if (hud.InPause != paused_) events.push_back({frame, hud.InPause ? Kind::Pause : Kind::Resume});
        if (p.FirstTimeContinue == 1 && !revived_) {
            events.push_back({frame, Kind::Revive});
            revived_ = true;
        }
    }
    paused_ = hud.InPause;
    if (!p.Dead && !hud.InPause) t.Clock += e.deltaTime();
}

void RunTape::NoteHop(eng::Engine& e) {
    auto& t = shared().RunTape;
    if (t.Replaying) return;
    if (eng::GameObject* o = e.find(kTypeName))
        if (auto* tape = o->get<RunTape>()) t.Recording.hops.push_back(tape->Frame());
}

bool RunTape::VideoForContinue(bool adReady) {
    const auto& t = shared().RunTape;
    if (t.Recording.road != RecordedRun::Road::Free) return false;  // a shared road is raced on one life
    if (!t.Replaying) return adReady;
    for (const auto& ev : t.Replay.events)
        if (ev.kind == Kind::Revive) return true;
    return false;
}

std::string_view RunTape::SceneAfterRun() { return shared().RunTape.Replaying ? scene::LeaderBoard : scene::GameOver; }

void RunTape::onDisable() {
    eng::Engine& e = engine();
    if (e.activeScene() != scene::Run) return;
    auto& t = shared().RunTape;
    const int points = shared().HUDManager.Points;
    t.LastScore = points;
    if (t.Replaying) return;
    RecordedRun& rec = t.Recording;
    rec.score = points;
    rec.endFrame = Frame();
    RunBoard::Keep(e.store(), rec);
    BoardClient::Submit(e, rec);
    if (rec.road == RecordedRun::Road::Challenge) RunBoard::ChallengeResult(e.store(), t.ChallengeSlot, points);
}
