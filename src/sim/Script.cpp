#include "Script.h"
#include "Values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace sim {

namespace {
bool splitLine(const std::string& src, std::vector<std::string>& args, std::string& why) {
    size_t i = 0, n = src.size();
    while (i < n) {
        while (i < n && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
        if (i >= n || src[i] == '#') break;
        std::string arg;
        if (src[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = src[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= n) break;
                    char e = src[i++];
                    if (e == 'n') arg += '\n';
                    else if (e == '"' || e == '\\') arg += e;
                    else {
                        why = std::string("unknown escape \\") + e + " in a quoted argument";
                        return false;
                    }
                    continue;
                }
                arg += c;
            }
            if (!closed) {
                why = "a quoted argument is not closed";
                return false;
            }
            if (i < n && !std::isspace(static_cast<unsigned char>(src[i])) && src[i] != '#') {
                why = "a quoted argument must be followed by a blank";
                return false;
            }
        } else {
            while (i < n && !std::isspace(static_cast<unsigned char>(src[i]))) arg += src[i++];
        }
        args.push_back(std::move(arg));
    }
    return true;
}

bool isNumber(const std::string& s) {
    double v;
    return parseFloat(s, v);
}

bool isInt(const std::string& s) {
    if (s.empty()) return false;
    long long v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Argument counts: minimum and maximum after the command word (or after the sub-command for expect).
struct Shape {
    int min, max;
};

const std::map<std::string, Shape, std::less<>>& commands() {
    static const std::map<std::string, Shape, std::less<>> m{
        {"store", {3, 3}},    {"clock", {2, 2}},   {"seed", {1, 1}},    {"rng", {1, 1000}},  {"orientation", {1, 1}},
        {"ads", {1, 2}},      {"set", {2, 2}},     {"field", {3, 3}},   {"move", {4, 4}},    {"launch", {0, 0}},
        {"scene", {1, 1}},    {"dt", {1, 1}},      {"frames", {1, 1}},  {"seconds", {1, 1}}, {"until", {1, 1000}},
        {"tap", {2, 2}},      {"touch", {1, 1}},   {"down", {2, 2}},    {"drag", {2, 2}},    {"up", {0, 0}},
        {"back", {0, 0}},     {"invoke", {2, 2}},  {"expect", {1, 1000}}, {"screenshot", {1, 3}}, {"clear", {0, 0}},
        {"dump", {0, 0}},
        {"key", {1, 1}},      {"wheel", {2, 2}},
    };
    return m;
}

const std::map<std::string, Shape, std::less<>>& expectations() {
    static const std::map<std::string, Shape, std::less<>> m{
        {"store", {3, 4}},  {"absent", {1, 1}},      {"var", {2, 3}},    {"field", {3, 4}},   {"scene", {1, 1}},
        {"object", {1, 2}}, {"noobject", {1, 1}},    {"active", {2, 2}}, {"pos", {3, 5}},     {"scale", {3, 4}},
        {"angle", {2, 3}},  {"text", {2, 2}},        {"color", {5, 5}},  {"sprite", {2, 2}},  {"anim", {3, 3}},
        {"state", {2, 2}},  {"played", {1, 2}},      {"vibrated", {1, 1}}, {"opened", {1, 1}}, {"quit", {0, 0}},
        {"log", {1, 1}},    {"shown", {2, 2}},       {"orientation", {1, 1}}, {"allowed", {4, 4}},
        {"layout", {0, 2}}, {"copied", {1, 1}}, {"notice", {1, 1}},
    };
    return m;
}

std::string count(const std::string& what, Shape s, size_t got) {
    std::ostringstream m;
    m << what << " takes ";
    if (s.min == s.max) m << s.min;
    else if (s.max >= 1000) m << "at least " << s.min;
    else m << s.min << " to " << s.max;
    m << " argument" << (s.max == 1 ? "" : "s") << ", got " << got;
    return m.str();
}

std::string needNumbers(const std::vector<std::string>& a, size_t from, size_t to, bool integer = false) {
    for (size_t i = from; i < to && i < a.size(); ++i) {
        if (integer ? !isInt(a[i]) : !isNumber(a[i]))
            return "'" + a[i] + "' is not " + (integer ? "an integer" : "a number");
        double v = 0;
        parseFloat(a[i], v);
        if (!std::isfinite(v)) return "'" + a[i] + "' is not a finite number";
    }
    return {};
}

// A number of the right kind between lo and hi: frame counts, times and sizes are bounded so that no line
// can keep the runner busy for ever or ask for more than it can draw.
std::string needInRange(const std::string& v, double lo, double hi, const char* what, bool integer = false) {
    if (auto e = needNumbers({v}, 0, 1, integer); !e.empty()) return e;
    double x = 0;
    parseFloat(v, x);
    if (x < lo || x > hi) {
        std::ostringstream m;
        m << "'" << v << "' is out of range for " << what << " (" << lo << " to " << hi << ")";
        return m.str();
    }
    return {};
}

constexpr double kMaxSeconds = 3600;  // one hour of game time in one line
constexpr double kMinDt = 1e-6, kMaxDt = 1;  // a recorded window frame can be half a millisecond
constexpr double kMaxFrames = 1000000;
constexpr double kMaxPicture = 8192;  // pixels a side
constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;

std::string oneOf(const std::string& v, std::initializer_list<const char*> options, const char* what) {
    for (auto* o : options)
        if (v == o) return {};
    std::string m = "unknown " + std::string(what) + " '" + v + "' (one of:";
    for (auto* o : options) m += std::string(" ") + o;
    return m + ")";
}
}  // namespace

std::string checkCondition(const std::vector<std::string>& a, size_t at, const char* verb) {
    if (a.size() <= at) return std::string(verb) + " needs a condition";
    auto it = expectations().find(a[at]);
    if (it == expectations().end()) return "unknown condition '" + a[at] + "'";
    size_t got = a.size() - at - 1;
    if (static_cast<int>(got) < it->second.min || static_cast<int>(got) > it->second.max)
        return count(std::string(verb) + " " + a[at], it->second, got);
    const std::string& c = a[at];
    const size_t b = at + 1;
    if (c == "store") {
        if (auto e = oneOf(a[b], {"int", "float", "string"}, "kind"); !e.empty()) return e;
        if (a[b] == "int") return needInRange(a[b + 2], kIntMin, kIntMax, "an int", true);
        if (a[b] == "float") return needNumbers(a, b + 2, a.size());
        if (a[b] != "float" && a.size() > b + 3) return "only floats take a tolerance";
    }
    if (c == "var" || c == "field") {
        size_t tol = c == "var" ? b + 2 : b + 3;
        if (a.size() > tol) return needNumbers(a, tol, tol + 1);
    }
    if (c == "object" && a.size() > b + 1) return needNumbers(a, b + 1, b + 2, true);
    if (c == "active") return oneOf(a[b + 1], {"true", "false"}, "value");
    if (c == "pos" || c == "scale" || c == "angle") return needNumbers(a, b + 1, a.size());
    if (c == "color") return needNumbers(a, b + 1, a.size(), true);
    if (c == "anim") return needNumbers(a, b + 2, b + 3, true);
    if (c == "played" && a.size() > b + 1) return needNumbers(a, b + 1, b + 2, true);
    if (c == "vibrated") return needNumbers(a, b, b + 1, true);
    if (c == "shown") {
        if (auto e = oneOf(a[b], {"interstitial", "rewarded"}, "ad kind"); !e.empty()) return e;
        return needNumbers(a, b + 1, b + 2, true);
    }
    if (c == "orientation")
        return oneOf(a[b], {"portrait", "landscape-left", "landscape-right", "portrait-upside-down", "face-up"}, "orientation");
    if (c == "layout") {
        if (a.size() == b + 1) return std::string(verb) + " layout takes no size, or a width and a height";
        return needNumbers(a, b, a.size(), true);
    }
    if (c == "allowed")
        for (size_t i = b; i < a.size(); ++i)
            if (a[i] != "0" && a[i] != "1") return "allowed rotations are 0 or 1, got '" + a[i] + "'";
    return {};
}

std::string checkLine(const Line& line) {
    const auto& a = line.args;
    auto it = commands().find(a[0]);
    if (it == commands().end()) return "unknown command '" + a[0] + "'";
    size_t got = a.size() - 1;
    const std::string& c = a[0];
    if (c == "expect") return checkCondition(a, 1, "expect");
    if (c == "until") {
        // until CONDITION... [max SECONDS]
        std::vector<std::string> cond(a.begin(), a.end());
        if (cond.size() >= 3 && cond[cond.size() - 2] == "max") {
            if (!isNumber(cond.back())) return "'" + cond.back() + "' is not a number of seconds";
            if (auto e = needInRange(cond.back(), 0, kMaxSeconds, "seconds"); !e.empty()) return e;
            cond.resize(cond.size() - 2);
        }
        return checkCondition(cond, 1, "until");
    }
    if (static_cast<int>(got) < it->second.min || static_cast<int>(got) > it->second.max)
        return count(c, it->second, got);
    if (c == "store") {
        if (auto e = oneOf(a[1], {"int", "float", "string"}, "kind"); !e.empty()) return e;
        if (a[1] == "int") return needInRange(a[3], kIntMin, kIntMax, "an int", true);
        if (a[1] == "float") return needNumbers(a, 3, 4);
    }
    if (c == "clock") {
        int y, mo, d, h, mi, s;
        char tail;
        std::string both = a[1] + " " + a[2];
        if (std::sscanf(both.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6 || mo < 1 ||
            mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
            return "clock wants YYYY-MM-DD HH:MM:SS, got '" + both + "'";
    }
    if (c == "seed") return needNumbers(a, 1, 2, true);
    if (c == "rng") return needNumbers(a, 1, a.size());
    if (c == "orientation")
        return oneOf(a[1], {"portrait", "landscape-left", "landscape-right", "portrait-upside-down", "face-up"}, "orientation");
    if (c == "ads") {
        if (a.size() == 2) return oneOf(a[1], {"earn", "close"}, "ads command");
        if (auto e = oneOf(a[1], {"interstitial", "rewarded"}, "ad kind"); !e.empty()) return e;
        return oneOf(a[2], {"fill", "nofill"}, "fill");
    }
    if (c == "move") return needNumbers(a, 2, 5);
    if (c == "dt") return needInRange(a[1], kMinDt, kMaxDt, "dt");
    if (c == "seconds") return needInRange(a[1], 0, kMaxSeconds, "seconds");
    if (c == "tap" || c == "down" || c == "drag") return needNumbers(a, 1, a.size());
    if (c == "frames") return needInRange(a[1], 0, kMaxFrames, "frames", true);
    if (c == "key") return oneOf(a[1], {"left", "right", "space"}, "key");
    if (c == "wheel") return needNumbers(a, 1, a.size());
    if (c == "screenshot") {
        if (got == 2) return "screenshot takes a file, or a file and a width and a height";
        for (size_t i = 2; i < a.size(); ++i)
            if (auto e = needInRange(a[i], 1, kMaxPicture, "a picture side", true); !e.empty()) return e;
    }
    return {};
}

bool parseScript(const std::string& file, const std::string& text, std::vector<Line>& out, ParseError& err) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line{file, number, {}};
        std::string why;
        if (!splitLine(raw, line.args, why)) {
            err = {line.where(), why};
            return false;
        }
        if (line.args.empty()) continue;
        if (auto bad = checkLine(line); !bad.empty()) {
            err = {line.where(), bad};
            return false;
        }
        out.push_back(std::move(line));
    }
    return true;
}

}  // namespace sim
