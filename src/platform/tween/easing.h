#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The curves a tween can follow from its start value to its end value. The order is fixed: the
// game's authored ease numbers index it.
enum class EaseCurve : std::uint8_t {
    EaseInQuad,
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

inline constexpr int kEaseCurveCount = 32;

// The name of each curve, in the enumeration's order: the one table of ease names.
inline constexpr std::array<std::string_view, kEaseCurveCount> kEaseCurveNames = {
    "easeInQuad",      "easeOutQuad",     "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",     "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",  "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",     "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",          "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",      "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic"};

// The eased progress for a linear progress t in 0..1: 0 at 0 and 1 at 1; back, elastic and
// spring curves leave 0..1 in between.
float ease(EaseCurve curve, float t);

// The name of a curve; empty for a value outside the enumeration.
std::string_view easeCurveName(EaseCurve curve);
// The curve of a name such as "easeInQuad" or "linear"; nothing for an unknown name.
std::optional<EaseCurve> easeCurveNamed(std::string_view name);

} // namespace platform
