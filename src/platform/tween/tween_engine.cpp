/*
 * Drives tweens from a hook in the engine's tween phase, which measures the scaled and real time
 * since its last call and hands both to step(). New tweens wait in incoming_ until the next step
 * moves them to tweens_; there advance() waits out the delay, begins the tween and updates it by
 * kind. Ending a tween sets a flag, and compact() erases flagged ones once no step is running, so
 * callbacks may start or stop tweens while the list is walked.
 */
#include "platform/tween/tween_engine.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Frame durations are sums of doubles: a microsecond of slack makes a delay of 1 s at 25 fps
// begin on the 25th frame, not the 26th.
constexpr double kSlack = 1e-6;

// Spreads a value over four floats, unused ones 0, so that deliver() can blend any kind with one
// loop. Integers beyond 2^24 may be rounded on the way.
std::array<float, 4> componentsOf(const TweenValue& value) {
    return std::visit(
        [](const auto& v) -> std::array<float, 4> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>) {
                return {v, 0, 0, 0};
            } else if constexpr (std::is_same_v<T, int>) {
                return {static_cast<float>(v), 0, 0, 0};
            } else if constexpr (std::is_same_v<T, Vec2>) {
                return {v.x, v.y, 0, 0};
            } else if constexpr (std::is_same_v<T, Vec3>) {
                return {v.x, v.y, v.z, 0};
            } else {
                return {v.r, v.g, v.b, v.a};
            }
        },
        value);
}

// The inverse of componentsOf(). The case numbers are positions in the TweenValue variant and must
// follow its order; 0, float, is the default.
TweenValue valueOf(std::uint8_t index, const std::array<float, 4>& c) {
    switch (index) {
    case 1:
        // floor, unlike a plain cast, also rounds negatives down: -1.5 becomes -2, not -1.
        return static_cast<int>(std::floor(c[0]));
    case 2:
        return Vec2{c[0], c[1]};
    case 3:
        return Vec3{c[0], c[1], c[2]};
    case 4:
        return Color{c[0], c[1], c[2], c[3]};
    default:
        return c[0];
    }
}

// Names are resolved once, when the tween is created, so a bad one warns once and not on each
// step.
EaseCurve curveOrLinear(const std::string& name, const Node& node) {
    if (auto curve = easeCurveNamed(name)) {
        return *curve;
    }
    Log::warning("Unknown ease \"" + name + "\" of a tween on \"" + node.name() +
                 "\"; it runs linear");
    return EaseCurve::Linear;
}

TweenLoop loopOrNone(const std::string& name, const Node& node) {
    if (auto loop = tweenLoopNamed(name)) {
        return *loop;
    }
    Log::warning("Unknown loop \"" + name + "\" of a tween on \"" + node.name() +
                 "\"; it plays once");
    return TweenLoop::None;
}

// Draws each axis separately: an amount of 10 at fade 0.5 gives an offset between -5 and 5.
Vec3 randomOffset(const Vec3& amount, float fade) {
    auto& random = Random::instance();
    return {random.range(-1.0f, 1.0f) * amount.x * fade,
            random.range(-1.0f, 1.0f) * amount.y * fade,
            random.range(-1.0f, 1.0f) * amount.z * fade};
}

} // namespace

// The clocks are read at construction so that the first step does not count time that passed
// before this engine existed.
TweenEngine::TweenEngine(Engine& engine)
    : engine_(engine), lastScaledTime_(engine.time().time),
      lastUnscaledTime_(engine.time().unscaledTime) {
    hook_ = engine_.addPhaseHook(FramePhase::Tweens, [this] {
        const FrameTime& time = engine_.time();
        step(time.time - lastScaledTime_, time.unscaledTime - lastUnscaledTime_);
        lastScaledTime_ = time.time;
        lastUnscaledTime_ = time.unscaledTime;
    });
}

TweenEngine::~TweenEngine() {
    // The hook captures this, so it must be gone before the object is.
    engine_.removePhaseHook(hook_);
}

TweenEngine& TweenEngine::current() {
    return Engine::current().extension<TweenEngine>();
}

// Fills the fields both kinds share. The reference points into incoming_ and holds only until the
// next tween is added, so callers finish filling it at once.
TweenEngine::Tween& TweenEngine::add(Node& node, TweenCallbacks callbacks, double delay,
                                     double duration, bool ignoreTimeScale) {
    Tween& t = incoming_.emplace_back();
    t.node = &node;
    t.nodeAlive = node.lifetime();
    t.bornFrame = engine_.time().frameCount;
    if (callbacks.receiver) {
        t.receiver = callbacks.receiver;
        t.receiverAlive = callbacks.receiver->lifetime();
    }
    t.callbacks = std::move(callbacks);
    // Negative times count as 0; with 0.0 as the first argument, NaN does too.
    t.delay = std::max(0.0, delay);
    t.duration = std::max(0.0, duration);
    t.ignoreTimeScale = ignoreTimeScale;
    return t;
}

