#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// One line per observable effect (a sound, a saved file, an opened address, a screen change),
// stamped with the game time, for scripted runs to check what happened and when.
class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;
    // The game time that stamps each line; the running engine sets it.
    using Clock = std::function<double()>;

    static void setSink(Sink sink);
    static void setClock(Clock clock);
    static bool enabled();
    static void write(std::string_view effect);
};

} // namespace platform
