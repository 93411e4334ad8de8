#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

class HUDManager;
class oClick;

// The multiplayer screen: the road of the day with today's best, a friend's challenge opened from the
// clipboard, and the challenges received, each raced again by a touch. Before the first run it only says to
// play one. It lays itself out as it opens, as the screen manager lays this screen out.
class MultiplayerScreen : public eng::Behaviour<MultiplayerScreen> {
public:
    static constexpr std::string_view kTypeName = "MultiplayerScreen";
    static constexpr int kRows = 10;

    eng::Ref<HUDManager> TheGameHUDManager;
    eng::Ref<oClick> TheClick;
    eng::ObjectRef PlayFirst;              // the board a new player sees instead of the rest
    eng::ObjectRef DayPlace, FriendPlace;  // each button with the lines under it
    eng::Ref<eng::TextMesh> DayBestTxt;    // "Best today: N", when the save has one
    eng::Ref<eng::TextMesh> MessageTxt;    // why a code was refused
    eng::ObjectRef ListPlace;              // the rows, and the line shown while there are none
    eng::ObjectRef NoChallenges;
    std::array<eng::ObjectRef, kRows> Rows;
    std::array<eng::Ref<eng::TextMesh>, kRows> RowName, RowTheirs, RowMine;

    void start() override;
    void describe(eng::FieldVisitor& v) override;

    // A touch on one of the screen's buttons or rows, from the dispatcher.
    void Touched(eng::GameObject& hit);
    // Opens a pasted link or code: the run is raced, or the screen says why not.
    void OpenCode(std::string_view text);

private:
    void Fill();
    void LayOut(bool landscape);
    void Say(const std::string& line);
    void Go();
};
