#pragma once

#include "platform/audio/audio_clip.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// An indexed bank of effects; an entry's position is its index.
struct SoundsData {
    struct soundInfo {
        std::string name;
        platform::AudioClipRef audio;
    };

    // Effects: the music plays on under them.
    static constexpr bool holdsVoices = false;

    std::vector<soundInfo> sounds;

    // The clip of entry `index`, or none outside the bank.
    platform::AudioClipRef getAudioClip(int index) const;

    // One warning for each of `indices` that names no entry, since playing it is silent;
    // `where` names the player and its field.
    void warnOfUnknownIndices(const std::vector<int>& indices, const std::string& where) const;

    // {"sounds": [{"name": ..., "audio": "<clip path under the assets folder>"}]}
    // A field of the wrong type keeps its default, and an entry that is no record keeps its
    // place without a clip, each with a warning naming `file`.
    static std::shared_ptr<SoundsData> fromJson(const nlohmann::json& json,
                                                const std::string& file = "an effect bank");
};
