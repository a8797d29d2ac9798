#pragma once

#include "audio/SSoundManager.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"

#include <memory>
#include <vector>

// A sound started at a chosen moment of an animation state and stopped when the state is left.
// `Bank` gives clips by `Key` through getAudioClip; a bank that holds voices ducks the music.
template <class Bank, class Key, class Derived>
class BankSoundState : public platform::StateMachineBehaviourOf<Derived> {
public:
    std::shared_ptr<Bank> soundData;
    std::vector<Key> sound;
    // Seconds into the state; 0 or less starts the sound at entry.
    float timeToStart = 0;
    bool loop = false;
    bool stopSound = true;

    void onStateEnter(platform::Animator&, const platform::AnimatorStateInfo& state) override {
        isSoundLaunched = false;
        if (timeToStart > 0) {
            timeToStartNormalize = timeToStart / state.length;
        } else {
            launch();
        }
    }

    void onStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state) override {
        if (state.normalizedTime >= timeToStartNormalize && !isSoundLaunched) {
            launch();
        }
    }

    void onStateExit(platform::Animator&, const platform::AnimatorStateInfo&) override {
        // An independent draw: with several entries it stops whichever was drawn, if playing.
        if ((stopSound || loop) && !sound.empty()) {
            SoundManager::SSoundManager::GetInstance().stopSFX(clip(randomEntry()));
        }
    }

private:
    void launch() {
        isSoundLaunched = true;
        if (sound.empty()) {
            return;
        }
        auto& manager = SoundManager::SSoundManager::GetInstance();
        if constexpr (Bank::holdsVoices) {
            manager.playVoice(clip(randomEntry()), loop, 1);
        } else {
            manager.playSoundFX(clip(randomEntry()), loop, 1);
        }
    }

    const Key& randomEntry() const {
        return sound[platform::Random::instance().range(0, static_cast<int>(sound.size()))];
    }

    platform::AudioClipRef clip(const Key& key) const {
        return soundData ? soundData->getAudioClip(key) : nullptr;
    }

    float timeToStartNormalize = 0;
    bool isSoundLaunched = false;
};
