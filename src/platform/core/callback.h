#pragma once

#include <functional>
#include <utility>

namespace platform {

// A single in-code listener: assigning replaces it, assigning nothing clears it, and invoking an
// empty one does nothing.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F> Callback(F f) : fn_(std::move(f)) {}

    Callback& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }
    template <class F> Callback& operator=(F f) {
        fn_ = std::move(f);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    void operator()() const {
        if (fn_) {
            // Copy: the listener may replace itself while running.
            auto fn = fn_;
            fn();
        }
    }

private:
    std::function<void()> fn_;
};

} // namespace platform
