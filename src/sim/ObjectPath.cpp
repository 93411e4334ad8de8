/*
 * Turns the way a script names an object into the object itself, in two stages. Parsing only
 * splits the text into an ObjectPath and needs no engine; resolving finds a starting object by
 * name, number or carried behaviour, then follows reference fields from object to object. Both
 * stages return an empty string for success and a message otherwise. Resolving cuts each step at
 * its first dot without looking again, because parsing has refused steps that lack a class or a
 * field.
 */
#include "ObjectPath.h"

#include <charconv>

#include "Values.h"
#include "engine/Engine.h"

namespace sim {

namespace {
// Gives at least one piece, even for an empty string, so callers may use front(). Empty pieces are
// kept: "A.b//C.d" gives three, and the empty middle one is then refused as a step.
void splitSteps(const std::string& s, std::vector<std::string>& out) {
    size_t start = 0;
    while (true) {
        auto slash = s.find('/', start);
        out.push_back(s.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return;
        start = slash + 1;
    }
}

// "#N" then "/Class.Field" steps, as they follow an object's name.
std::string readTail(const std::string& tail, ObjectPath& out) {
    std::string rest = tail;
    if (!rest.empty() && rest[0] == '#') {
        size_t end = rest.find('/');
        std::string digits = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        int n = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole run up to the slash must be a number from 1 up: "#2x" stops early, "#" has no
        // digits and a number too big for int sets `ec`. Zero is refused since `nth` 0 means that
        // no number was given.
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || digits[0] == '+' || n < 1)
            return "'#" + digits + "' is not an object number (#1 is the first of that name)";
        out.nth = n;
        rest = end == std::string::npos ? std::string() : rest.substr(end);
    }
    if (rest.empty()) return {};
    if (rest[0] != '/') return "an object's name goes on with #N or /Class.Field, not '" + rest + "'";
    splitSteps(rest.substr(1), out.steps);
    for (auto& step : out.steps) {
        auto dot = step.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == step.size())
            return "a step after the first needs Class.Field (in " + out.text + ")";
    }
    return {};
}
}  // namespace

std::string parseObjectPath(const std::string& arg, bool quoted, const std::string& tail, ObjectPath& out) {
    out = {};
    // Set before readTail runs, because its messages quote this text.
    out.text = quoted ? "\"" + arg + "\"" + tail : arg;
    if (quoted) {
        out.name = arg;
        return readTail(tail, out);
    }
    if (!arg.empty() && arg[0] == '@') {
        std::vector<std::string> steps;
        splitSteps(arg.substr(1), steps);
        std::string first = steps.front();
        auto dot = first.find('.');
        out.behaviour = first.substr(0, dot);
        if (dot != std::string::npos) out.behaviourField = first.substr(dot + 1);
        if (out.behaviour.empty()) return "'@' needs a class (in " + arg + ")";
        // The later steps are put together again with their slashes, so that readTail checks them
        // as it does for a plain name: "@A.b/C.d" gives class A, field b and the rest "/C.d".
        std::string rest;
        for (size_t i = 1; i < steps.size(); ++i) rest += "/" + steps[i];
        return readTail(rest, out);
    }
    // The name ends at the first '#' or '/': "A#2/B.c" gives the name A and the tail "#2/B.c". A
    // cut at 0 would leave no name.
    size_t cut = arg.find_first_of("#/");
    if (cut == 0) return "'" + arg + "' names no object";
    out.name = arg.substr(0, cut);
    if (cut != std::string::npos) out.literal = arg;
    return cut == std::string::npos ? std::string() : readTail(arg.substr(cut), out);
}

namespace {
std::string stepTo(eng::Component& comp, const std::string& cls, const std::string& field, const std::string& text,
                   eng::GameObject*& at) {
    FieldValue v = readField(comp, field);
    if (v.kind != FieldValue::Kind::Ref) return cls + " has no reference field " + field + " (in " + text + ")";
    at = v.ref->object();
    if (!at) return cls + "." + field + " refers to nothing (in " + text + ")";
    return {};
}

std::string findNamed(eng::Engine& engine, const ObjectPath& path, eng::GameObject*& out) {
    if (path.nth == 0) {
        out = engine.findAny(path.name);
        return out ? std::string() : "no object named \"" + path.name + "\"";
    }
    int seen = 0;
    for (eng::GameObject* o : engine.findAll(path.name)) {
        // Templates are skipped before counting, so they do not use up a number.
        if (o->isTemplate()) continue;
        if (++seen == path.nth) {
            out = o;
            return {};
        }
    }
    // Reached only after the whole list was walked, so `seen` is the full count, as in: no object
    // A#3: 2 objects named "A".
    return "no object " + path.text + ": " + std::to_string(seen) + " object" + (seen == 1 ? "" : "s") + " named \"" +
           path.name + "\"";
}

std::string findCarrier(eng::Engine& engine, const ObjectPath& path, eng::GameObject*& out) {
    eng::Component* comp = nullptr;
    eng::Component* inactive = nullptr;
    for (eng::GameObject* o : engine.objects()) {
        if (o->isTemplate()) continue;
        eng::Component* c = o->getByName(path.behaviour);
        if (!c) continue;
        if (o->activeInHierarchy()) {
            comp = c;
            break;
        }
        // Remembers the first inactive carrier but goes on looking, since an active one further on
        // is preferred.
        if (!inactive) inactive = c;
    }
    if (!comp) comp = inactive;
    if (!comp) return "no object carries " + path.behaviour + " (in " + path.text + ")";
    out = &comp->gameObject();
    if (path.behaviourField.empty()) return {};
    return stepTo(*comp, path.behaviour, path.behaviourField, path.text, out);
}
}  // namespace

std::string resolveObjectPath(eng::Engine& engine, const ObjectPath& path, eng::GameObject*& out) {
    out = nullptr;
    eng::GameObject* at = nullptr;
    // An object whose own name holds '#' or '/' is still found by that name.
    if (path.name.empty()) {
        if (auto e = findCarrier(engine, path, at); !e.empty()) return e;
    } else if (at = path.literal.empty() ? nullptr : engine.findAny(path.literal); !at) {
        if (auto e = findNamed(engine, path, at); !e.empty()) return e;
    }
    for (auto& step : path.steps) {
        auto dot = step.find('.');
        std::string cls = step.substr(0, dot), field = step.substr(dot + 1);
        eng::Component* comp = at->getByName(cls);
        if (!comp) return "object \"" + at->name() + "\" has no " + cls + " (in " + path.text + ")";
        if (auto e = stepTo(*comp, cls, field, path.text, at); !e.empty()) return e;
    }
    // `out` is filled only once the last step has succeeded; after a failure it stays null.
    out = at;
    return {};
}

}  // namespace sim
