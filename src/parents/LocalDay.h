#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Days of the local calendar, written as "2027-01-04": the day turns by the device's local clock.
namespace local_day {

// The day of a local time in the clock's ticks (100 ns since 0001-01-01 00:00).
std::string ofTicks(std::int64_t ticks);
// The day it is now on the device.
std::string today();
// Days since 1970-01-01, for counting between days; nothing for a malformed day.
std::optional<int> number(const std::string& day);
std::string fromNumber(int number);

} // namespace local_day
