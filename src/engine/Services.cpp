/*
 * Names weekdays and orientations, builds a DateTime with its derived day of year and weekday, and
 * tells which orientations a set of flags permits, keeping no state between calls.
 */
#include "Services.h"

#include <array>

namespace eng {

std::string_view weekdayName(int weekday) {
    static constexpr std::array<std::string_view, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
    // The remainder keeps its sign in C++, hence the added 7: -1 becomes 6, Saturday, and 7
    // becomes 0, Sunday.
    return names[static_cast<size_t>(((weekday % 7) + 7) % 7)];
}

namespace {
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
}  // namespace

DateTime makeDateTime(int year, int month, int day, int hour, int minute, int second) {
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    // Months and days count from 1; 1 March 2024 gives 59 + 1 + 1 = 61.
    t.dayOfYear = before[(month - 1) % 12] + day + (month > 2 && leap(year) ? 1 : 0);
    // Sakamoto's method.
    static constexpr int offs[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day last. For 1 March
    // 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, Friday.
    int y = month < 3 ? year - 1 : year;
    t.weekday = (y + y / 4 - y / 100 + y / 400 + offs[(month - 1) % 12] + day) % 7;
    return t;
}

std::string_view orientationName(Orientation o) {
    switch (o) {
        case Orientation::Portrait: return "portrait";
        case Orientation::PortraitUpsideDown: return "portrait-upside-down";
        case Orientation::LandscapeLeft: return "landscape-left";
        case Orientation::LandscapeRight: return "landscape-right";
        case Orientation::FaceUp: return "face-up";
        case Orientation::AutoRotation: return "auto-rotation";
    }
    return "unknown";
}

bool AllowedRotations::allows(Orientation o) const {
    switch (o) {
        case Orientation::Portrait: return portrait;
        case Orientation::PortraitUpsideDown: return portraitUpsideDown;
        case Orientation::LandscapeLeft: return landscapeLeft;
        case Orientation::LandscapeRight: return landscapeRight;
        // Face-up and auto-rotation have no flag of their own, so they are refused.
        default: return false;
    }
}

}  // namespace eng
