#pragma once
#include <array>
#include <string_view>

namespace eng {
class Store;
}

// The week as the daily quest sees it: one store mark per weekday, set when the daily bonus is collected on
// that weekday, until all seven are set.
namespace DailyWeek {

// Indexed by the clock's weekday, 0 Sunday … 6 Saturday.
inline constexpr std::array<std::string_view, 7> kMarkKeys{
    "DailyQuestDomingo", "DailyQuestSegunda", "DailyQuestTerca", "DailyQuestQuarta",
    "DailyQuestQuinta",  "DailyQuestSexta",   "DailyQuestSabado"};

// The mark of a weekday; a weekday outside 0..6 is taken modulo 7.
std::string_view MarkKey(int weekday);
// How many of the seven marks read 1.
int CountMarks(eng::Store& store);

}  // namespace DailyWeek
