// Conditions on one object: a behaviour's field, whether it is active, where it stands, how it looks, its
// animation controller, and whether one of its parts is enabled.
#include <algorithm>
#include <cmath>

#include "ArgChecks.h"
#include "Session.h"
#include "Values.h"
#include "VerbRows.h"
#include "engine/Animation.h"
#include "engine/Collider.h"
#include "engine/Renderers.h"

namespace sim {

namespace {
constexpr auto C = Verb::Kind::Condition;
// Used when a condition gives no TOL. It is an absolute difference, not a relative one: an
// expected 2 accepts 1.99995 and rejects 1.9998.
constexpr double kTolerance = 0.0001;

using ObjectTest = Outcome (*)(Session&, eng::GameObject&, const Args&, Check&);

// The object of argument 0, then the test.
template <ObjectTest T>
Outcome onObject(Session& s, const Args& a, Check& out) {
    eng::GameObject* obj = nullptr;
    // A non-zero code from the lookup is returned as it is and T never runs, so the tests below
    // take their object by reference and have no lookup of their own.
    if (auto r = s.object(a, 0, obj); r.code) return r;
    return T(s, *obj, a, out);
}

// Argument 1 is Class.Field; behaviourField resolves it to a component of the object and the
// field's name, and readField then fetches the value.
Outcome testField(Session& s, eng::GameObject& obj, const Args& a, Check& out) {
    eng::Component* comp = nullptr;
    std::string field;
    if (auto r = s.behaviourField(obj, a[1], comp, field); r.code) return r;
    FieldValue v = readField(*comp, field);
    // A misspelt field is reported as an error, so it can't pass for a condition that merely does
    // not hold yet.
    if (v.kind == FieldValue::Kind::None)
        return Outcome::error(std::string(comp->typeName()) + " has no field " + field);
    out.expected = a[1] + " = " + a[2];
    // matches decides the result and also fills out.got, so there is no separate line for the
    // actual value here. TOL is argument 3 because VALUE takes only one argument.
    out.holds = matches(v, a[2], a.has(3) ? num(a[3]) : kTolerance, out.got);
    return Outcome::ok();
}

Outcome testActive(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    // Only the exact word "true" asks for active; any other word would read as inactive, so the
    // row's needBool check has to stay with this test.
    bool want = a[1] == "true";
    out.expected = a[0] + (want ? " active" : " inactive");
    out.holds = obj.activeInHierarchy() == want;
    out.got = obj.activeInHierarchy() ? "active" : "inactive";
    return Outcome::ok();
}

// X Y [Z [TOL]] against a position.
void comparePoint(eng::Vec3 p, const char* what, const Args& a, Check& out) {
    // The arguments are positional, so TOL can only be given together with Z. In `pos OBJECT 1 2
    // 0.5` the 0.5 is Z, compared with the default tolerance; `pos OBJECT 1 2 0 0.5` sets the
    // tolerance to 0.5.
    double tol = a.has(4) ? num(a[4]) : kTolerance;
    bool withZ = a.has(3);
    out.expected = std::string(what) + " " + a[1] + " " + a[2] + (withZ ? " " + a[3] : "");
    out.got = std::string(what) + " " + fmt(p.x) + " " + fmt(p.y) + (withZ ? " " + fmt(p.z) : "");
    // Each axis is held to the tolerance on its own, not the distance: with TOL 0.1 a point off by
    // 0.09 in both x and y holds, though it is about 0.127 away. Without Z, depth is neither
    // compared nor shown.
    out.holds = std::fabs(p.x - num(a[1])) <= tol && std::fabs(p.y - num(a[2])) <= tol &&
                (!withZ || std::fabs(p.z - num(a[3])) <= tol);
}

Outcome testPos(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    comparePoint(obj.position(), "position", a, out);
    return Outcome::ok();
}

Outcome testLocalPos(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    comparePoint(obj.localPosition(), "local position", a, out);
    return Outcome::ok();
}

Outcome testScale(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    eng::Vec3 sc = obj.lossyScale();
    // TOL sits at argument 3 here, where a position has its Z; the z scale is not compared.
    double tol = a.has(3) ? num(a[3]) : kTolerance;
    out.expected = "scale " + a[1] + " " + a[2];
    out.got = "scale " + fmt(sc.x) + " " + fmt(sc.y);
    out.holds = std::fabs(sc.x - num(a[1])) <= tol && std::fabs(sc.y - num(a[2])) <= tol;
    return Outcome::ok();
}

// Brings an angle into one turn. fmod keeps the sign of its argument, so -30 stays -30 and needs
// the added 360 to become 330. A tiny negative angle can round up to 360 in the cast to float;
// testAngle still treats that as equal to 0.
float wrapAngle(double a) {
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360.0;
    return static_cast<float>(r);
}

Outcome testAngle(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    double tol = a.has(2) ? num(a[2]) : kTolerance;
    // Both sides are wrapped, so an expected -90 matches an object at 270.
    float got = wrapAngle(obj.angle()), want = wrapAngle(num(a[1]));
    float d = std::fabs(got - want);
    // Takes the shorter way round the circle. For 359.5 against 0.5 the plain difference is 359,
    // and 360 - 359 leaves 1, so the two match with TOL 1. This needs both angles wrapped first,
    // or 360 - d could go negative and pass any tolerance.
    d = std::min(d, 360.0f - d);
    out.expected = "angle " + a[1];
    out.got = "angle " + fmt(got);
    out.holds = d <= tol;
    return Outcome::ok();
}

// `what "want"` against `what "have"`.
void sameWords(const char* what, const std::string& have, const std::string& want, Check& out) {
    // The comparison is exact, case and spaces included; the quotes make an empty string or a
    // trailing space visible in the report.
    out.expected = std::string(what) + " \"" + want + "\"";
    out.got = std::string(what) + " \"" + have + "\"";
    out.holds = have == want;
}

Outcome testText(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    auto* t = obj.get<eng::TextMesh>();
    // An object without the needed part is an error rather than a false result, as in the sprite,
    // animator and enabled tests below.
    if (!t) return Outcome::error("object \"" + obj.name() + "\" has no text mesh");
    sameWords("text", t->text, a[1], out);
    return Outcome::ok();
}

Outcome testColor(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    eng::Color col;
    // The sprite wins when an object has both a sprite renderer and a text mesh; the text's colour
    // is then not looked at.
    if (auto* sp = obj.get<eng::SpriteRenderer>()) col = sp->color;
    else if (auto* t = obj.get<eng::TextMesh>()) col = t->color;
    else return Outcome::error("object \"" + obj.name() + "\" has no sprite or text");
    out.expected = "colour " + a[1] + " " + a[2] + " " + a[3] + " " + a[4];
    out.got = "colour " + std::to_string(col.r) + " " + std::to_string(col.g) + " " + std::to_string(col.b) + " " +
              std::to_string(col.a);
    // Compares the two report lines as text, so both must keep the same wording and order, and a
    // channel must be written as std::to_string writes it: 0, not 00.
    out.holds = out.got == out.expected;
    return Outcome::ok();
}

Outcome testSprite(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    auto* sp = obj.get<eng::SpriteRenderer>();
    if (!sp) return Outcome::error("object \"" + obj.name() + "\" has no sprite renderer");
    sameWords("sprite", sp->sprite, a[1], out);
    return Outcome::ok();
}

// Shared by testAnim and testState. On failure `an` is left null, so a caller must return on a
// non-zero code before using it.
Outcome animator(eng::GameObject& obj, eng::Animator*& an) {
    an = obj.get<eng::Animator>();
    return an ? Outcome::ok() : Outcome::error("object \"" + obj.name() + "\" has no animation controller");
}

Outcome testAnim(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    eng::Animator* an = nullptr;
    if (auto r = animator(obj, an); r.code) return r;
    int v = an->getInteger(a[1]);
    out.expected = a[1] + " = " + a[2];
    out.got = a[1] + " = " + std::to_string(v);
    // Both sides are compared as ints, so this condition has no tolerance.
    out.holds = v == static_cast<int>(num(a[2]));
    return Outcome::ok();
}

Outcome testState(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    eng::Animator* an = nullptr;
    if (auto r = animator(obj, an); r.code) return r;
    // Matches the state's name as currentState gives it, under the exact comparison of sameWords.
    sameWords("state", an->currentState(), a[1], out);
    return Outcome::ok();
}

// PART is a component's class as the game names it (a behaviour, Animator, BoxCollider, …), or Collider for
// whichever collider the object has.
Outcome testEnabled(Session&, eng::GameObject& obj, const Args& a, Check& out) {
    // The word Collider is caught before the lookup by class name and fetches the part by its base
    // type, so a script need not know which collider the object carries.
    const eng::Component* part = a[1] == "Collider" ? obj.get<eng::Collider>() : obj.getByName(a[1]);
    if (!part) return Outcome::error("object \"" + obj.name() + "\" has no " + a[1]);
    bool want = a[2] == "true";
    out.expected = a[1] + (want ? " enabled" : " disabled");
    // Only the part's own enabled() is asked; whether the object is active is left to testActive.
    out.holds = part->enabled() == want;
    out.got = part->enabled() ? "enabled" : "disabled";
    return Outcome::ok();
}

// Argument 0 is the object, so the numbers start at 1 and run to the last argument given, which
// covers the optional Z and TOL too. It serves the pos, localpos, scale and angle rows.
std::string checkPoint(const Args& a) { return needNumbers(a, 1, a.size()); }
}  // namespace

// Ties each condition's name to its argument limits, its check and its test. `min` and `max` count
// the object as well: `pos OBJECT X Y` is 3 arguments, and Z and TOL make 5. The tests read
// required arguments without looking at the count, so `min` must stay above the highest index read
// without a.has.
std::vector<Verb> objectConditions() {
    // The tests also call num without checking the text, so a row's `.check` must cover the same
    // indexes its test reads as numbers. field covers index 3 alone, its TOL, and leaves VALUE to
    // matches; text, sprite and state take free words and have no check.
    return {
        {.name = "field",
         .kind = C,
         .min = 3,
         .max = 4,
         .usage = "OBJECT Class.Field VALUE [TOL]",
         .help = "the exposed field has VALUE",
         .objects = 1,
         .check = [](const Args& a) { return needNumbers(a, 3, 4); },
         .test = onObject<testField>},
        {.name = "active",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "OBJECT true|false",
         .help = "OBJECT is (is not) active in the hierarchy",
         .objects = 1,
         .check = [](const Args& a) { return needBool(a[1]); },
         .test = onObject<testActive>},
        {.name = "enabled",
         .kind = C,
         .min = 3,
         .max = 3,
         .usage = "OBJECT PART true|false",
         .help = "OBJECT's behaviour, collider (Collider, or its class) or animation controller (Animator) of class "
                 "PART is (is not) enabled",
         .objects = 1,
         .check = [](const Args& a) { return needBool(a[2]); },
         .test = onObject<testEnabled>},
        {.name = "pos",
         .kind = C,
         .min = 3,
         .max = 5,
         .usage = "OBJECT X Y [Z [TOL]]",
         .help = "OBJECT's world position; a third number is Z, a fourth TOL (default 0.0001)",
         .objects = 1,
         .check = checkPoint,
         .test = onObject<testPos>},
        {.name = "localpos",
         .kind = C,
         .min = 3,
         .max = 5,
         .usage = "OBJECT X Y [Z [TOL]]",
         .help = "OBJECT's position relative to its parent, as pos",
         .objects = 1,
         .check = checkPoint,
         .test = onObject<testLocalPos>},
        {.name = "scale",
         .kind = C,
         .min = 3,
         .max = 4,
         .usage = "OBJECT X Y [TOL]",
         .help = "OBJECT's world scale",
         .objects = 1,
         .check = checkPoint,
         .test = onObject<testScale>},
        {.name = "angle",
         .kind = C,
         .min = 2,
         .max = 3,
         .usage = "OBJECT DEG [TOL]",
         .help = "OBJECT's world rotation about z, modulo 360",
         .objects = 1,
         .check = checkPoint,
         .test = onObject<testAngle>},
        {.name = "text",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "OBJECT TEXT",
         .help = "OBJECT's text mesh shows TEXT",
         .objects = 1,
         .test = onObject<testText>},
        {.name = "color",
         .kind = C,
         .min = 5,
         .max = 5,
         .usage = "OBJECT R G B A",
         .help = "OBJECT's sprite or text colour",
         .objects = 1,
         .check = [](const Args& a) { return needNumbers(a, 1, a.size(), true); },
         .test = onObject<testColor>},
        {.name = "sprite",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "OBJECT NAME",
         .help = "OBJECT's sprite renderer shows the sprite NAME",
         .objects = 1,
         .test = onObject<testSprite>},
        {.name = "anim",
         .kind = C,
         .min = 3,
         .max = 3,
         .usage = "OBJECT PARAM VALUE",
         .help = "OBJECT's animation controller parameter",
         .objects = 1,
         .check = [](const Args& a) { return needNumbers(a, 2, 3, true); },
         .test = onObject<testAnim>},
        {.name = "state",
         .kind = C,
         .min = 2,
         .max = 2,
         .usage = "OBJECT STATE",
         .help = "OBJECT's animation controller is in STATE",
         .objects = 1,
         .test = onObject<testState>},
    };
}

}  // namespace sim
