/*
 * Joins the groups of verb rows into one table and judges script lines by it. A line's first word
 * is looked up among the commands, a condition's name among the conditions, and both then go
 * through checkArgs. Errors travel as text, with an empty string for a line that fits. The
 * recorder's lines and the help come from the same table, so a new row reaches them without a
 * change here.
 */
#include "Verbs.h"

#include <limits>
#include <sstream>

#include "ObjectPath.h"
#include "VerbRows.h"

namespace sim {

const std::vector<Verb>& verbs() {
    // Built on the first call and not changed afterwards, so the pointers findVerb hands out stay
    // good while the program runs.
    static const std::vector<Verb> all = [] {
        std::vector<Verb> v;
        for (auto rows : {setupCommands, playCommands, checkCommands, stateConditions, objectConditions,
                          recordedConditions, screenConditions, runVerbs, clipboardCommands, typingCommands,
                          keyCommands, backgroundCommands, boardCommands}) {
            auto part = rows();
            v.insert(v.end(), part.begin(), part.end());
        }
        return v;
    }();
    return all;
}

// The kind is part of the lookup, so one word may name both a command and a condition. Of two rows
// with the same name and kind, the one from the earlier group wins.
const Verb* findVerb(std::string_view name, Verb::Kind kind) {
    for (const Verb& v : verbs())
        if (v.kind == kind && v.name == name) return &v;
    return nullptr;
}

namespace {
std::string countMessage(const std::string& what, const Verb& v, size_t got) {
    std::ostringstream m;
    m << what << " takes ";
    if (v.min == v.max) m << v.min;
    else if (v.max >= 1000) m << "at least " << v.min;
    else m << v.min << " to " << v.max;
    m << " argument" << (v.max == 1 ? "" : "s") << ", got " << got;
    return m.str();
}

// The count, the object arguments, then the verb's own check of the values.
std::string checkArgs(const Verb& v, const Args& a) {
    size_t got = a.size();
    if (static_cast<int>(got) < v.min || static_cast<int>(got) > v.max) return countMessage(a.said, v, got);
    for (size_t i = 0; i < got && !v.takesCondition; ++i) {
        // The mask has a bit for each of the first arguments only; a shift past its width is no bit at all.
        const bool object = i < std::numeric_limits<decltype(v.objects)>::digits && ((v.objects >> i) & 1u);
        // With objects at 5, binary 101, arguments 0 and 2 are parsed as objects and argument 1
        // must come without a tail.
        if (object) {
            ObjectPath path;
            if (auto e = parseObjectPath(a[i], a.quoted(i), a.tail(i), path); !e.empty()) return e;
        } else if (!a.tail(i).empty()) {
            return "only an object takes #N or a path after its quoted name, not '" + a[i] + "'";
        }
    }
    // Reached once the count fits, so a verb's check can read its first min arguments without
    // testing for them.
    return v.check ? v.check(a) : std::string();
}
}  // namespace

// For "expect not pos X" with at = 1, "not" moves at to 2, "pos" is looked up there and the
// arguments start at 3. On failure verb stays null and error says why; callers test verb.
ConditionAt conditionAt(const Line& line, size_t at, size_t end, std::string_view verb) {
    ConditionAt c;
    if (at >= end) {
        c.error = std::string(verb) + " needs a condition";
        return c;
    }
    if (line.args[at] == "not") {
        c.negated = true;
        if (++at >= end) {
            c.error = std::string(verb) + " not needs a condition";
            return c;
        }
    }
    c.at = at + 1;
    c.verb = findVerb(line.args[at], Verb::Kind::Condition);
    if (!c.verb) {
        c.error = c.negated ? "'" + line.args[at] + "' is not an expectation, so 'not' cannot turn it round"
                            : "unknown condition '" + line.args[at] + "'";
    }
    return c;
}

std::string checkCondition(const Line& line, size_t at, size_t end, std::string_view verb) {
    ConditionAt c = conditionAt(line, at, end, verb);
    if (!c.verb) return c.error;
    std::string said = std::string(verb) + (c.negated ? " not " : " ") + std::string(c.verb->name);
    return checkArgs(*c.verb, Args{line, c.at, end, said});
}

// The line needs at least one word, because args[0] is read before any count is checked.
std::string checkCommand(const Line& line) {
    const Verb* v = findVerb(line.args[0], Verb::Kind::Command);
    if (!v) return "unknown command '" + line.args[0] + "'";
    return checkArgs(*v, Args{line, 1, line.args.size(), line.args[0]});
}

std::string scriptLine(std::string_view verb, const std::vector<std::string>& args) {
    Line line;
    line.args.push_back(std::string(verb));
    line.args.insert(line.args.end(), args.begin(), args.end());
    if (!checkCommand(line).empty()) return {};
    return formatLine(line.args);
}

std::string verbHelp() {
    std::string out = "Commands (OBJECT: a name, \"Name\"#N for the Nth of that name, @Class or @Class.Field, each\n"
                      "followed by any /Class.Field steps):\n";
    auto row = [&](const Verb& v, const char* lead) {
        std::string head = std::string(lead) + std::string(v.name) + (v.usage.empty() ? "" : " ") +
                           std::string(v.usage);
        out += "  " + head + "\n      " + std::string(v.help) + "\n";
    };
    // Two passes over the table keep commands ahead of conditions even where a group mixes both.
    for (const Verb& v : verbs())
        if (v.kind == Verb::Kind::Command) row(v, "");
    out += "Conditions, for expect and until (\"expect not CONDITION\" holds when CONDITION does not):\n";
    for (const Verb& v : verbs())
        if (v.kind == Verb::Kind::Condition) row(v, "expect ");
    return out;
}

}  // namespace sim
