#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"
#include "state/RunCode.h"

// One row of the leaderboard: one of the device's best runs on its strip of road, with its rank, score, the
// character that played it, the day it was played and the road it was played on. A row without a run is hidden.
class LinhasPlovrin : public eng::Behaviour<LinhasPlovrin> {
public:
    static constexpr std::string_view kTypeName = "LinhasPlovrin";
    eng::Ref<eng::SpriteRenderer> CenaDoTescu;  // the row's strip
    eng::ObjectRef avatar;
    eng::Ref<eng::TextMesh> Posicao, Pontos, Data, Estrada;
    eng::Ref<eng::TextMesh> Aviso;  // over the date and the road while the row says it cannot be replayed
    bool TemCorrida = false;
    RecordedRun Corrida;

    void awake() override {}
    // Shows `run` as the row of rank `rank` (1 the best).
    void Show(int rank, const RecordedRun& run);
    // Hides the row and forgets its run.
    void Disable();
    // Says for `seconds` that the row's run cannot be replayed.
    void Refuse(float seconds);
    void EndNotice();
    void describe(eng::FieldVisitor& v) override;
};

// "2 Jan": the day of a run (days since 1970-01-01) as a row shows it.
std::string ShortDate(int32_t day);
// "Day", "Challenge", or nothing for a run on a road of its own.
std::string_view RoadMark(RecordedRun::Road road);
// The picture of a character on the board: its first frame walking down, the plain sheep's for a name the
// catalogue does not know.
std::string AvatarSprite(std::string_view character);
