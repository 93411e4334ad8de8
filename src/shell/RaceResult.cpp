/*
 * Words the result of a race from the shared tape and writes it to both labels. start passes the
 * last score to Said, which chooses by the kind of road recorded.
 */
#include "shell/RaceResult.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/ChallengeOpener.h"
#include "state/RunBoard.h"
#include "state/SharedVariables.h"

void RaceResult::describe(eng::FieldVisitor& v) {
    v.ref("Line", Line);
    v.ref("Line1", Line1);
}

std::string RaceResult::Said(int score) {
    const auto& t = shared().RunTape;
    if (score < 0) return {};
    switch (t.Recording.road) {
        case RecordedRun::Road::Free: return {};
        case RecordedRun::Road::Day: {
            // The day comes from the recording, not the clock, so a run that ends after midnight
            // is compared on its own road.
            auto best = RunBoard::DayBest(engine().store(), t.Recording.day);
            // The larger of the two, so the line holds even when the save has no best for that
            // day.
            return "Best today: " + std::to_string(std::max(score, best ? best->score : 0));
        }
        case RecordedRun::Road::Challenge: break;
    }
    const std::string name = ChallengeOpener::Name(t.Raced);
    // Against 100, a score of 120 wins by 20, 90 loses by 10, and 100 is a draw.
    const int by = score - t.Raced.score;
    if (by > 0) return "You beat " + (name.empty() ? "your friend" : name) + " by " + std::to_string(by) + "!";
    if (by < 0) return (name.empty() ? "Your friend" : name) + " wins by " + std::to_string(-by);
    return "A draw with " + (name.empty() ? "your friend" : name);
}

void RaceResult::start() {
    const std::string said = Said(shared().RunTape.LastScore);
    for (eng::TextMesh* t : {Line.get(), Line1.get()})
        if (t) t->text = said;
}