void TweenEngine::valueTween(Node& node, const ValueTweenParams& params, TweenCallbacks callbacks) {
    if (params.from.index() != params.to.index()) {
        Log::warning("A tween on \"" + node.name() +
                     "\" blends values of two kinds; it does not start");
        return;
    }
    const EaseCurve curve = curveOrLinear(params.easeType, node);
    const TweenLoop loop = loopOrNone(params.loopType, node);
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (loop != TweenLoop::None && !(params.time > 0)) {
        Log::warning("A looping tween on \"" + node.name() + "\" has no duration; it plays once");
    }
    Tween& t = add(node, std::move(callbacks), params.delay, params.time, params.ignoreTimeScale);
    t.kind = Kind::Value;
    t.valueIndex = static_cast<std::uint8_t>(params.from.index());
    t.curve = curve;
    // The looping path divides by the duration, so a loop must not be kept when that is 0.
    t.loop = t.duration > 0 ? loop : TweenLoop::None;
    t.from = componentsOf(params.from);
    t.to = componentsOf(params.to);
}

// The value to shake around is not read here but in begin(), so changes made to the node during
// the delay are respected.
void TweenEngine::shake(Node& node, ShakeKind kind, const ShakeParams& params,
                        TweenCallbacks callbacks) {
    Tween& t = add(node, std::move(callbacks), params.delay, params.time, params.ignoreTimeScale);
    t.kind = Kind::Shake;
    t.shakeKind = kind;
    t.amount = params.amount;
}

// Covers incoming_ too, so a tween started moments ago can be stopped or paused before its first
// step. f must not add or erase tweens, which would upset the loops.
template <class F> void TweenEngine::forEachOf(const Node& node, F&& f) {
    for (auto* list : {&tweens_, &incoming_}) {
        for (Tween& t : *list) {
            if (t.node == &node && !t.ended) {
                f(t);
            }
        }
    }
}

void TweenEngine::stop(const Node& node) {
    forEachOf(node, [this](Tween& t) {
        // A shake still in its delay has stored no value yet; restoring it would write zeros to
        // the node.
        if (t.kind == Kind::Shake && t.started) {
            restoreShake(t);
        }
        end(t);
    });
    // Does nothing when called from a callback during a step; that step compacts when it finishes.
    compact();
}

// A paused tween gathers no elapsed time, so it resumes where it stopped, even within its delay.
void TweenEngine::pause(const Node& node) {
    forEachOf(node, [](Tween& t) { t.paused = true; });
}

void TweenEngine::resume(const Node& node) {
    forEachOf(node, [](Tween& t) { t.paused = false; });
}

std::size_t TweenEngine::count(const Node& node) const {
    auto onNode = [&node](const Tween& t) { return t.node == &node && !t.ended; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), onNode) +
                                    std::count_if(incoming_.begin(), incoming_.end(), onNode));
}

std::size_t TweenEngine::count() const {
    auto running = [](const Tween& t) { return !t.ended; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), running) +
                                    std::count_if(incoming_.begin(), incoming_.end(), running));
}

// The lifetime is tested first because the raw pointer may dangle once it has expired. A tween
// without a receiver never counts as gone.
bool TweenEngine::receiverGone(const Tween& t) const {
    return t.receiver && (t.receiverAlive.expired() || t.receiver->isDestroyed());
}

void TweenEngine::step(double scaledDelta, double unscaledDelta) {
    if (!incoming_.empty()) {
        std::move(incoming_.begin(), incoming_.end(), std::back_inserter(tweens_));
        incoming_.clear();
    }
    stepping_ = true;
    const long frame = engine_.time().frameCount;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Callbacks only append to incoming_, so this reference stays valid throughout.
        Tween& t = tweens_[i];
        // A tween started during this frame has had none of its time yet.
        if (t.ended || t.paused || t.bornFrame == frame) {
            continue;
        }
        // The order matters: the node may be touched only after its lifetime proves unexpired.
        if (t.nodeAlive.expired() || t.node->isDestroyPending() || receiverGone(t)) {
            end(t);
            continue;
        }
        advance(t, t.ignoreTimeScale ? unscaledDelta : scaledDelta);
    }
    stepping_ = false;
    compact();
}

// endedCount_ spares both lists a scan when nothing has ended.
void TweenEngine::compact() {
    if (stepping_ || endedCount_ == 0) {
        return;
    }
    auto ended = [](const Tween& t) { return t.ended; };
    std::erase_if(tweens_, ended);
    std::erase_if(incoming_, ended);
    endedCount_ = 0;
}

// elapsed includes the delay, so time past it is not lost: a delay of 0.1 s and a first step of
// 0.25 s begin the tween 0.15 s in.
void TweenEngine::advance(Tween& t, double delta) {
    t.elapsed += delta;
    if (!t.started) {
        if (t.elapsed + kSlack < t.delay) {
            return;
        }
        begin(t);
        // onStart may have stopped this very tween.
        if (t.ended) {
            return;
        }
    }
    // The slack can begin a tween just before its delay is up, which would make this slightly
    // negative.
    const double active = std::max(0.0, t.elapsed - t.delay);
    if (t.kind == Kind::Value) {
        advanceValue(t, active);
    } else {
        advanceShake(t, active);
    }
}

