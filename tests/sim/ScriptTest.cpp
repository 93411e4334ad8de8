/*
 * Checks how sim::parseScript splits text into lines of arguments, and what it reports when it
 * refuses. One table drives a parameterized test: a good row is compared with the arguments of its
 * first parsed line, a bad row with the start of the reason left in ParseError. A separate test
 * checks the place that goes with the reason. No session is made and no command runs here.
 */
#include <gtest/gtest.h>

#include "sim/Script.h"

namespace {
struct Case {
    const char* text;
    bool ok;
    std::vector<std::string> args;  // of the first line when ok; the reason's start otherwise
};
}  // namespace

class ScriptParse : public ::testing::TestWithParam<Case> {};

TEST_P(ScriptParse, SplitsAndChecksLines) {
    const Case& c = GetParam();
    std::vector<sim::Line> lines;
    sim::ParseError err;
    bool ok = sim::parseScript("t.sim", c.text, lines, err);
    ASSERT_EQ(ok, c.ok) << c.text << " -> " << err.reason;
    if (ok) {
        // Stops the test on an empty result, since lines[0] is read next.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].args, c.args) << c.text;
    } else {
        // rfind from position 0 can match only at the start, so 0 means the reason begins with the
        // row's text. A row can leave out the end of a long message.
        EXPECT_EQ(err.reason.rfind(c.args[0], 0), 0u) << err.reason;
    }
}

// Blank and comment lines give no sim::Line: in the row with "# only a comment", lines[0] is the
// "frames 3" of the fourth line, without its carriage return.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParse,
    ::testing::Values(
        Case{"expect text Score \"3\"  # trailing comment", true, {"expect", "text", "Score", "3"}},
        Case{"touch \"Continue(Clone)\"", true, {"touch", "Continue(Clone)"}},
        Case{"store string K \"a \\\"b\\\" \\\\ c\\nd\"", true, {"store", "string", "K", "a \"b\" \\ c\nd"}},
        Case{"\n# only a comment\n\n   frames 3\r\n", true, {"frames", "3"}},
        Case{"store int \"Where's Sheep\" 1", true, {"store", "int", "Where's Sheep", "1"}},
        Case{"until var PlayerScript.Dead false max 5",
             true,
             {"until", "var", "PlayerScript.Dead", "false", "max", "5"}},
        Case{"expect pos PLAYER -4 0 -1 0.01", true, {"expect", "pos", "PLAYER", "-4", "0", "-1", "0.01"}},
        Case{"expect text \"a\"b", false, {"a quoted argument must be followed"}},
        Case{"frames 1.5", false, {"'1.5' is not an integer"}}, Case{"frames", false, {"frames takes 1 argument"}},
        Case{"orientation sideways", false, {"unknown orientation"}},
        Case{"expect colour X 1 2 3 4", false, {"unknown condition"}},
        Case{"expect color X 1 2 3", false, {"expect color takes 5"}},
        Case{"until scene gameover max soon", false, {"'soon' is not a number"}},
        Case{"ads rewarded maybe", false, {"unknown fill"}},
        Case{"expect store int Score 1.5", false, {"'1.5' is not an integer"}},
        Case{"store text K V", false, {"unknown kind"}}, Case{"expect text X \"a\\q\"", false, {"unknown escape"}},
        Case{"include week.body", false, {"include needs a script read from a file"}}));

TEST(ScriptParse, ErrorsNameTheirLine) {
    std::vector<sim::Line> lines;
    sim::ParseError err;
    // Skipped lines still count for the place: launch is 1, the blank 2, the comment 3, so the
    // unknown verb is on 4.
    EXPECT_FALSE(sim::parseScript("dir/x.sim", "launch\n\n# c\nfly away\n", lines, err));
    EXPECT_EQ(err.where, "dir/x.sim:4");
}
