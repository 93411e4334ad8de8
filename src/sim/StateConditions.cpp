// Conditions on the game's state: the store, shared variables, the scene, objects counted by name, and the
// window's notice about saving.
#include <cmath>

#include "ArgChecks.h"
#include "Session.h"
#include "Values.h"
#include "VerbRows.h"
#include "platform/common/ProgressNotice.h"
#include "state/SharedVariables.h"

namespace sim {

namespace {
// Each row of the table below needs this kind; a row without it would keep Verb's default, as the
// rows of setupCommands do.
constexpr auto C = Verb::Kind::Condition;
constexpr double kTolerance = 0.0001;

std::string checkStore(const Args& a) {
    if (auto e = oneOf(a[0], {"int", "float", "string"}, "kind"); !e.empty()) return e;
    if (a[0] == "int") return needInRange(a[2], kIntMin, kIntMax, "an int", true);
    // From 2 to the end takes in both VALUE and, when it is there, TOL.
    if (a[0] == "float") return needNumbers(a, 2, a.size());
    if (a.size() > 3) return "only floats take a tolerance";
    return {};
}

// The returned Outcome says that the test could be made, not that it held: that is out.holds.
// expected and got are filled either way, so a failure can show both sides.
Outcome testStore(Session& s, const Args& a, Check& out) {
    const std::string &kind = a[0], &key = a[1];
    out.expected = kind + " " + key + " = " + a[2];
    if (kind == "int") {
        int v = s.store().getInt(key);
        out.got = std::to_string(v);
        out.holds = v == static_cast<long long>(num(a[2]));
    } else if (kind == "float") {
        // The bound is inclusive, so a TOL of 0 asks for equality. The stored value is a float
        // while 0.1 in a script may be read more finely, so 0 suits values such as 0.5 that a
        // float holds exactly.
        double tol = a.has(3) ? num(a[3]) : kTolerance;
        float v = s.store().getFloat(key);
        out.got = fmt(v);
        out.holds = std::fabs(v - num(a[2])) <= tol;
    } else {
        std::string v = s.store().getString(key);
        out.got = "\"" + v + "\"";
        out.holds = v == a[2];
    }
    return Outcome::ok();
}

// Tells a missing key from a stored 0 or empty string, which testStore cannot, since a missing key
// reads there as the default.
Outcome testAbsent(Session& s, const Args& a, Check& out) {
    out.expected = "no value under " + a[0];
    out.holds = !s.store().has(a[0]);
    out.got = out.holds ? "none" : "a value";
    return Outcome::ok();
}

Outcome testVar(Session&, const Args& a, Check& out) {
    FieldValue v = readField(shared(), a[0]);
    // A misspelt name is an error (code 2), not a condition that does not hold, so a typing
    // mistake in a script is not taken for a wrong game state.
    if (v.kind == FieldValue::Kind::None) return Outcome::error("unknown variable " + a[0]);
    out.expected = a[0] + " = " + a[1];
    // matches writes out.got only on a mismatch, hence the line after it for the other case. The
    // tolerance counts for float variables alone.
    out.holds = matches(v, a[1], a.has(2) ? num(a[2]) : kTolerance, out.got);
    if (out.holds) out.got = toString(v);
    return Outcome::ok();
}

Outcome testScene(Session& s, const Args& a, Check& out) {
    out.expected = "scene \"" + a[0] + "\"";
    out.got = "\"" + s.engine().activeScene() + "\"";
    out.holds = s.engine().activeScene() == a[0];
    return Outcome::ok();
}

// Templates are left out, so a scene with just the template "Coin" counts 0. A copy made by the
// instantiate command is named "Coin(Clone)" and is counted under that name.
int liveNamed(Session& s, const std::string& name) {
    int n = 0;
    for (eng::GameObject* o : s.engine().findAll(name))
        if (!o->isTemplate()) ++n;
    return n;
}

Outcome testObject(Session& s, const Args& a, Check& out) {
    int n = liveNamed(s, a[0]);
    out.got = std::to_string(n) + " objects named \"" + a[0] + "\"";
    if (a.has(1)) {
        out.expected = a[1] + " objects named \"" + a[0] + "\"";
        // N is exact: with three objects there, "2" does not hold. An N of 0 asks the same as
        // noobject.
        out.holds = n == static_cast<int>(num(a[1]));
    } else {
        out.expected = "an object named \"" + a[0] + "\"";
        out.holds = n > 0;
    }
    return Outcome::ok();
}

Outcome testNoObject(Session& s, const Args& a, Check& out) {
    int n = liveNamed(s, a[0]);
    out.got = std::to_string(n) + " objects named \"" + a[0] + "\"";
    out.expected = "no object named \"" + a[0] + "\"";
    out.holds = n == 0;
    return Outcome::ok();
}

Outcome testNotice(Session& s, const Args& a, Check& out) {
    // The window's notice that progress is not being saved, or "none".
    std::string shown = plat::progressNotice(s.store());
    // Replaced before the comparison, so a script can ask for the absence of a notice with a plain
    // word, and the message never shows empty quotes.
    if (shown.empty()) shown = "none";
    out.expected = "notice \"" + a[0] + "\"";
    out.holds = shown == a[0];
    out.got = "\"" + shown + "\"";
    return Outcome::ok();
}
}  // namespace

// These rows carry .test where commands carry .run. "store" is the name of a command in
// setupCommands too; the kind marks this one as the condition. var checks just TOL beforehand, as
// VALUE can be judged only once matches knows the variable's type.
std::vector<Verb> stateConditions() {
    return {
        {.name = "store",
         .kind = C,
         .min = 3,
         .max = 4,
         .usage = "int|float|string KEY VALUE [TOL]",
         .help = "the store reads VALUE under KEY with that kind (absent reads as the kind's default)",
         .check = checkStore,
         .test = testStore},
        {.name = "absent",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "KEY",
         .help = "the store holds no value under KEY",
         .test = testAbsent},
        {.name = "var",
         .kind = C,
         .min = 2,
         .max = 3,
         .usage = "VAR VALUE [TOL]",
         .help = "the shared variable has VALUE",
         .check = [](const Args& a) { return needNumbers(a, 2, 3); },
         .test = testVar},
        {.name = "scene",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "NAME",
         .help = "the active scene is NAME",
         .test = testScene},
        {.name = "object",
         .kind = C,
         .min = 1,
         .max = 2,
         .usage = "NAME [N]",
         .help = "at least one (exactly N) objects named NAME exist and are not destroyed",
         .check = [](const Args& a) { return needNumbers(a, 1, 2, true); },
         .test = testObject},
        {.name = "noobject",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "NAME",
         .help = "no object named NAME exists",
         .test = testNoObject},
        {.name = "notice",
         .kind = C,
         .min = 1,
         .max = 1,
         .usage = "TEXT|none",
         .help = "the window's notice that progress is not being saved shows TEXT (none: no notice)",
         .test = testNotice},
    };
}

}  // namespace sim
