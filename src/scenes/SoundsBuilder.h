#pragma once

#include <memory>

class ShapeModel;
class Sounds;
class UISound;
class UITrSound;
struct TrSoundsData;
namespace platform {
class Node;
}

struct GameSounds {
    Sounds& cues;
    // The voice bank, whose language start-up and the language popup set.
    std::shared_ptr<TrSoundsData> voices;
};

// Builds the node of the game's sound cues with its six players, wired to the baked banks.
GameSounds buildSounds(platform::Node& parent, std::shared_ptr<ShapeModel> model);

// One effect player of the baked effect bank, authored under `name` in "banks/effect_players".
UISound& buildEffectPlayer(platform::Node& parent, const char* name);

// One voice player of the baked voice bank, authored under `name` in "banks/voice_players".
UITrSound& buildVoicePlayer(platform::Node& parent, const char* name);
