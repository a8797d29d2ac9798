/*
 * Turns a position in the player's own list into a bank index, then into a clip, and passes that
 * to the shared sound manager. Since the manager holds the channels, stopping can also reach
 * sounds that another player started.
 */
#include "audio/UISound.h"

#include "audio/SSoundManager.h"
#include "platform/core/random.h"

#include <optional>

using SoundManager::SSoundManager;

platform::AudioClipRef UISound::clipAt(int index) const {
    // With soundIndex {4, 9}, position 1 asks for bank entry 9. A stored index outside the bank
    // gives no clip, and Play and Stop then do nothing.
    if (!soundData || index < 0 || index >= static_cast<int>(soundIndex.size())) {
        return nullptr;
    }
    return soundData->getAudioClip(soundIndex[index]);
}

void UISound::Play() {
    // An empty list has nothing to choose from: nothing is played.
    if (soundIndex.empty()) {
        return;
    }
    Play(platform::Random::instance().range(0, static_cast<int>(soundIndex.size())));
}

void UISound::Play(int index) {
    if (auto clip = clipAt(index)) {
        SSoundManager::GetInstance().playSoundFX(clip, PlayOnLoop, Volumen);
    }
}

void UISound::Stop(int index) {
    if (auto clip = clipAt(index)) {
        SSoundManager::GetInstance().stopSFX(clip);
    }
}

void UISound::StopAll() {
    SSoundManager::GetInstance().stopAllSFX();
}

const platform::OperationTable& UISound::operations() const {
    static const auto table = platform::OperationTable::of<UISound>(
        SoundPlayer::operations(),
        {{"Stop", [](UISound& player,
                     std::optional<int> index) { index ? player.Stop(*index) : player.Stop(); }},
         {"StopAll", &UISound::StopAll}});
    return table;
}
