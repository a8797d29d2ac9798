/*
 * Keeps a copy of each log line from construction to destruction, so tests can search them by
 * text.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace testsupport {

using platform::Log;
using platform::LogLevel;
using platform::LogLine;

LogCapture::LogCapture()
    : sink_(Log::addSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it must go before the lines do.
    Log::removeSink(sink_);
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

// Counts matching lines at any level; a line that repeats the text counts once.
int LogCapture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

} // namespace testsupport
