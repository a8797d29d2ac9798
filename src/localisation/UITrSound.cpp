/*
 * Plays a voice from soundId, by index or drawn at random, and remembers its clip so that Stop can
 * cut it. The random Play hands its draw to Play(int), which ignores an index outside the list.
 */
#include "localisation/UITrSound.h"

#include "audio/SSoundManager.h"
#include "platform/core/random.h"

using SoundManager::SSoundManager;

void UITrSound::Restart() {
    Stop();
    schedulePlays();
}

void UITrSound::Play() {
    if (soundId.empty()) {
        return;
    }
    Play(platform::Random::instance().range(0, static_cast<int>(soundId.size())));
}

void UITrSound::Play(int i) {
    if (i < 0 || i >= static_cast<int>(soundId.size())) {
        return;
    }
    currentClip = soundData ? soundData->getAudioClip(soundId[i]) : nullptr;
    SSoundManager::GetInstance().playVoice(currentClip, PlayOnLoop, Volumen);
    // Without a clip the length drops to 0 rather than keeping the previous voice's.
    AudioClipLength = currentClip ? currentClip->length : 0.0f;
}

void UITrSound::Stop() {
    AudioClipLength = 0;
    cancelInvoke();
    SSoundManager::GetInstance().stopSFX(currentClip);
}
