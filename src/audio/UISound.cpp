#include "audio/UISound.h"

#include "audio/SSoundManager.h"
#include "platform/core/random.h"

using SoundManager::SSoundManager;

platform::AudioClipRef UISound::clipAt(int index) const {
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

bool UISound::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "Stop" && std::holds_alternative<int>(arg)) {
        Stop(std::get<int>(arg));
        return true;
    }
    if (operation == "StopAll") {
        StopAll();
        return true;
    }
    return SoundPlayer::runOperation(operation, arg);
}
