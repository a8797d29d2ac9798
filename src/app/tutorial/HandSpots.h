#pragma once

#include "platform/scene/component.h"

#include <vector>

class Tutorial;
namespace platform {
class Node;
}

// Puts the tutorial's pointing hand on what the current step asks the child to touch: the hand
// sits on that step's spot while the spot is on screen, and is out of sight otherwise. The
// tutorial itself decides whether the hand is wanted at all.
class HandSpots : public platform::ComponentOf<HandSpots> {
public:
    static constexpr float kBobHeight = 18;
    static constexpr float kBobSpeed = 5;

    Tutorial* tutorial = nullptr;
    // The picture that is moved and shown.
    platform::Node* hand = nullptr;
    // One spot per step, step 0 first; none where a step points at nothing.
    std::vector<platform::Node*> spots;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void update() override;

private:
    platform::Node* currentSpot() const;
};
