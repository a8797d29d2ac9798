#pragma once

#include "platform/core/log.h"

#include <string_view>
#include <vector>

namespace testsupport {

// Collects every line written while it lives, to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<platform::LogLine>& lines() const { return lines_; }
    bool contains(platform::LogLevel level, std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    int sink_;
    std::vector<platform::LogLine> lines_;
};

} // namespace testsupport
