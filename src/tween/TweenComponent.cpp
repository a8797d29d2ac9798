#include "tween/TweenComponent.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"

#include <string>

platform::ValueTweenParams TweenComponent::params(const platform::TweenValue& from,
                                                  const platform::TweenValue& to,
                                                  const TweenTiming& timing) {
    platform::ValueTweenParams p;
    p.from = from;
    p.to = to;
    p.delay = timing.delay;
    p.time = timing.duration;
    p.easeType = TweenKeys::Ease(timing.ease);
    p.loopType = TweenKeys::Loop(timing.loop);
    p.ignoreTimeScale = timing.ignoreTimeScale;
    return p;
}

bool TweenComponent::runNamed(std::string_view operation,
                              const platform::OperationArgument& argument,
                              std::initializer_list<NamedOperation> operations) {
    for (const NamedOperation& named : operations) {
        if (named.name == operation) {
            named.run(argument);
            return true;
        }
    }
    return false;
}

bool TweenComponent::flagOf(const platform::OperationArgument& argument) {
    const bool* flag = std::get_if<bool>(&argument);
    return flag && *flag;
}

std::optional<float> TweenComponent::numberOf(const platform::OperationArgument& argument) {
    if (const float* number = std::get_if<float>(&argument)) {
        return *number;
    }
    if (const int* whole = std::get_if<int>(&argument)) {
        return static_cast<float>(*whole);
    }
    return std::nullopt;
}

void TweenComponent::warnMissing(std::string_view component, std::string_view element) const {
    platform::Log::warning(std::string(component) + " on \"" + node().name() + "\" has no " +
                           std::string(element));
}
