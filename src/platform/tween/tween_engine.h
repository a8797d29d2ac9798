#pragma once

#include "platform/scene/engine_extension.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_params.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class Engine;
class Node;

// Runs every tween of the game: value tweens that call back with a blended value, and shakes of
// a node's position, rotation or scale. It steps once per frame in the engine's tween phase, on
// the main thread, and delivers every callback there.
//
// Any number of tweens run side by side on one node; starting one never stops another. Stop,
// pause and resume act on every tween of a node, whoever started it. A tween first advances in
// the frame after it was started, so a delay of 1 s begins it 1 s after the start call; it keeps
// running while its node is inactive, and ends silently once its node or the receiver of its
// callbacks is being deleted.
//
// Loops: a looping tween waits its delay once and calls its start callback once; every run that
// reaches its end delivers the end value and calls the complete callback (a step that passes
// several run ends reports one). A tween of no duration plays once, whatever its loop.
class TweenEngine : public EngineExtension {
public:
    explicit TweenEngine(Engine& engine);
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The tween engine of the running engine.
    static TweenEngine& current();

    // Starts a value tween on the node. Mismatched value kinds start nothing; an unknown ease or
    // loop name falls back to linear or none. Each logs a warning.
    void valueTween(Node& node, const ValueTweenParams& params, TweenCallbacks callbacks);
    // Starts a shake; only the start and complete callbacks are called.
    void shake(Node& node, ShakeKind kind, const ShakeParams& params, TweenCallbacks callbacks);

    // Ends every tween of the node without further callbacks; a shake under way puts its
    // property back where it was.
    void stop(const Node& node);
    void pause(const Node& node);
    void resume(const Node& node);

    // Tweens started and not yet ended, on the node or in all.
    std::size_t count(const Node& node) const;
    std::size_t count() const;

    // Advances every tween by the frame's scaled and real durations, in seconds.
    void step(double scaledDelta, double unscaledDelta);

private:
    enum class Kind : std::uint8_t { Value, Shake };

    struct Tween {
        Node* node = nullptr;
        std::weak_ptr<const void> nodeAlive;
        std::weak_ptr<const void> receiverAlive;
        Component* receiver = nullptr;
        Kind kind = Kind::Value;
        std::uint8_t valueIndex = 0; // which alternative of TweenValue
        ShakeKind shakeKind = ShakeKind::Position;
        EaseCurve curve = EaseCurve::Linear;
        TweenLoop loop = TweenLoop::None;
        bool ignoreTimeScale = false;
        bool paused = false;
        bool started = false;
        bool ended = false;
        long bornFrame = 0;
        double delay = 0;
        double duration = 0;
        double elapsed = 0;
        long runsEnded = 0;
        std::array<float, 4> from{};
        std::array<float, 4> to{};
        // Shakes: the largest offset and the property's value when the shake began.
        Vec3 amount{0, 0, 0};
        Vec3 baseVector{0, 0, 0};
        Quat baseRotation{1, 0, 0, 0};
        TweenCallbacks callbacks;
    };

    Tween& add(Node& node, TweenCallbacks callbacks, double delay, double duration,
               bool ignoreTimeScale);
    bool receiverGone(const Tween& tween) const;
    void compact();
    void advance(Tween& tween, double delta);
    void begin(Tween& tween);
    void advanceValue(Tween& tween, double active);
    void advanceShake(Tween& tween, double active);
    void deliver(Tween& tween, float eased);
    void deliverEnd(Tween& tween, bool atTo);
    void complete(Tween& tween);
    void end(Tween& tween);
    void restoreShake(Tween& tween);
    template <class F> void forEachOf(const Node& node, F&& f);

    Engine& engine_;
    int hook_ = 0;
    double lastScaledTime_ = 0;
    double lastUnscaledTime_ = 0;
    std::vector<Tween> tweens_;
    // New tweens join at the start of the next step, so callbacks that start tweens never move
    // the list being stepped.
    std::vector<Tween> incoming_;
    bool stepping_ = false;
    std::size_t endedCount_ = 0;
};

} // namespace platform
