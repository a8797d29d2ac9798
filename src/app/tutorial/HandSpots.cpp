/*
 * Each frame the hand is placed on the spot that goes with the tutorial's current step, or hidden
 * when there is none. The tutorial is only read here, so a step change shows at the next update
 * without a call between the two.
 */
#include "app/tutorial/HandSpots.h"

#include "app/tutorial/Tutorial.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

#include <cmath>

platform::Node* HandSpots::currentSpot() const {
    // The step is checked against this list's own size, since spots may be shorter than the
    // tutorial's steps.
    if (!tutorial || !tutorial->visible || tutorial->CurrentStep < 0 ||
        tutorial->CurrentStep >= static_cast<int>(spots.size())) {
        return nullptr;
    }
    platform::Node* spot = spots[static_cast<std::size_t>(tutorial->CurrentStep)];
    return spot && spot->activeInHierarchy() ? spot : nullptr;
}

void HandSpots::update() {
    if (!hand) {
        return;
    }
    platform::Node* spot = currentSpot();
    hand->setActive(spot != nullptr);
    if (!spot) {
        return;
    }
    // A gentle bob draws the eye without flashing.
    const float bob =
        static_cast<float>(std::sin(platform::Engine::current().time().time * kBobSpeed)) *
        kBobHeight;
    const platform::Vec3 at = spot->position();
    // The bob follows the hand's scale: at 0.5 it swings 9 units each way, not 18.
    hand->setPosition({at.x, at.y + bob * hand->lossyScale().y, at.z});
}

void HandSpots::remapReferences(const platform::CloneMap& map) {
    map.remap(tutorial);
    map.remap(hand);
    for (auto*& spot : spots) {
        map.remap(spot);
    }
}
