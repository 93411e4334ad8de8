/*
 * Spreads the best runs over the rows and sets up the replay of one. Fill hands each row its own
 * copy of a run, and Replay reads that copy, not the save. Replay only writes the shared tape;
 * loading the scene is left to its caller.
 */
#include "LeaderBoardScriptPlovrin.h"

#include "engine/Engine.h"
#include "shell/LinhasPlovrin.h"
#include "state/RunBoard.h"
#include "state/SharedVariables.h"

void LeaderBoardScriptPlovrin::describe(eng::FieldVisitor& v) {
    eng::describeRefs(v, "Linhas", Linhas);
    v.ref("Vazio", Vazio);
    v.op("Fill", [this] { Fill(); });
}

void LeaderBoardScriptPlovrin::start() { Fill(); }

void LeaderBoardScriptPlovrin::Fill() {
    const std::vector<RecordedRun> runs = RunBoard::BestRuns(engine().store());
    for (size_t i = 0; i < std::size(Linhas); ++i) {
        eng::GameObject* o = Linhas[i].get();
        LinhasPlovrin* row = o ? o->get<LinhasPlovrin>() : nullptr;
        if (!row) continue;
        // Runs come best first, so index 0 is rank 1; with 3 runs, rows 4 to 10 are disabled.
        if (i < runs.size()) row->Show(static_cast<int>(i) + 1, runs[i]);
        else row->Disable();
    }
    if (auto* empty = Vazio.get()) empty->setActive(runs.empty());
}

bool LeaderBoardScriptPlovrin::Replay(LinhasPlovrin& row) {
    if (!row.TemCorrida) return false;
    if (row.Corrida.unseeded) {
        row.Refuse(kNoticeSeconds);
        return false;
    }
    auto& tape = shared().RunTape;
    tape.Replaying = true;
    tape.Replay = row.Corrida;
    return true;
}
