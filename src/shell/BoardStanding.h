#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "state/BoardSave.h"

// The leaderboard's word from the online board: "Today: 12th of 340", and friends' best runs of the day
// (the players whose challenges the save keeps). It asks the board as the screen opens and shows what the
// save kept meanwhile, marked "(earlier)" until the board answers this visit. Nothing shows without a board,
// or before it has ever answered; a standing of another day is not today's and shows nothing either.
class BoardStanding : public eng::Behaviour<BoardStanding> {
public:
    static constexpr std::string_view kTypeName = "BoardStanding";
    // Friends' rows shown in each layout: portrait has room under the runs for three.
    static constexpr size_t kLandscapeFriends = 8, kPortraitFriends = 3;

    eng::ObjectRef Today;                          // a text
    eng::ObjectRef Friends;                        // a text: the friends' heading
    eng::ObjectRef FriendRows[kLandscapeFriends];  // a text each: rank, name and score of one friend
    eng::ObjectRef Layout;                        // the panel's LayoutSwitch, whose layout decides how many friends fit
    float LandscapeWidth = 0, PortraitWidth = 0;  // widest a line may be in each layout

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // English ordinals: 1st 2nd 3rd 4th 11th 12th 13th 21st 111th.
    static std::string Ordinal(int n);
    // `narrow`: the mark of an earlier standing goes on a line of its own.
    static std::string TodayText(const BoardSave::Standing& s, bool earlier, bool narrow = false);
    static std::string FriendText(const BoardSave::Row& row);

private:
    void Show();
    int shownAnswers_ = -1;
    bool shownLandscape_ = true;
};
