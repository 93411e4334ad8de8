/*
 * Follows the scenario language from its verb table to recorded files. The first tests hold the
 * table and its help together, then check how an object argument splits into name, number and
 * steps, and which lines parseScript refuses. The later ones go the other way: formatLine,
 * scriptLine and SessionRecorder write text, and parsing that text or searching it shows whether
 * it says what was put in. The recorder tests write a file in the test's temporary folder, read it
 * back and remove it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "sim/ObjectPath.h"
#include "sim/Script.h"
#include "sim/Session.h"
#include "sim/SessionRecorder.h"
#include "sim/Verbs.h"

namespace {

TEST(VerbTable, EveryVerbHasOneNameAndTheHandlerOfItsKind) {
    // The kind is part of the key, so a name may stand once as a command and once as a condition,
    // but not twice as the same kind.
    std::set<std::pair<int, std::string>> seen;
    const std::string help = sim::verbHelp();
    for (const sim::Verb& v : sim::verbs()) {
        bool command = v.kind == sim::Verb::Kind::Command;
        EXPECT_TRUE(seen.insert({command, std::string(v.name)}).second) << v.name << " is in the table twice";
        // With the next check this pins exactly one handler for each verb: a command has run and
        // no test, a condition has test and no run.
        EXPECT_EQ(v.run != nullptr, command) << v.name;
        EXPECT_EQ(v.test != nullptr, !command) << v.name;
        EXPECT_LE(v.min, v.max) << v.name;
        EXPECT_FALSE(v.help.empty()) << v.name;
        EXPECT_EQ(v.usage.empty(), v.max == 0)
            << v.name << ": the help shows the arguments of every verb that takes some";
        // The help lists a condition behind "expect", so the two kinds are looked for under
        // different heads: frames as "  frames", text as "  expect text".
        std::string head = std::string(command ? "  " : "  expect ") + std::string(v.name);
        EXPECT_NE(help.find(head), std::string::npos) << v.name << " is missing from the help";
    }
}

struct FormCase {
    const char* text;
    const char* name;  // of the object argument (argument 1 of the line), empty for an @ path
    // 0 when the line gives no number. A written #0 is refused, so the two can't be confused.
    int nth;
    // The Class.Field parts after the object, in order. The first part of an @ path is not among
    // them: @TabelaTrofeus.Car_Breaker/ClassAchievment.Progresso leaves one step.
    std::vector<std::string> steps;
};

class ObjectForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(ObjectForms, ReadTheNameTheNumberAndThePath) {
    const FormCase& c = GetParam();
    std::vector<sim::Line> lines;
    sim::ParseError err;
    ASSERT_TRUE(sim::parseScript("t.sim", c.text, lines, err)) << c.text << " -> " << err.reason;
    const sim::Line& l = lines[0];
    sim::ObjectPath path;
    // An empty string means success, otherwise it is the reason. The quoted flag decides how the
    // text is read: bare Cenarios2/CenariosManager.Estrada1 is a name and a step, while quoted
    // "A#2/B.C" is all name. What follows a closing quote comes in through the tail.
    ASSERT_EQ(sim::parseObjectPath(l.args[1], l.quoted(1), l.tail(1), path), "") << c.text;
    EXPECT_EQ(path.name, c.name) << c.text;
    EXPECT_EQ(path.nth, c.nth) << c.text;
    EXPECT_EQ(path.steps, c.steps) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ObjectForms,
    ::testing::Values(
        FormCase{"touch Pause", "Pause", 0, {}}, FormCase{"touch \"Continue(Clone)\"", "Continue(Clone)", 0, {}},
        FormCase{"touch Coin#2", "Coin", 2, {}}, FormCase{"touch \"Game Over\"#12", "Game Over", 12, {}},
        // A quoted name is exact, whatever it holds.
        FormCase{"touch \"A#2/B.C\"", "A#2/B.C", 0, {}},
        FormCase{"touch \"Menu\"#3/Cls.Field/Other.Ref", "Menu", 3, {"Cls.Field", "Other.Ref"}},
        FormCase{"touch Cenarios2/CenariosManager.Estrada1", "Cenarios2", 0, {"CenariosManager.Estrada1"}},
        FormCase{"touch @TabelaTrofeus.Car_Breaker/ClassAchievment.Progresso", "", 0, {"ClassAchievment.Progresso"}},
        FormCase{"move \"Coin\"#2 1 2 3  # a comment after a blank", "Coin", 2, {}}));

TEST(ObjectForms, TheNumberOfAQuotedNameIsPartOfIt) {
    std::vector<sim::Line> lines;
    sim::ParseError err;
    ASSERT_TRUE(sim::parseScript("t.sim", "move \"Coin\"#2 1 2 3\n", lines, err)) << err.reason;
    // The suffix goes into the tail and not into args, so the arguments behind it keep their
    // places: 1, 2 and 3 are still at 2 to 4.
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"move", "Coin", "1", "2", "3"}));
    EXPECT_EQ(lines[0].tail(1), "#2");
    EXPECT_TRUE(lines[0].quoted(1));
    EXPECT_FALSE(lines[0].quoted(2));
}

struct BadCase {
    const char* text;
    const char* reason;  // the start of it
};

class BadForms : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadForms, AreRefusedBeforeAnythingRuns) {
    std::vector<sim::Line> lines;
    sim::ParseError err;
    ASSERT_FALSE(sim::parseScript("t.sim", GetParam().text, lines, err)) << GetParam().text;
    EXPECT_EQ(err.reason.rfind(GetParam().reason, 0), 0u) << err.reason;
}

// Numbers, steps, argument counts and values are all checked while parsing. #99999999999 is too
// large for a 32-bit int and is refused, not wrapped. Arguments are counted after the condition's
// name, so "expect not quit now" has one, not three.
INSTANTIATE_TEST_SUITE_P(Lines, BadForms,
                         ::testing::Values(BadCase{"touch Coin#0", "'#0' is not an object number"},
                                           BadCase{"touch Coin#", "'#' is not an object number"},
                                           BadCase{"touch \"Coin\"#-1", "'#-1' is not an object number"},
                                           BadCase{"touch Coin#99999999999", "'#99999999999' is not an object number"},
                                           BadCase{"touch Coin#2x", "'#2x' is not an object number"},
                                           BadCase{"touch Coin/Field", "a step after the first needs Class.Field"},
                                           BadCase{"touch /Cls.Field", "'/Cls.Field' names no object"},
                                           BadCase{"expect text X \"a\"#2", "only an object takes #N"},
                                           BadCase{"store string \"K\"/x V", "only an object takes #N"},
                                           BadCase{"expect not quit now", "expect not quit takes 0 arguments, got 1"},
                                           BadCase{"expect not not quit", "'not' is not an expectation"},
                                           BadCase{"expect not launch", "'launch' is not an expectation"},
                                           BadCase{"until not max 3", "until not needs a condition"},
                                           BadCase{"expect enabled PLAYER PlayerScript maybe", "unknown value 'maybe'"},
                                           BadCase{"expect localpos PLAYER 1", "expect localpos takes 3 to 5"},
                                           BadCase{"instantiate", "instantiate takes 1 to 4"},
                                           BadCase{"instantiate T 1 x 3", "'x' is not a number"}));

// A line of more arguments than the object mask has bits: every one of them is still checked, and none past
// the mask is taken for an object.
TEST(LongLines, EveryArgumentIsCheckedPastTheObjectMask) {
    std::string line = "rng";
    // Kept without a line end, so the second parse can add one more argument to the same line.
    for (int i = 0; i < 40; ++i) line += " 1";
    std::vector<sim::Line> lines;
    sim::ParseError err;
    EXPECT_TRUE(sim::parseScript("t.sim", line + "\n", lines, err)) << err.reason;
    lines.clear();
    // The forty-first argument is the bad one: a quoted text with a tail, where rng takes no
    // object.
    ASSERT_FALSE(sim::parseScript("t.sim", line + " \"1\"#2\n", lines, err));
    EXPECT_EQ(err.reason.rfind("only an object takes #N", 0), 0u) << err.reason;
}

// Whatever the recorder writes must read back as the same arguments.
TEST(FormatLine, ReadsBackToTheSameArguments) {
    // Values that would read differently if written bare: a blank would split them, an empty one
    // would vanish, a leading # would start a comment, and A#B would be a name with a bad number.
    const std::vector<std::vector<std::string>> cases{
        {"store", "string", "Key with blanks", "a \"quoted\" \\ value\non two lines"},
        {"store", "string", "K", ""},
        {"store", "string", "K", "#not a comment"},
        {"down", "-3.5", "2"},
        {"touch", "A#B"},
    };
    for (const auto& args : cases) {
        std::vector<sim::Line> lines;
        sim::ParseError err;
        std::string text = sim::formatLine(args);
        ASSERT_TRUE(sim::parseScript("t.sim", text, lines, err)) << text << " -> " << err.reason;
        // The first case holds a line break, which has to be written as an escape; written as it
        // is, it would end the script line inside the quotes.
        ASSERT_EQ(lines.size(), 1u) << text;
        EXPECT_EQ(lines[0].args, args) << text;
    }
}

TEST(ScriptLine, RefusesWhatTheRunnerWouldRefuse) {
    // scriptLine gives the text of a command, or an empty string when it refuses. It looks at
    // ranges as well as at form: -1 is an integer and 0 a number, yet frames and dt don't take
    // them.
    EXPECT_EQ(sim::scriptLine("frames", {"3"}), "frames 3");
    EXPECT_EQ(sim::scriptLine("down", {"1.5", "-2"}), "down 1.5 -2");
    EXPECT_EQ(sim::scriptLine("frames", {"-1"}), "");
    EXPECT_EQ(sim::scriptLine("dt", {"0"}), "");
    EXPECT_EQ(sim::scriptLine("hop", {}), "");
    EXPECT_EQ(sim::scriptLine("pos", {"X", "1", "2"}), "") << "a condition is no command";
}

// A long idle window session is written as lines the runner takes, and replays frame for frame.
TEST(SessionRecorder, WritesLinesTheRunnerReplays) {
    std::string path = ::testing::TempDir() + "recorded_session.sim";
    sim::Session window("", "", false);
    {
        // The recorder is finished and destroyed before the file is opened for reading, so nothing
        // it wrote can still be waiting in its buffers.
        sim::SessionRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(path, &error)) << error;
        recorder.start(7, {2026, 5, 1, 9, 30, 0}, eng::Orientation::LandscapeLeft, true, false);
        for (int i = 0; i < 2500000; ++i) recorder.frame(window.engine(), 1.0f / 60, false, false);
        recorder.frame(window.engine(), 0.05f, false, false);
        recorder.frame(window.engine(), 0, false, false);  // a window frame too short to measure
        recorder.finish();
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<sim::Line> lines;
    sim::ParseError err;
    // This is also the check on each written line: one value out of its verb's range would make
    // the whole parse fail.
    ASSERT_TRUE(sim::parseScript(path, text.str(), lines, err)) << err.where << ": " << err.reason << "\n"
                                                                << text.str();
    // Summed over every frames line, so it doesn't matter how the recorder splits a long run:
    // 2500000 even frames, one of 0.05 and one of 0 make 2500002.
    long frames = 0;
    for (auto& l : lines)
        if (l.args[0] == "frames") frames += std::stol(l.args[1]);
    EXPECT_EQ(frames, 2500002);
    EXPECT_NE(text.str().find("clock 2026-05-01 09:30:00\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("ads rewarded nofill\n"), std::string::npos) << text.str();
    // A frame of another length needs a dt line before it. The one of length 0 is written as
    // 0.000001, because "dt 0" is a line the parser's side refuses, as the scriptLine test shows.
    EXPECT_NE(text.str().find("dt 0.05\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("dt 0.000001\n"), std::string::npos) << text.str();
    std::remove(path.c_str());
}

// An arrow held over several frames is one keydown and one keyup, each standing for its frame.
TEST(SessionRecorder, WritesAHeldArrowAsItsPressAndItsRelease) {
    std::string path = ::testing::TempDir() + "recorded_keys.sim";
    sim::Session window("", "", false);
    // The keys are set on the window's platform, while the recorder is handed only the engine and
    // has to see them through it.
    auto& input = window.platform().input;
    {
        sim::SessionRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(path, &error)) << error;
        recorder.start(7, {2026, 5, 1, 9, 30, 0}, eng::Orientation::LandscapeLeft, true, true);
        // The recorder must look before endFrame closes the input's frame, so a press or release
        // made just ahead of the call is counted in that frame.
        auto frame = [&] {
            recorder.frame(window.engine(), 1.0f / 60, false, false);
            input.endFrame();
        };
        input.holdKey(eng::Key::Left);
        for (int i = 0; i < 3; ++i) frame();
        input.releaseKey(eng::Key::Left);
        frame();
        recorder.finish();
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Four frames were recorded, three held and one after the release. The keydown stands for the
    // first, "frames 2" for the next two and the keyup for the last; "frames 3" here would replay
    // one frame too many.
    EXPECT_NE(text.str().find("keydown left\nframes 2\nkeyup left\n"), std::string::npos) << text.str();
    std::remove(path.c_str());
}

}  // namespace
