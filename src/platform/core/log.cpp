/*
 * Passes each log line to the registered sinks, after echoing warnings and errors to standard
 * error while the echo is on. Sinks and echo flag are shared by the whole process without a lock.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
};

// Built on first use, so other files' static initializers can already log.
LogState& state() {
    static LogState s;
    return s;
}

} // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (state().echo && level != LogLevel::Info) {
        // data() works with %s here because toString() returns whole, zero-terminated literals.
        std::fprintf(stderr, "%s %s\n", toString(level).data(), line.text.c_str());
    }
    // Copy: a sink may remove itself while being called.
    const auto sinks = state().sinks;
    // A sink removed by an earlier one still gets this line; one added now starts with the next.
    for (const auto& entry : sinks) {
        entry.sink(line);
    }
}

int Log::addSink(Sink sink) {
    const int id = state().nextId++;
    state().sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::removeSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::setStderrEcho(bool on) {
    state().echo = on;
}

} // namespace platform
