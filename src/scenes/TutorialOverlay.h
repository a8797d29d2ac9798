#pragma once

#include <array>
#include <string>

class Sounds;
class Tutorial;
namespace platform {
class Node;
}

// The first-run walkthrough over every screen: ten hint overlays, each a short line of text (and
// a Next button for the steps nothing else moves on), and the pointing hand.
namespace tutorial_overlay {

constexpr int kStepCount = 10;

// What the hand points at in each step; none where a step points at nothing.
using Spots = std::array<platform::Node*, kStepCount>;

// The pointing hand's picture, its fingertip on the origin of the node made for it.
platform::Node& pointingHand(platform::Node& parent, const std::string& name);

// Steps 0, 3 and 8 point at their own Next button whatever `spots` says for them; a press on it
// sounds the help cue as the next hint comes up.
Tutorial& build(platform::Node& parent, const Spots& spots, Sounds& cues);

} // namespace tutorial_overlay
