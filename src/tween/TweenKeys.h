#pragma once

#include <array>
#include <string>

// The curves of the tween components; the numbers are authored in content.
enum class EaseType {
    EaseInQuad = 0,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

enum class LoopType { None = 0, Loop, PingPong };

// The keys and names under which the tween components hand their settings to the tween engine.
class TweenKeys {
public:
    TweenKeys() = delete;

    static const std::array<std::string, 32> easeTypes;
    static const std::array<std::string, 3> loopTypes;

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

    static const std::string& Ease(EaseType type) { return easeTypes[static_cast<int>(type)]; }
    static const std::string& Loop(LoopType type) { return loopTypes[static_cast<int>(type)]; }
};
