/*
 * Maps weekday numbers to save marks and counts those reading 1.
 */
#include "progression/DailyWeek.h"

#include "engine/Services.h"
#include "state/SaveKeys.h"

namespace DailyWeek {

// The added 7 corrects C++'s negative remainders: -1 becomes 6, Saturday.
keys::IntKey Mark(int weekday) { return keys::DailyWeekMarks[static_cast<size_t>(((weekday % 7) + 7) % 7)]; }

std::string_view MarkKey(int weekday) { return Mark(weekday).name(); }

int CountMarks(eng::Store& store) {
    int n = 0;
    for (const keys::IntKey& key : keys::DailyWeekMarks)
        if (key.get(store) == 1) ++n;
    return n;
}

}  // namespace DailyWeek
