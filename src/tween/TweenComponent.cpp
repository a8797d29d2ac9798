/*
 * Passes a component's tween requests to the current engine, always for its own node. Stop, pause
 * and resume name only the node, so they also reach tweens that other components started on it.
 */
#include "tween/TweenComponent.h"

#include "platform/core/log.h"

#include <string>

platform::ValueTweenParams TweenComponent::params(const platform::TweenValue& from,
                                                  const platform::TweenValue& to,
                                                  const TweenTiming& timing) {
    platform::ValueTweenParams p;
    p.from = from;
    p.to = to;
    p.delay = timing.delay;
    p.time = timing.duration;
    // The engine's parameters take the curve and loop as text, so the view from each lookup is
    // copied into a string.
    p.easeType = std::string(TweenKeys::Ease(timing.ease));
    p.loopType = std::string(TweenKeys::Loop(timing.loop));
    p.ignoreTimeScale = timing.ignoreTimeScale;
    return p;
}

void TweenComponent::stopNodeTweens() {
    platform::TweenEngine::current().stop(node());
}

void TweenComponent::pauseNodeTweens() {
    platform::TweenEngine::current().pause(node());
}

void TweenComponent::resumeNodeTweens() {
    platform::TweenEngine::current().resume(node());
}

// drivenElement calls this when its lookup fails; the text reads like: UIAlphaTween on "Panel" has
// no group opacity.
void TweenComponent::warnMissing(std::string_view component, std::string_view element) const {
    platform::Log::warning(std::string(component) + " on \"" + nodeName() + "\" has no " +
                           std::string(element));
}
