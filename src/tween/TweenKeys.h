#pragma once

#include "platform/tween/easing.h"
#include "platform/tween/tween_params.h"

#include <string_view>

// The curves and loops of the tween components are the engine's own; the numbers are authored in
// content.
using EaseType = platform::EaseCurve;
using LoopType = platform::TweenLoop;

// The keys and names under which the tween components hand their settings to the tween engine.
class TweenKeys {
public:
    TweenKeys() = delete;

    static constexpr const auto& easeTypes = platform::kEaseCurveNames;
    static constexpr const auto& loopTypes = platform::kTweenLoopNames;

    static constexpr const char* delay = "delay";
    static constexpr const char* time = "time";
    static constexpr const char* speed = "speed";
    static constexpr const char* from = "from";
    static constexpr const char* to = "to";
    static constexpr const char* onStart = "onstart";
    static constexpr const char* onStartTarget = "onstarttarget";
    static constexpr const char* onStartParams = "onstartparams";
    static constexpr const char* onUpdate = "onupdate";
    static constexpr const char* onUpdateTarget = "onupdatetarget";
    static constexpr const char* onUpdateParams = "onupdateparams";
    static constexpr const char* onComplete = "oncomplete";
    static constexpr const char* onCompleteTarget = "oncompletetarget";
    static constexpr const char* onCompleteParams = "oncompleteparams";
    static constexpr const char* ignoreTimescale = "ignoretimescale";
    static constexpr const char* easeType = "easetype";
    static constexpr const char* loopType = "looptype";
    static constexpr const char* amount = "amount";

    // Only the enumerations' values have a name: any other gives an empty one.
    static std::string_view Ease(EaseType type) { return platform::easeCurveName(type); }
    static std::string_view Loop(LoopType type) { return platform::tweenLoopName(type); }
};
