#pragma once
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

class LinhasPlovrin;

// The leaderboard: fills its rows with the device's ten best runs as the screen opens, says how to fill the
// board while it is empty, and starts the replay of a row that is touched.
class LeaderBoardScriptPlovrin : public eng::Behaviour<LeaderBoardScriptPlovrin> {
public:
    static constexpr std::string_view kTypeName = "LeaderBoardScriptPlovrin";
    static constexpr float kNoticeSeconds = 2.5f;

    eng::ObjectRef Linhas[10];
    eng::ObjectRef Vazio;  // the board shown while there is no run, with its words

    void start() override;
    void describe(eng::FieldVisitor& v) override;

    // Reads the best runs from the save into the rows.
    void Fill();
    // A touch on a row: its run is set to be replayed (true: the run scene is to be loaded), or the row says
    // why it cannot be.
    bool Replay(LinhasPlovrin& row);
};
