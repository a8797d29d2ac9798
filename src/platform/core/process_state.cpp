#include "platform/core/process_state.h"

#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> registered;
    return registered;
}

} // namespace

bool registerProcessReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void resetProcessState() {
    // A copy: a reset may make state that registers anew.
    const auto registered = resets();
    for (auto it = registered.rbegin(); it != registered.rend(); ++it) {
        (*it)();
    }
}

} // namespace platform
