/*
 * Turns script text into typed values and back: strict parsers at the bottom, then printing and
 * comparing of a FieldValue, then the FieldWriter overloads that store parsed text in a visited
 * field. Comparing and writing share the parsers, so both accept the same spellings. Failures come
 * back as false or as a reason in why, not as exceptions of their own.
 */
#include "Values.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/GameObject.h"

namespace sim {

// Just these two spellings count; "True" or "1" gives false and leaves out as it was.
bool parseBool(const std::string& s, bool& out) {
    if (s == "true") return out = true, true;
    if (s == "false") return out = false, true;
    return false;
}

bool parseFloat(const std::string& s, double& out) {
    // strtod, since the browser's libc++ has no floating-point from_chars; held to from_chars' forms (no
    // leading space or plus, no hex) so that every build reads a script alike.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0])) || s[0] == '+') return false;
    if (s.find_first_of("xX") != std::string::npos) return false;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // make a good number fail below.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The whole text has to be used up: "1.5f" stops at the f and is refused, and 1e999 is refused
    // through ERANGE. out is written only after both tests.
    if (end != s.c_str() + s.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

// "12a" returns false yet leaves 12 in out, so callers must look at the result before the number.
// "+5", "5.0" and numbers too big for long long are refused as well.
bool parseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

namespace {
// Seven significant digits hide float noise: 0.1f prints as 0.1, while 12345678 becomes
// 1.234568e+07. Close values can thus print alike.
std::string num(double v) {
    std::ostringstream o;
    o.precision(7);
    o << v;
    return o.str();
}
}  // namespace

std::string toString(const FieldValue& v) {
    using K = FieldValue::Kind;
    switch (v.kind) {
        case K::None: return "(no such field)";
        case K::Bool: return v.b ? "true" : "false";
        case K::Int: return std::to_string(v.i);
        case K::Float: return num(v.f);
        case K::String: return "\"" + v.s + "\"";
        case K::Vec3: return num(v.v.x) + " " + num(v.v.y) + " " + num(v.v.z);
        case K::Color:
            return std::to_string(v.c.r) + " " + std::to_string(v.c.g) + " " + std::to_string(v.c.b) + " " +
                   std::to_string(v.c.a);
        case K::Ref: {
            // Both an unset ref and one whose object() is null end up as none, without quotes, so
            // an object really named "none" still looks different.
            eng::GameObject* o = v.ref ? v.ref->object() : nullptr;
            return o ? "\"" + o->name() + "\"" : "none";
        }
    }
    return "?";
}

// The text must have the form of the field's own kind: "5.0" does not match an int of 5. The &&
// keeps an unparsed local from being read.
bool matches(const FieldValue& v, const std::string& text, double tol, std::string& why) {
    using K = FieldValue::Kind;
    bool ok = false;
    switch (v.kind) {
        case K::Bool: {
            bool b;
            ok = parseBool(text, b) && b == v.b;
            break;
        }
        case K::Int: {
            long long i;
            ok = parseInt(text, i) && i == v.i;
            break;
        }
        case K::Float: {
            double f;
            ok = parseFloat(text, f) && std::fabs(f - v.f) <= tol;
            break;
        }
        case K::String: ok = text == v.s; break;
        case K::Ref: {
            eng::GameObject* o = v.ref ? v.ref->object() : nullptr;
            ok = (o && o->name() == text) || (!o && text == "none");
            break;
        }
        // A missing field, a position or a colour matches no text at all.
        default: ok = false;
    }
    if (!ok) why = toString(v);
    return ok;
}

// describe offers each field in turn and the others fall through here. found is set before
// parsing, so writeField can tell bad text from a missing name.
void FieldWriter::field(std::string_view n, bool& x) {
    if (n != want_) return;
    found = true;
    if (!parseBool(text_, x)) why = "'" + text_ + "' is not true or false";
}

void FieldWriter::field(std::string_view n, int& x) {
    if (n != want_) return;
    found = true;
    long long v;
    if (!parseInt(text_, v)) why = "'" + text_ + "' is not an integer";
    else if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        why = "'" + text_ + "' is out of range for an integer";
    else x = static_cast<int>(v);
}

void FieldWriter::field(std::string_view n, float& x) {
    if (n != want_) return;
    found = true;
    double v;
    if (parseFloat(text_, v)) x = static_cast<float>(v);
    else why = "'" + text_ + "' is not a number";
}

void FieldWriter::field(std::string_view n, std::string& x) {
    if (n != want_) return;
    found = true;
    x = text_;
}

// Setting found along with why makes writeField fail with this advice instead of "no field".
void FieldWriter::field(std::string_view n, eng::Vec3&) {
    if (n != want_) return;
    found = true;
    why = "a position field is set with move";
}

void FieldWriter::field(std::string_view n, eng::Color&) {
    if (n != want_) return;
    found = true;
    why = "colour fields cannot be set from a script";
}

void FieldWriter::ref(std::string_view n, eng::RefBase&) {
    if (n != want_) return;
    found = true;
    why = "reference fields cannot be set from a script";
}

}  // namespace sim
