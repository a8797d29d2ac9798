#pragma once

#include "platform/core/types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Component;

// How a value tween repeats: once, from the start again after each run, or back and forth.
enum class TweenLoop : std::uint8_t { None, Loop, PingPong };

// The name of each loop, in the enumeration's order.
inline constexpr std::array<std::string_view, 3> kTweenLoopNames = {"none", "loop", "pingPong"};

// The name of a loop; empty for a value outside the enumeration.
std::string_view tweenLoopName(TweenLoop loop);
// The loop of a name: "none", "loop" or "pingPong"; nothing for an unknown name.
std::optional<TweenLoop> tweenLoopNamed(std::string_view name);

// The kinds of value a tween blends. An integer tween delivers whole numbers (rounded down).
using TweenValue = std::variant<float, int, Vec2, Vec3, Color>;

// Blends `from` into `to`; both must be of the same kind.
struct ValueTweenParams {
    TweenValue from = 0.0f;
    TweenValue to = 0.0f;
    float delay = 0; // seconds before the tween begins
    float time = 0;  // seconds of one run from `from` to `to`
    std::string easeType = "linear";
    std::string loopType = "none";
    // Advance in real time, whatever the time scale.
    bool ignoreTimeScale = false;
};

// Disturbs a position, rotation (degrees) or scale around the value it had when the shake began,
// by at most `amount` per axis, and leaves it at that value when it ends.
struct ShakeParams {
    Vec3 amount{0, 0, 0};
    float delay = 0;
    float time = 0;
    bool ignoreTimeScale = false;
};

enum class ShakeKind : std::uint8_t { Position, Rotation, Scale };

// What a tween calls back: once when it begins (after its delay), on every step with the current
// value, and when a run reaches its end. The callbacks belong to `receiver`, usually the
// component that started the tween: once it is destroyed the tween ends without another call.
struct TweenCallbacks {
    Component* receiver = nullptr;
    std::function<void()> onStart;
    std::function<void(const TweenValue&)> onUpdate;
    std::function<void()> onComplete;
};

} // namespace platform
