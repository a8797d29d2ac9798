/*
 * Turns the system clock into local 100-nanosecond ticks by adding the epoch's offset and the
 * zone's offset from UTC.
 */
#include "platform/device/local_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemLocalClock::localTicks() const {
    using namespace std::chrono;
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
    constexpr std::int64_t kTicksPerSecond = 10000000LL;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is in seconds east of UTC, daylight saving included: two hours ahead is 7200,
    // which adds 72,000,000,000 ticks.
    return kTicksAtUnixEpoch + sinceEpoch +
           static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

} // namespace platform
