#pragma once

#include <functional>
#include <memory>

namespace platform {

// Process-wide state (the game's singletons, class-wide fields, the asset root) registers here how
// it goes back to what a new process starts with, so that one call puts all of it back: tests start
// every case as a fresh process would.
//
// Returns true, so that a class-wide field can register from its own initializer.
bool registerProcessReset(std::function<void()> reset);
// Runs every registered reset, the latest registered first.
void resetProcessState();

// An object that lives for the whole process: made on first request, ended by the process reset.
// T may keep its constructor private and befriend ProcessSingleton<T>.
template <class T> class ProcessSingleton {
public:
    static T& get() {
        std::unique_ptr<T>& slot = instanceSlot();
        if (!slot) {
            slot.reset(new T());
        }
        return *slot;
    }
    // The object once made, or none.
    static T* existing() { return instanceSlot().get(); }
    static void destroy() { instanceSlot().reset(); }

private:
    static std::unique_ptr<T>& instanceSlot() {
        static std::unique_ptr<T> instance;
        static const bool registered = registerProcessReset([] { instance.reset(); });
        static_cast<void>(registered);
        return instance;
    }
};

} // namespace platform
