#pragma once
#include <string>
#include <vector>

namespace sim {

// One command line of a scenario script.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> args;  // args[0] is the command
    std::string where() const { return file + ":" + std::to_string(number); }
};

struct ParseError {
    std::string where;
    std::string reason;
};

// Splits a script into command lines: '#' starts a comment outside quotes, blank lines are skipped,
// arguments split on blanks, a double-quoted argument may hold blanks, \" \\ and \n.
bool parseScript(const std::string& file, const std::string& text, std::vector<Line>& out, ParseError& err);

// Checks a line's command and the shape of its arguments before anything runs; empty when it is fine.
std::string checkLine(const Line& line);

}  // namespace sim
