#include "platform/tween/tween_params.h"

namespace platform {

std::string_view tweenLoopName(TweenLoop loop) {
    const auto index = static_cast<std::size_t>(loop);
    return index < kTweenLoopNames.size() ? kTweenLoopNames[index] : std::string_view();
}

std::optional<TweenLoop> tweenLoopNamed(std::string_view name) {
    for (std::size_t i = 0; i < kTweenLoopNames.size(); ++i) {
        if (kTweenLoopNames[i] == name) {
            return static_cast<TweenLoop>(i);
        }
    }
    return std::nullopt;
}

} // namespace platform
