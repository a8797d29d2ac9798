#pragma once

#include <cstdint>

namespace platform {

// The wall clock of the place the device is in.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    // Local date and time in 100-nanosecond ticks since 0001-01-01 00:00.
    virtual std::int64_t localTicks() const = 0;
};

// The system's clock and time zone.
class SystemLocalClock final : public LocalClock {
public:
    std::int64_t localTicks() const override;
};

} // namespace platform
