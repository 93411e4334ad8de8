#include "progression/DailyWeek.h"

#include "engine/Services.h"

namespace DailyWeek {

std::string_view MarkKey(int weekday) { return kMarkKeys[static_cast<size_t>(((weekday % 7) + 7) % 7)]; }

int CountMarks(eng::Store& store) {
    int n = 0;
    for (std::string_view key : kMarkKeys)
        if (store.getInt(key) == 1) ++n;
    return n;
}

}  // namespace DailyWeek
