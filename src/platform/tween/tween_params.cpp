#include "platform/tween/tween_params.h"

namespace platform {

std::optional<TweenLoop> tweenLoopNamed(std::string_view name) {
    if (name == "none") {
        return TweenLoop::None;
    }
    if (name == "loop") {
        return TweenLoop::Loop;
    }
    if (name == "pingPong") {
        return TweenLoop::PingPong;
    }
    return std::nullopt;
}

} // namespace platform
