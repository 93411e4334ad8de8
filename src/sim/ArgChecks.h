#pragma once
#include <initializer_list>
#include <limits>
#include <string>

#include "Verbs.h"

namespace sim {

// Checks of argument values shared by the verbs; each returns the reason, or empty when the value fits.
bool isNumber(const std::string& s);
bool isInt(const std::string& s);
// Arguments from..to (of `a`, clipped to its size) are finite numbers, or integers.
std::string needNumbers(const Args& a, size_t from, size_t to, bool integer = false);
// A number of the right kind between lo and hi: frame counts, times and sizes are bounded so that no line
// can keep the runner busy for ever or ask for more than it can draw.
std::string needInRange(const std::string& v, double lo, double hi, const char* what, bool integer = false);
std::string oneOf(const std::string& v, std::initializer_list<const char*> options, const char* what);
std::string needOrientation(const std::string& v);
std::string needBool(const std::string& v);
// A value for a field of any kind: when it reads as a number (quoted or not), one that a float can hold.
std::string needFieldValue(const std::string& v);

// A file a program is about to write: why it cannot be opened for `how` ("writing", "appending"), or empty.
// Made when missing, never emptied: the check itself loses nothing.
std::string cannotOpenFor(const std::string& path, const char* how);

// A number as the runner reads it (the parser has checked it).
double num(const std::string& s);
// A number as the runner prints it.
std::string fmt(double v);

inline constexpr double kMaxSeconds = 3600;         // one hour of game time in one line
inline constexpr double kMinDt = 1e-6, kMaxDt = 1;  // a recorded window frame can be half a millisecond
inline constexpr double kMaxFrames = 1000000;
inline constexpr double kMaxPicture = 8192;  // pixels a side
inline constexpr double kIntMin = -2147483648.0, kIntMax = 2147483647.0;
inline constexpr double kFloatMax = std::numeric_limits<float>::max();

}  // namespace sim
