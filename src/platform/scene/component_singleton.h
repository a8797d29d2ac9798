#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>

namespace platform {

namespace singleton_detail {
// Out of line, so that the classes built on ComponentSingleton need not see the node.
bool isLeaving(const Component& component);
void attachToKeptNode(const std::string& nodeName, std::unique_ptr<Component> component);
void destroyNodeOf(Component& component);
} // namespace singleton_detail

// The one component of class T that the game reaches by its class: the tutorial, the sound cues,
// the sound manager. The component claims the place when it wakes and releases it when it is
// destroyed. A later one takes over from an earlier one; an earlier one that was taken over and
// is then destroyed leaves its successor in place. A component deleted without its destroy hook
// (its tree dropped whole) is not reached either.
template <class T> class ComponentSingleton {
public:
    // The registered component, or none.
    static T* existing() {
        Registration& registered = registration();
        if (registered.component && registered.lifetime.expired()) {
            registered = {};
        }
        return registered.component;
    }
    static void claim(T& component) { registration() = {&component, component.lifetime()}; }
    static void release(const T& component) {
        if (registration().component == &component) {
            registration() = {};
        }
    }

    // For a singleton nothing authored holds: the registered one, or, when there is none or its
    // node is on its way out, a new one on a node of that name kept across scene loads. The
    // process reset ends the one made here, as a new process has none.
    static T& getOrMake(const std::string& nodeName) {
        static const bool resetRegistered = registerProcessReset(&endForProcessReset);
        static_cast<void>(resetRegistered);
        T* live = existing();
        if (!live || singleton_detail::isLeaving(*live)) {
            auto made = std::make_unique<T>();
            live = made.get();
            singleton_detail::attachToKeptNode(nodeName, std::move(made));
            claim(*live);
        }
        return *live;
    }

private:
    struct Registration {
        T* component = nullptr;
        std::weak_ptr<const void> lifetime;
    };

    static Registration& registration() {
        static Registration registered;
        return registered;
    }

    static void endForProcessReset() {
        if (T* live = existing()) {
            singleton_detail::destroyNodeOf(*live);
        }
        registration() = {};
    }
};

} // namespace platform
