/*
 * An event that calls listeners wired in content first and listeners added in code after them. Ids
 * for the latter come from a counter per event and are not reused after removal. When a tree is
 * cloned, remapReferences points the wired calls at the copies.
 */
#pragma once

#include "platform/scene/clone_map.h"
#include "platform/scene/operations.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Component;

// A listener wired in content: an operation of a component, called by name.
struct PersistentCall {
    Component* target = nullptr;
    std::string operation;
    OperationArgument argument;
    // Pass the event's own argument instead of the fixed one.
    bool forwardEventArgument = false;
};

void invokePersistentCall(const PersistentCall& call, const OperationArgument& eventArgument);

// Authored listeners plus listeners added in code; removeAllListeners removes only the latter.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    int addListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }

    void addPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }

    int listenerCount() const { return static_cast<int>(persistent_.size() + listeners_.size()); }

    void invoke(Args... args) const {
        const OperationArgument eventArgument = firstArgument(args...);
        // A copy, since a called operation may change this event's lists.
        const auto persistent = persistent_;
        for (const auto& call : persistent) {
            invokePersistentCall(call, eventArgument);
        }
        // Copied only after the wired calls have run, so a listener they add is still called in
        // this round, while one added by a code listener waits for the next invoke.
        const auto listeners = listeners_;
        for (const auto& entry : listeners) {
            entry.fn(args...);
        }
    }

    void remapReferences(const CloneMap& map) {
        // Only wired targets can be redirected; whatever a code listener has captured is hidden
        // inside its function.
        for (auto& call : persistent_) {
            map.remap(call.target);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };

    static OperationArgument firstArgument() { return {}; }
    template <class A, class... Rest> static OperationArgument firstArgument(A a, Rest...) {
        // Only the first argument is offered to wired calls. If it cannot be turned into an
        // OperationArgument, they receive an empty one, while code listeners still get the full
        // list.
        if constexpr (std::is_constructible_v<OperationArgument, A>) {
            return OperationArgument(a);
        } else {
            return {};
        }
    }

    std::vector<PersistentCall> persistent_;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

using IntEvent = Event<int>;

} // namespace platform
