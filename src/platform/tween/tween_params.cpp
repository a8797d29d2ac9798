/*
 * Converts loops to names and back through one table, which must keep the enumeration's order.
 */
#include "platform/tween/tween_params.h"

#include "platform/core/enum_names.h"

namespace platform {

std::string_view tweenLoopName(TweenLoop loop) {
    return nameOf(kTweenLoopNames, loop);
}

std::optional<TweenLoop> tweenLoopNamed(std::string_view name) {
    return valueNamed<TweenLoop>(kTweenLoopNames, name);
}

} // namespace platform
