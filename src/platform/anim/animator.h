#pragma once

#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    float length = 1;         // seconds of one play
    float normalizedTime = 0; // 1.0 = one full play; grows past 1 while the state runs on
    bool loop = false;
};

// Hooks attached to a state of an animator: called when the state is entered, on each frame
// it runs, and when it is left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void onStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void onStateExit(Animator&, const AnimatorStateInfo&) {}
    virtual std::unique_ptr<StateMachineBehaviour> clone() const = 0;
};

template <class Derived> class StateMachineBehaviourOf : public StateMachineBehaviour {
public:
    std::unique_ptr<StateMachineBehaviour> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A small animation state machine: named states with a length, looping or moving on to a next
// state, each with its hooks. It steps in the animation phase of the frame.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 1;
        bool loop = false;
        std::string next; // entered when a non-looping state has played once; empty: stay
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };

    Animator() = default;
    Animator(const Animator& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<Animator>(*this); }

    State& addState(std::string name, float length, bool loop = false);
    void play(const std::string& state);
    float speed = 1;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    State* findState(const std::string& name);
    void enter(State& state);
    void exitCurrent();
    void step(float deltaTime);

    std::vector<State> states_;
    State* current_ = nullptr;
    AnimatorStateInfo info_;
    int hook_ = 0;
};

} // namespace platform
