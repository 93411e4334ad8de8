// The scene check: every scene, templates included, is wired and names only what exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneCheck.h"
#include "sim/Session.h"
#include "state/SceneNames.h"

namespace {

std::vector<std::string> problemsOfEveryScene(bool art, bool returning = false) {
    sim::Session session("", "", art);
    std::vector<std::string> out;
    if (returning) {
        // The run's tutorial is gone for a returning player, and what went with it is no wiring fault.
        sim::Line line;
        line.args = {"store", "int", "baby_steps", "1"};
        EXPECT_EQ(session.runLine(line).code, 0);
    }
    for (std::string_view scene : scene::All) {
        sim::Line line;
        line.args = {"scene", std::string(scene)};
        EXPECT_EQ(session.runLine(line).code, 0) << scene;
        // What the creation steps find by name is wired by then.
        for (int i = 0; i < 3; ++i) session.frame();
        for (const std::string& p : eng::checkScene(session.engine())) out.push_back(std::string(scene) + ": " + p);
    }
    return out;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST(SceneCheck, EverySceneIsWiredAndNamesOnlyWhatTheArtMade) {
    const auto problems = problemsOfEveryScene(true);
    EXPECT_TRUE(problems.empty()) << problems.size() << " broken:" << listed(problems);
}

TEST(SceneCheck, EverySceneIsWiredForAReturningPlayer) {
    const auto problems = problemsOfEveryScene(true, true);
    EXPECT_TRUE(problems.empty()) << problems.size() << " broken:" << listed(problems);
}

TEST(SceneCheck, EverySceneIsWiredWithoutArtToo) {
    const auto problems = problemsOfEveryScene(false);
    EXPECT_TRUE(problems.empty()) << problems.size() << " broken:" << listed(problems);
}

}  // namespace