// The flag and the base values are set before onStart, so a stop() from that callback can put the
// shaken property back.
void TweenEngine::begin(Tween& t) {
    t.started = true;
    if (t.kind == Kind::Shake) {
        t.baseVector =
            t.shakeKind == ShakeKind::Scale ? t.node->localScale : t.node->localPosition();
        t.baseRotation = t.node->localRotation;
    }
    if (t.callbacks.onStart) {
        t.callbacks.onStart();
    }
}

void TweenEngine::advanceValue(Tween& t, double active) {
    if (t.loop == TweenLoop::None) {
        if (active + kSlack >= t.duration) {
            deliverEnd(t, true);
            // The update callback may have stopped the tween, in which case no completion is
            // reported. Otherwise it is ended first, so onComplete no longer finds it in count().
            if (!t.ended) {
                end(t);
                complete(t);
            }
            return;
        }
        deliver(t, ease(t.curve, static_cast<float>(active / t.duration)));
        return;
    }
    // With a duration of 2 s, 5 s of active time is 2 finished runs and 1 s into the third.
    const auto runs = static_cast<long>((active + kSlack) / t.duration);
    const double intoRun = std::max(0.0, active - static_cast<double>(runs) * t.duration);
    if (runs > t.runsEnded) {
        // Runs count from 0 and even ones go towards `to`: after 3 runs a ping-pong tween stands
        // at `to`, after 2 at `from`.
        const bool endedAtTo = t.loop == TweenLoop::Loop || (runs - 1) % 2 == 0;
        t.runsEnded = runs;
        deliverEnd(t, endedAtTo);
        if (t.ended) {
            return;
        }
        complete(t);
        // Landing on a run's end stops here, so a plain loop does not overwrite the end value with
        // the start value in the same step.
        if (t.ended || intoRun <= kSlack) {
            return;
        }
    }
    const float progress = static_cast<float>(std::min(1.0, intoRun / t.duration));
    const bool forward = t.loop == TweenLoop::Loop || runs % 2 == 0;
    // The way back feeds the curve falling progress, so it retraces the outward motion in reverse.
    deliver(t, ease(t.curve, forward ? progress : 1 - progress));
}

void TweenEngine::advanceShake(Tween& t, double active) {
    // Also catches a duration of 0 before the division below. The property is restored before
    // onComplete, which therefore sees it at rest.
    if (active + kSlack >= t.duration) {
        restoreShake(t);
        end(t);
        complete(t);
        return;
    }
    // The offset fades linearly to 0 and is added to the stored base, not to the current value, so
    // shaking does not drift.
    const Vec3 offset = randomOffset(t.amount, static_cast<float>(1 - active / t.duration));
    switch (t.shakeKind) {
    case ShakeKind::Position:
        t.node->setLocalPosition(t.baseVector + offset);
        break;
    case ShakeKind::Rotation:
        t.node->localRotation = t.baseRotation * quatFromEuler(offset);
        break;
    case ShakeKind::Scale:
        t.node->localScale = t.baseVector + offset;
        break;
    }
}

void TweenEngine::restoreShake(Tween& t) {
    switch (t.shakeKind) {
    case ShakeKind::Position:
        t.node->setLocalPosition(t.baseVector);
        break;
    case ShakeKind::Rotation:
        t.node->localRotation = t.baseRotation;
        break;
    case ShakeKind::Scale:
        t.node->localScale = t.baseVector;
        break;
    }
}

// eased may leave 0..1: from 10 to 20 at 1.1 delivers 21.
void TweenEngine::deliver(Tween& t, float eased) {
    if (!t.callbacks.onUpdate) {
        return;
    }
    std::array<float, 4> blend;
    for (std::size_t i = 0; i < 4; ++i) {
        blend[i] = t.from[i] + (t.to[i] - t.from[i]) * eased;
    }
    t.callbacks.onUpdate(valueOf(t.valueIndex, blend));
}

// Hands over the stored end itself, since a blend could miss it by a rounding error, which for an
// integer would floor to one less.
void TweenEngine::deliverEnd(Tween& t, bool atTo) {
    if (t.callbacks.onUpdate) {
        t.callbacks.onUpdate(valueOf(t.valueIndex, atTo ? t.to : t.from));
    }
}

void TweenEngine::complete(Tween& t) {
    if (t.callbacks.onComplete) {
        t.callbacks.onComplete();
    }
}

// Counts a tween once however often it is ended, keeping endedCount_ equal to the number of
// flagged tweens.
void TweenEngine::end(Tween& t) {
    if (!t.ended) {
        t.ended = true;
        ++endedCount_;
    }
}

} // namespace platform
