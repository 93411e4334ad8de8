/*
 * Shows the shared roads and starts a race on one of them. start lays the screen out, then stops
 * at the PlayFirst board if no run has been made; otherwise it fills the list and opens a waiting
 * code. Touches arrive at Touched, which picks the day's road, a pasted code or a listed
 * challenge. Each path sets up the race through ChallengeOpener before Go loads the run scene, and
 * a refused code ends in Say instead.
 */
#include "shell/MultiplayerScreen.h"

#include <utility>

#include "engine/Engine.h"
#include "shell/ChallengeOpener.h"
#include "shell/HUDManager.h"
#include "shell/oClick.h"
#include "state/RunBoard.h"
#include "state/SaveKeys.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace {
struct Place {
    float x, y;
};
struct Layout {
    Place day, friendly, list;
};
// Landscape: the buttons on the left, the list on the right. Portrait: the buttons above the list.
constexpr Layout kLandscape{{-4.6f, 2.2f}, {-4.6f, -0.3f}, {4.4f, 2.8f}};
constexpr Layout kPortrait{{0, 4.8f}, {0, 2.5f}, {0, -0.9f}};

// A sentence broken at blanks into lines of about `width` characters: the message line has room for two.
std::string wrapped(const std::string& s, size_t width) {
    // A word is never cut: one longer than the width gets a line to itself.
    std::string out, line;
    size_t from = 0;
    while (from < s.size()) {
        size_t to = s.find(' ', from);
        if (to == std::string::npos) to = s.size();
        const std::string word = s.substr(from, to - from);
        // The 1 is the blank between them: at width 30, a line of 25 takes a word of 4 (30) but
        // not one of 5 (31).
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // After the last word this passes the end of the text, which ends the loop.
        from = to + 1;
    }
    return out + line;
}
constexpr size_t kMessageWidth = 30;
}  // namespace

void MultiplayerScreen::describe(eng::FieldVisitor& v) {
    v.ref("TheGameHUDManager", TheGameHUDManager);
    v.ref("TheClick", TheClick);
    v.ref("PlayFirst", PlayFirst);
    v.ref("DayPlace", DayPlace);
    v.ref("FriendPlace", FriendPlace);
    v.ref("DayBestTxt", DayBestTxt);
    v.ref("MessageTxt", MessageTxt);
    v.ref("ListPlace", ListPlace);
    v.ref("NoChallenges", NoChallenges);
    eng::describeRefs(v, "Rows", Rows);
    eng::describeRefs(v, "RowName", RowName);
    eng::describeRefs(v, "RowTheirs", RowTheirs);
    eng::describeRefs(v, "RowMine", RowMine);
}

void MultiplayerScreen::start() {
    eng::Engine& e = engine();
    const HUDManager* hud = TheGameHUDManager.get();
    // Without a screen manager the device's own orientation decides.
    LayOut(hud ? hud->InLandscapeMode : e.screen().orientation() != eng::Orientation::Portrait);
    // Shared roads have no tutorial: they wait for a player who has made a run of their own.
    const bool played = keys::baby_steps.get(e.store()) == 1;
    for (eng::ObjectRef* part : {&DayPlace, &FriendPlace, &ListPlace})
        if (auto* o = part->get()) o->setActive(played);
    if (auto* board = PlayFirst.get()) board->setActive(!played);
    // Returns before the code is taken, so a challenge stays waiting for a player who has not made
    // a run.
    if (!played) return;
    Fill();
    // A challenge the game was started with is opened here, once.
    if (std::string code = std::exchange(shared().RunTape.ChallengeCode, {}); !code.empty()) OpenCode(code);
}

void MultiplayerScreen::LayOut(bool landscape) {
    const Layout& l = landscape ? kLandscape : kPortrait;
    auto put = [](eng::ObjectRef& o, Place p) {
        // Only x and y change; z keeps the object's depth.
        if (auto* obj = o.get()) obj->setPosition({p.x, p.y, obj->position().z});
    };
    put(DayPlace, l.day);
    put(FriendPlace, l.friendly);
    put(ListPlace, l.list);
}

void MultiplayerScreen::Fill() {
    eng::Store& store = engine().store();
    if (auto* best = DayBestTxt.get()) {
        auto run = RunBoard::DayBest(store, ChallengeOpener::Today(engine()));
        best->text = run ? "Best today: " + std::to_string(run->score) : "";
    }
    const std::vector<RunBoard::Challenge> got = RunBoard::Challenges(store);
    if (auto* none = NoChallenges.get()) none->setActive(got.empty());
    // Challenges beyond the last row are not shown, and rows without a challenge are hidden.
    for (size_t i = 0; i < Rows.size(); ++i) {
        eng::GameObject* row = Rows[i].get();
        if (!row) continue;
        row->setActive(i < got.size());
        if (i >= got.size()) continue;
        const RunBoard::Challenge& c = got[i];
        const std::string name = ChallengeOpener::Name(c.theirs);
        if (auto* t = RowName[i].get()) t->text = name.empty() ? "A friend" : name;
        if (auto* t = RowTheirs[i].get()) t->text = "Scored " + std::to_string(c.theirs.score);
        // A negative best means the challenge has not been raced; 0 is a real score.
        if (auto* t = RowMine[i].get()) t->text = c.best < 0 ? "Not played" : "You: " + std::to_string(c.best);
    }
}

void MultiplayerScreen::Say(const std::string& line) {
    if (auto* t = MessageTxt.get()) t->text = wrapped(line, kMessageWidth);
}

void MultiplayerScreen::Go() {
    if (auto* click = TheClick.get()) click->LoadWithLoadingScreen(scene::Run);
    else engine().loadScene(scene::Run);
}

void MultiplayerScreen::OpenCode(std::string_view text) {
    // Open answers with the reason for a refusal, and an empty answer means the race is set up.
    if (std::string refused = ChallengeOpener::Open(engine().store(), text); !refused.empty()) {
        Say(refused);
        return;
    }
    // Clears the refusal of an earlier code.
    Say("");
    Go();
}

void MultiplayerScreen::Touched(eng::GameObject& hit) {
    eng::Engine& e = engine();
    // Once a scene load is pending, a second touch must not change the race that was set up.
    if (e.sceneLoadPending()) return;
    const std::string& name = hit.name();
    // The buttons are told apart by object name, so these strings must match the names in the
    // scene.
    if (name == "RoadOfTheDay") {
        ChallengeOpener::RaceDay(e.store(), ChallengeOpener::Today(e));
        Go();
    } else if (name == "ChallengeAFriend") {
        OpenCode(e.device().pasteText());
    } else {
        // Read again in the order Fill used, so row i stands for got[i]; the match holds while the
        // list is unchanged since Fill.
        const std::vector<RunBoard::Challenge> got = RunBoard::Challenges(e.store());
        for (size_t i = 0; i < Rows.size() && i < got.size(); ++i)
            if (Rows[i].get() == &hit) {
                // The same run again keeps its slot, so this only finds where it is kept.
                ChallengeOpener::Race(got[i].theirs, RunBoard::AddChallenge(e.store(), got[i].theirs));
                Go();
            }
    }
}
