/*
 * Runs a list of named states, at most one of them current, and calls a state's hooks as it is
 * entered, stepped and left. Enabling enters the first state and registers a step in the animation
 * phase; disabling removes that step and leaves the state. Because current_ points into states_,
 * adding a state clears it.
 */
#include "platform/anim/animator.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace platform {

Animator::Animator(const Animator& other) : Component(other), speed(other.speed) {
    // Behaviours are held by unique_ptr and must be cloned one by one. The current state and the
    // frame hook are not carried over, so a copy starts idle.
    for (const auto& s : other.states_) {
        State copy{s.name, s.length, s.loop, s.next, {}};
        for (const auto& b : s.behaviours) {
            copy.behaviours.push_back(b->clone());
        }
        states_.push_back(std::move(copy));
    }
}

Animator::State& Animator::addState(std::string name, float length, bool loop) {
    current_ = nullptr; // the list may move
    // A length of 0 or less becomes 1 because step divides by it.
    states_.push_back(State{std::move(name), length > 0 ? length : 1.0f, loop, {}, {}});
    return states_.back();
}

Animator::State* Animator::findState(const std::string& name) {
    for (auto& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

void Animator::play(const std::string& state) {
    State* s = findState(state);
    if (!s) {
        Log::warning("Animator on \"" + nodeName() + "\" has no state \"" + state + "\"");
        return;
    }
    exitCurrent();
    enter(*s);
}

void Animator::enter(State& state) {
    current_ = &state;
    info_ = {state.name, state.length, 0, state.loop};
    for (const auto& b : state.behaviours) {
        b->onStateEnter(*this, info_);
    }
}

void Animator::exitCurrent() {
    if (!current_) {
        return;
    }
    State* leaving = current_;
    // Cleared before the hooks run, so an exit hook that calls play does not leave this state a
    // second time.
    current_ = nullptr;
    for (const auto& b : leaving->behaviours) {
        b->onStateExit(*this, info_);
    }
}

void Animator::step(float deltaTime) {
    if (!current_) {
        return;
    }
    // With a length of 4 seconds and speed 2, a frame of 0.5 seconds adds 0.25.
    info_.normalizedTime += deltaTime * speed / current_->length;
    for (const auto& b : current_->behaviours) {
        b->onStateUpdate(*this, info_);
    }
    // An update hook may have changed the state, hence the fresh look at current_. Time beyond 1.0
    // is not passed on, as enter starts at 0; an unknown next name leaves the state running.
    if (current_ && !current_->loop && info_.normalizedTime >= 1.0f && !current_->next.empty()) {
        if (State* next = findState(current_->next)) {
            exitCurrent();
            enter(*next);
        }
    }
}

void Animator::onEnable() {
    if (!states_.empty()) {
        enter(states_.front());
    }
    hook_ = Engine::current().addPhaseHook(FramePhase::Animation,
                                           [this] { step(Engine::current().time().deltaTime); });
}

void Animator::onDisable() {
    Engine::current().removePhaseHook(hook_);
    hook_ = 0;
    exitCurrent();
}

} // namespace platform
