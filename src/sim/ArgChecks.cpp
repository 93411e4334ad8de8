/*
 * Reads numbers out of script arguments and words the refusal when a value does not fit. The
 * number and range checks first ask whether the text parses, then read it through num, which
 * reports no failure of its own, so num belongs after a check has let the text through. No state
 * is kept between calls, and cannotOpenFor alone touches the file system.
 */
#include "ArgChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "Values.h"

namespace sim {

bool isNumber(const std::string& s) {
    double v;
    return parseFloat(s, v);
}

bool isInt(const std::string& s) {
    if (s.empty()) return false;
    long long v;
    // from_chars skips no leading space and takes no plus sign, and the number must end where the
    // text does: "12" passes, while "12x", "+3" and "1.5" do not.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

double num(const std::string& s) {
    double v = 0;
    parseFloat(s, v);
    return v;
}

std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string needNumbers(const Args& a, size_t from, size_t to, bool integer) {
    for (size_t i = from; i < to && i < a.size(); ++i) {
        if (integer ? !isInt(a[i]) : !isNumber(a[i]))
            return "'" + a[i] + "' is not " + (integer ? "an integer" : "a number");
        if (!std::isfinite(num(a[i]))) return "'" + a[i] + "' is not a finite number";
    }
    return {};
}

std::string needInRange(const std::string& v, double lo, double hi, const char* what, bool integer) {
    if (integer ? !isInt(v) : !isNumber(v)) return "'" + v + "' is not " + (integer ? "an integer" : "a number");
    double x = num(v);
    // Comes before the range test because NaN compares false with both bounds and would pass as in
    // range.
    if (!std::isfinite(x)) return "'" + v + "' is not a finite number";
    if (x < lo || x > hi) {
        std::ostringstream m;
        m << "'" << v << "' is out of range for " << what << " (" << lo << " to " << hi << ")";
        return m.str();
    }
    return {};
}

std::string oneOf(const std::string& v, std::initializer_list<const char*> options, const char* what) {
    for (auto* o : options)
        if (v == o) return {};
    std::string m = "unknown " + std::string(what) + " '" + v + "' (one of:";
    for (auto* o : options) m += std::string(" ") + o;
    return m + ")";
}

std::string needOrientation(const std::string& v) {
    return oneOf(v, {"portrait", "landscape-left", "landscape-right", "portrait-upside-down", "face-up"},
                 "orientation");
}

std::string needBool(const std::string& v) { return oneOf(v, {"true", "false"}, "value"); }

std::string cannotOpenFor(const std::string& path, const char* how) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return path + ": cannot be opened for " + how + " (" + std::strerror(errno) + ")";
    ::close(fd);
    return {};
}

std::string needFieldValue(const std::string& v) {
    // Words pass as they are. A number must fit a float, whose limit is about 3.4e38, so "1e39" is
    // refused.
    if (!isNumber(v)) return {};
    return needInRange(v, -kFloatMax, kFloatMax, "a float");
}

}  // namespace sim
