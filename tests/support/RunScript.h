#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Script.h"
#include "sim/Session.h"

// Runs scenario lines on a session as a test step: a line that does not parse, or a command or expectation that
// fails, fails the test with the line's place and why.
inline void runScript(sim::Session& session, const std::string& script, const std::string& name = "test") {
    std::vector<sim::Line> lines;
    sim::ParseError err;
    ASSERT_TRUE(sim::parseScript(name, script, lines, err)) << err.where << ": " << err.reason;
    std::string at;
    sim::Outcome out = session.run(lines, &at);
    ASSERT_EQ(out.code, 0) << at << ": " << out.message;
}
