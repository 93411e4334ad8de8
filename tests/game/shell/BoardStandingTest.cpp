// The leaderboard's lines from the online board.
#include <gtest/gtest.h>

#include "shell/BoardStanding.h"

namespace {

// The last digit picks the ending unless the last two are 11, 12 or 13: 21 gives "21st", but 111
// gives "111th" and 1011 "1011th".
TEST(BoardStanding, EnglishOrdinals) {
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"},   {14, "14th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {1001, "1001st"}, {1011, "1011th"},
    };
    for (const auto& [n, want] : cases) EXPECT_EQ(BoardStanding::Ordinal(n), want) << n;
}

// The 20820 does not appear in the text, and neither does a friend's second number. A standing of
// 0 of 0 gives no line, and an empty name reads "A friend".
TEST(BoardStanding, TodayAndFriendsTexts) {
    EXPECT_EQ(BoardStanding::TodayText({20820, 12, 340}, false), "Today: 12th of 340");
    EXPECT_EQ(BoardStanding::TodayText({20820, 12, 340}, true), "Today: 12th of 340 (earlier)");
    EXPECT_EQ(BoardStanding::TodayText({20820, 0, 0}, false), "");
    EXPECT_EQ(BoardStanding::FriendText({1, 5, "Ana", 40}), "1st  Ana  40");
    EXPECT_EQ(BoardStanding::FriendText({22, 6, "", 30}), "22nd  A friend  30");
}

}  // namespace
