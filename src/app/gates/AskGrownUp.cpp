/*
 * Looks up one fixed key in the voice player's list each time the component is enabled, and plays
 * the entry found there.
 */
#include "app/gates/AskGrownUp.h"

#include "localisation/UITrSound.h"
#include "platform/core/log.h"
#include "platform/scene/clone_map.h"

#include <algorithm>

void AskGrownUp::onEnable() {
    if (!voice) {
        return;
    }
    const auto& keys = voice->soundId;
    const auto found = std::find(keys.begin(), keys.end(), kVoiceKey);
    if (found == keys.end()) {
        platform::Log::info("No voice asks for a grown-up yet");
        return;
    }
    // Play is given the position in soundId, not the key, so the iterator becomes an index.
    voice->Play(static_cast<int>(found - keys.begin()));
}

void AskGrownUp::remapReferences(const platform::CloneMap& map) {
    map.remap(voice);
}
