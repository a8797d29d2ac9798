/*
 * Runs a change of tune as a small state machine over `next_` and `gain_`. While a tune waits in
 * `next_`, `update` lowers the gain and swaps tunes at zero; with none waiting it raises the gain
 * back to 1.
 */
#include "app/navigator/MusicFader.h"

#include "audio/SSoundManager.h"
#include "platform/audio/audio_source.h"

#include <algorithm>

namespace {

SoundManager::SSoundManager& manager() {
    return SoundManager::SSoundManager::GetInstance();
}

// `tune` must not be empty; `fadeTo` checks that first.
bool plays(const platform::AudioClipRef& tune) {
    const platform::AudioSource& channel = manager().musicChannel();
    return channel.isPlaying() && channel.clip && channel.clip->name == tune->name;
}

} // namespace

void MusicFader::setGain(double gain) {
    gain_ = std::clamp(gain, 0.0, 1.0);
    manager().setMusicFade(static_cast<float>(gain_));
}

void MusicFader::play(const platform::AudioClipRef& tune) {
    next_ = nullptr;
    setGain(1);
    manager().playMusic(tune, true);
}

void MusicFader::fadeTo(const platform::AudioClipRef& tune) {
    if (!tune) {
        return;
    }
    if (!manager().musicChannel().isPlaying()) {
        play(tune);
    } else if (plays(tune)) {
        // Dropping the waiting tune is enough: `update` then raises the gain from wherever it had
        // fallen to.
        next_ = nullptr;
    } else {
        next_ = tune;
    }
}

void MusicFader::stop() {
    next_ = nullptr;
    manager().stopMusic();
}

void MusicFader::update(double seconds) {
    if (!manager().musicChannel().isPlaying()) {
        return;
    }
    if (!next_) {
        if (gain_ < 1) {
            setGain(gain_ + seconds / kFadeInSeconds);
        }
        return;
    }
    // A 0.1 s frame takes off 0.2.
    setGain(gain_ - seconds / kFadeOutSeconds);
    if (gain_ <= 0) {
        manager().playMusic(next_, true);
        next_ = nullptr;
    }
}
