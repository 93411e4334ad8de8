// The multiplayer screen: the road of the day, a friend's challenge pasted in, and the challenges received.
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/Collider.h"
#include "shell/HUDManager.h"
#include "shell/MultiplayerScreen.h"
#include "shell/oClick.h"
#include "state/SharedVariables.h"

namespace {
constexpr eng::Color kPale{255, 240, 200, 255};

// Position and size are in the parent's space, so the text moves, scales and hides with its
// parent. The mesh belongs to the new object; callers only keep a pointer to it.
eng::TextMesh& words(eng::Engine& e, std::string name, std::string say, eng::Vec3 at, float size, float width,
                     eng::GameObject* parent) {
    eng::TextMesh& t = *kit::text(e, std::move(name), std::move(say), at, size, parent).get<eng::TextMesh>();
    t.maxWidth = width;
    return t;
}

// A wide button: the plain board drawn long and low, its words beside it rather than under its scale.
constexpr float kButtonW = 5.2f, kButtonH = 1.2f;
eng::GameObject& wideButton(eng::Engine& e, const char* name, const char* say, eng::GameObject& place) {
    // The 4 by 3 touch box shrinks and stretches with the board: 4 * 1.3 = 5.2 wide and 3 * 0.4 =
    // 1.2 high, so touch and look stay the same size.
    eng::GameObject& b = kit::button(e, name, "Board", {0, 0, -0.1f}, kit::kMenuLayer, {4, 3}, &place);
    b.setLocalScale({kButtonW / 4, kButtonH / 3, 1});
    words(e, std::string(name) + "Txt", say, {0, 0, -0.2f}, 0.5f, kButtonW - 0.6f, &place);
    return b;
}

// A received challenge: the friend's name on the left, their score and mine on the right.
constexpr float kRowW = 8, kRowH = 0.72f, kRowStep = 0.8f;
}  // namespace

void buildMultiplayer(eng::Engine& e) {
    kit::MenuScene s = kit::menuScene(e);
    s.hud->TituloTxt = &kit::title(e, "Multiplayer", {0, 4.2f, -1});

    eng::GameObject& holder = e.create("MultiplayerScreen");
    auto& screen = holder.add<MultiplayerScreen>();
    screen.TheGameHUDManager = s.hud;
    screen.TheClick = s.click;

    eng::GameObject& first = kit::sprite(e, "PlayFirst", "Board", {0, 0, -1});
    words(e, "PlayFirstTxt", "Play a run first!", {0, 0, -0.1f}, 0.5f, 3.5f, &first);
    screen.PlayFirst = &first;

    // This place, FriendPlace and ListPlace are all made at (0, 0, -1) and overlap until they are
    // moved. Their buttons and texts are children, so moving or hiding a place takes its contents
    // along.
    eng::GameObject& day = e.create("DayPlace");
    day.setPosition({0, 0, -1});
    wideButton(e, "RoadOfTheDay", "Road of the day", day);
    screen.DayBestTxt = &words(e, "DayBestTxt", "", {0, -0.95f, -0.1f}, 0.4f, kButtonW, &day);
    screen.DayPlace = &day;

    eng::GameObject& friendly = e.create("FriendPlace");
    friendly.setPosition({0, 0, -1});
    wideButton(e, "ChallengeAFriend", "Challenge a friend", friendly);
    words(e, "FriendHint", "Copy a friend's link, then touch here", {0, -0.95f, -0.1f}, 0.32f, kButtonW, &friendly);
    eng::TextMesh& message = words(e, "MessageTxt", "", {0, -1.85f, -0.1f}, 0.34f, kButtonW + 1, &friendly);
    message.color = kPale;
    screen.MessageTxt = &message;
    screen.FriendPlace = &friendly;

    eng::GameObject& list = e.create("ListPlace");
    list.setPosition({0, 0, -1});
    // At -1.5 this falls inside the third row, which spans -1.24 to -1.96, so it is readable only
    // while the rows are hidden.
    eng::GameObject& none = kit::text(e, "NoChallenges", "No challenges yet", {0, -1.5f, -0.1f}, 0.45f, &list);
    none.get<eng::TextMesh>()->maxWidth = kRowW;
    screen.NoChallenges = &none;
    screen.ListPlace = &list;
    for (int i = 0; i < MultiplayerScreen::kRows; ++i) {
        eng::GameObject& row = e.create("ChallengeRow", &list);
        // Rows go down from the list's origin: row 0 at 0, row 3 at -2.4. A step of 0.8 against a
        // height of 0.72 leaves a 0.08 gap, so neighbouring touch boxes never overlap.
        row.setLocalPosition({0, -kRowStep * i, -0.1f});
        row.setLayer(kit::kMenuLayer);
        row.add<eng::BoxCollider>(eng::Vec2{kRowW, kRowH});
        // The plate is drawn 1.2 high; the rows are lower, so that ten of them fit.
        kit::sprite(e, "ChallengePlate", "TrophyRow", {0, 0, 0}, eng::View::Hud, &row)
            .setLocalScale({1, kRowH / 1.2f, 1});
        eng::TextMesh& name = words(e, "RowName", "", {-kRowW / 2 + 0.3f, 0, -0.1f}, 0.36f, 3.3f, &row);
        // Anchored left, the name starts at -3.7 and may run 3.3 to -0.4, short of the friend's
        // score, which begins near 0.05.
        name.anchor = eng::TextAnchor::Left;
        screen.RowName[i] = &name;
        screen.RowTheirs[i] = &words(e, "RowTheirs", "", {0.95f, 0, -0.1f}, 0.34f, 1.8f, &row);
        eng::TextMesh& mine = words(e, "RowMine", "", {2.9f, 0, -0.1f}, 0.34f, 1.7f, &row);
        mine.color = kPale;
        screen.RowMine[i] = &mine;
        // The same index must hold one row's object and its three texts, since the screen gets
        // them as parallel arrays.
        screen.Rows[i] = &row;
    }
}

// Only stores the code, replacing any earlier one; it neither checks it nor opens a scene.
void challengeAtLaunch(std::string code) { shared().RunTape.ChallengeCode = std::move(code); }
