#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sim {

// How one argument was written, where that matters: quoted or not, and what stood directly after its closing
// quote (an object's number and path, as in "Coin"#2/CoinScript.Owner).
struct ArgForm {
    bool quoted = false;
    std::string tail;
};

// One command line of a scenario script.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> args;  // args[0] is the command
    std::vector<ArgForm> forms;     // one per argument when any was quoted; empty for lines built by hand
    std::string where() const { return file + ":" + std::to_string(number); }
    bool quoted(size_t i) const { return i < forms.size() && forms[i].quoted; }
    const std::string& tail(size_t i) const {
        static const std::string none;
        return i < forms.size() ? forms[i].tail : none;
    }
};

struct ParseError {
    std::string where;
    std::string reason;
};

// Splits a script into command lines: '#' starts a comment outside quotes, blank lines are skipped,
// arguments split on blanks, a double-quoted argument may hold blanks, \" \\ and \n; directly after its
// closing quote it may go on with '#' or '/' (an object's number and path). An include line is refused: there
// is no file to read it from.
bool parseScript(const std::string& file, const std::string& text, std::vector<Line>& out, ParseError& err);

// Reads an included script into text; false with the reason when it cannot.
using ReadScript = std::function<bool(const std::string& path, std::string& text, std::string& why)>;

// How deep includes may nest: deeper is a script that runs away, not one written by hand.
constexpr int kMaxIncludeDepth = 8;

// As parseScript, and an "include FILE" line puts FILE's lines in its place, read through read at parse time.
// FILE is relative to the including script's folder; its lines keep their own FILE:LINE. A file that includes
// itself, directly or not, one that cannot be read, and nesting deeper than kMaxIncludeDepth are refused at the
// include line.
bool parseScript(const std::string& file, const std::string& text, const ReadScript& read, std::vector<Line>& out,
                 ParseError& err);

// Checks a line's command and the shape of its arguments before anything runs; empty when it is fine.
std::string checkLine(const Line& line);

// Writes a command as a script line that parseScript reads back to the same arguments (quoting where needed).
std::string formatLine(const std::vector<std::string>& args);

}  // namespace sim
