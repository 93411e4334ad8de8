#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "state/RunCode.h"

namespace eng {
class Store;
}

// The run's tape. It records what the player did that changed the run (the frames at which hops began, a
// pause and its end, a continue paid by a video), and in a replay it plays those back, each in its frame and
// at its place in the frame: it sits right after the touch dispatcher and before the player, where a touch's
// effects land. It also gives the run its road seed and keeps the shared road's clock.
class RunTape : public eng::Behaviour<RunTape> {
public:
    static constexpr std::string_view kTypeName = "RunTape";

    void start() override;
    void update() override;
    void onDisable() override;
    void describe(eng::FieldVisitor& v) override;

    // The frame of the run now, counted from its first frame.
    uint32_t Frame() const;
    // A hop began in this frame.
    static void NoteHop(eng::Engine& e);
    // Whether a continue's video is to be offered: in a replay, exactly when the run was revived by one.
    static bool VideoForContinue(bool adReady);
    // Where the run goes when it ends: a replay goes back to the board it was started from.
    static std::string_view SceneAfterRun();
    // As a scene is about to be built: a replay's run plays on a save made for it; any other scene gets the
    // player's save back.
    static void BeginScene(eng::Engine& e, std::string_view scene);
    // The save a replay plays on: what a run reads of the save, as it was when the run was played.
    static void PrepareReplayStore(eng::Store& store, const RecordedRun& run);

private:
    uint64_t startFrame_ = 0;
    size_t nextHop_ = 0, nextEvent_ = 0;
    bool paused_ = false, revived_ = false;
};
