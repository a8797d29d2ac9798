/*
 * Converts between clock ticks, day numbers counted from 1970-01-01 and ten-character day texts.
 * The day number is the common form: ticks are divided down to it, and texts are parsed into it
 * and written from it.
 */
#include "parents/LocalDay.h"

#include "platform/device/local_clock.h"
#include "platform/scene/services.h"

#include <chrono>
#include <cstdio>

namespace local_day {

namespace {

constexpr std::int64_t kTicksPerDay = 864'000'000'000;
// From 0001-01-01 to 1970-01-01.
constexpr int kDaysBeforeEpoch = 719'162;

} // namespace

std::string ofTicks(std::int64_t ticks) {
    // The division drops the time of day: 719163 whole days, at any hour, give 1, which is
    // 1970-01-02.
    return fromNumber(static_cast<int>(ticks / kTicksPerDay) - kDaysBeforeEpoch);
}

std::string today() {
    return ofTicks(platform::services::localClock().localTicks());
}

std::optional<int> number(const std::string& day) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char end = 0;
    // The last %c catches leftovers: "2027-1-04x" has ten characters but fills four fields, not
    // three.
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &end) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                           std::chrono::day{d}};
    // "2027-02-30" parses, but is no calendar day and ends here.
    if (!date.ok()) {
        return std::nullopt;
    }
    const int days = std::chrono::sys_days(date).time_since_epoch().count();
    // Only the one way of writing a day: "+027-01-04" or "2027-1-04" name none.
    return fromNumber(days) == day ? std::optional<int>(days) : std::nullopt;
}

std::string fromNumber(int number) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(number))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

} // namespace local_day
