#pragma once

#include "tween/TweenKeys.h"

#include "platform/scene/clone_map.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/tween/tween_engine.h"

#include <functional>
#include <string_view>

// The timing and curve of one run, as the components author them.
struct TweenTiming {
    float delay = 0;
    float duration = 0;
    EaseType ease = EaseType::Linear;
    LoopType loop = LoopType::None;
    bool ignoreTimeScale = false;
};

// The automatic start and the direction gate that the single-track tweens share.
struct RunGate {
    // The automatic start has been done since the last enable.
    bool AutoLaunched = false;
    // The last run requested was forward, so the next toggle reverses.
    bool Played = false;

    // True once per arming when `autoStart` is on.
    bool takeAutoStart(bool autoStart) {
        if (!autoStart || AutoLaunched) {
            return false;
        }
        AutoLaunched = true;
        return true;
    }
    // Forcing re-arms a played component; without force a played one refuses.
    bool openForward(bool force) {
        if (force) {
            Played = false;
        } else if (Played) {
            return false;
        }
        Played = true;
        return true;
    }
    bool openReverse(bool force) {
        if (force) {
            Played = true;
        } else if (!Played) {
            return false;
        }
        Played = false;
        return true;
    }
    void clear() { AutoLaunched = Played = false; }
};

// The base of the tween components: starts value tweens and shakes on the component's own node,
// whose callbacks come back to this component alone, and stops, pauses and resumes every tween
// of the node.
class TweenComponent : public platform::Component {
protected:
    TweenComponent() = default;
    TweenComponent(const TweenComponent&) = default;

    template <class T>
    void startValueTween(const T& from, const T& to, const TweenTiming& timing,
                         std::function<void()> onStart, std::function<void(const T&)> onUpdate,
                         std::function<void()> onComplete) {
        platform::TweenCallbacks callbacks;
        callbacks.receiver = this;
        callbacks.onStart = std::move(onStart);
        callbacks.onUpdate = [update = std::move(onUpdate)](const platform::TweenValue& v) {
            update(std::get<T>(v));
        };
        callbacks.onComplete = std::move(onComplete);
        platform::TweenEngine::current().valueTween(node(), params(from, to, timing),
                                                    std::move(callbacks));
    }

    // A start or complete callback that raises an authored event.
    static std::function<void()> raise(platform::Event<>& event) {
        return [&event] { event.invoke(); };
    }

    void stopNodeTweens();
    void pauseNodeTweens();
    void resumeNodeTweens();

    // Looks up the element a component drives on its own node, with a warning when it is
    // missing: the component then changes nothing.
    template <class T> T* drivenElement(std::string_view component, std::string_view element) {
        T* found = getComponent<T>();
        if (!found) {
            warnMissing(component, element);
        }
        return found;
    }

    template <class... Events>
    static void remapEvents(const platform::CloneMap& map, Events&... events) {
        (events.remapReferences(map), ...);
    }

private:
    static platform::ValueTweenParams params(const platform::TweenValue& from,
                                             const platform::TweenValue& to,
                                             const TweenTiming& timing);
    void warnMissing(std::string_view component, std::string_view element) const;
};
