#pragma once
#include <string_view>

#include "state/SaveKeys.h"

// The week as the daily quest sees it: one store mark per weekday, set when the daily bonus is collected on
// that weekday, until all seven are set.
namespace DailyWeek {

// The mark of a weekday (0 Sunday … 6 Saturday); a weekday outside 0..6 is taken modulo 7.
keys::IntKey Mark(int weekday);
std::string_view MarkKey(int weekday);
// How many of the seven marks read 1.
int CountMarks(eng::Store& store);

}  // namespace DailyWeek
