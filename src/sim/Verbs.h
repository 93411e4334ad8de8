#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Script.h"

namespace sim {

class Session;
struct Outcome;

// The arguments of a verb: those after its name on the line (after "expect not NAME" for a condition).
struct Args {
    const Line& line;
    size_t at;         // index in line.args of the first argument
    size_t end;        // one past the last ("until … max S" ends before "max")
    std::string said;  // the words that brought them, for messages: "move", "expect not pos"
    size_t size() const { return end - at; }
    bool has(size_t i) const { return size() > i; }
    const std::string& operator[](size_t i) const { return line.args[at + i]; }
    bool quoted(size_t i) const { return line.quoted(at + i); }
    const std::string& tail(size_t i) const { return line.tail(at + i); }
};

// What a condition found: whether it holds, and both sides for the failure message.
struct Check {
    bool holds = false;
    std::string expected, got;
};

// One word of the scenario language: a command, or a condition that `expect` and `until` test. The parser
// checks a line's shape by it, the runner runs its handler, the help lists it and the window's recorder
// writes its lines through it.
struct Verb {
    enum class Kind { Command, Condition };
    std::string_view name;
    Kind kind = Kind::Command;
    int min = 0, max = 0;                         // how many arguments (max 1000: as many as wanted)
    std::string_view usage;                       // the arguments as the help shows them
    std::string_view help;                        // what it does, or when the condition holds
    unsigned objects = 0;                         // bit i set: argument i names an object (a name, "Name"#N, or a path)
    bool takesCondition = false;                  // expect, until: the arguments are a condition, checked as one
    std::string (*check)(const Args&) = nullptr;  // values beyond the count; empty when fine
    Outcome (*run)(Session&, const Args&) = nullptr;           // a command's handler
    Outcome (*test)(Session&, const Args&, Check&) = nullptr;  // a condition's handler
};

// Every verb, commands first, in the order the help shows them.
const std::vector<Verb>& verbs();
const Verb* findVerb(std::string_view name, Verb::Kind kind);

// The help that lists every verb with its usage.
std::string verbHelp();

// A command line for a script, checked against the table; the recorder writes through it, so it cannot
// write a line the runner would refuse. Empty when the command or its arguments do not fit.
std::string scriptLine(std::string_view verb, const std::vector<std::string>& args);

// "expect" and "until" take a condition, optionally after "not": the verb, where its arguments start, and
// whether it is negated; or the reason the line does not name one.
struct ConditionAt {
    const Verb* verb = nullptr;
    bool negated = false;
    size_t at = 0;
    std::string error;
};
ConditionAt conditionAt(const Line& line, size_t at, size_t end, std::string_view verb);
// The shape of a command line; empty when it is fine (checkLine in Script.h calls it).
std::string checkCommand(const Line& line);
// The shape of the condition from `at` to `end`; empty when it is fine.
std::string checkCondition(const Line& line, size_t at, size_t end, std::string_view verb);

}  // namespace sim
