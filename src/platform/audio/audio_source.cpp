/*
 * Plays a clip through a voice of the machine's mixer. The first play() that has a clip creates
 * the voice, and voice_ keeps it for later plays until onDestroy() or the destructor gives it
 * back; -1 means none. Without a voice, the other controls reach no device. Starts, and stops of a
 * voice that was on, go to the trace.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/backend/backend.h"
#include "platform/core/trace.h"
#include "platform/scene/engine.h"

#include <algorithm>

namespace platform {

// voice_ stays at -1, so the copy gets a voice of its own on its first play() and never destroys
// the original's.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), clip(other.clip), loop(other.loop), traceName(other.traceName),
      traceAsMusic(other.traceAsMusic), volume_(other.volume_) {}

AudioSource::~AudioSource() {
    releaseVoice();
}

// Still -1 when no engine exists, which makes play() do nothing.
int AudioSource::ensureVoice() {
    if (voice_ < 0 && Engine::exists()) {
        voice_ = Engine::current().backend().audio().createVoice();
    }
    return voice_;
}

// Resetting voice_ makes the destructor's call harmless after onDestroy() has run. With no engine
// left to ask, only the number is dropped.
void AudioSource::releaseVoice() {
    if (voice_ >= 0 && Engine::exists()) {
        Engine::current().backend().audio().destroyVoice(voice_);
    }
    voice_ = -1;
}

void AudioSource::onDestroy() {
    releaseVoice();
}

void AudioSource::setVolume(float volume) {
    // Kept even without a voice, for the next play() to pass on; 1.5 is stored as 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ >= 0) {
        Engine::current().backend().audio().setVolume(voice_, volume_);
    }
}

void AudioSource::play() {
    if (!clip || ensureVoice() < 0) {
        return;
    }
    Engine::current().backend().audio().play(voice_, clip, loop, volume_);
    const std::string& name = traceName.empty() ? nodeName() : traceName;
    Trace::write(traceAsMusic ? "music play " + clip->name : "sound " + name + " " + clip->name);
}

void AudioSource::stop() {
    if (voice_ < 0) {
        return;
    }
    AudioDevice& device = Engine::current().backend().audio();
    // Asked before stop(), which ends both states; a clip that had already run out leaves no stop
    // line in the trace.
    const bool wasOn = device.isPlaying(voice_) || device.isPaused(voice_);
    device.stop(voice_);
    if (wasOn && clip) {
        const std::string& name = traceName.empty() ? nodeName() : traceName;
        Trace::write(traceAsMusic ? std::string("music stop") : "stop " + name + " " + clip->name);
    }
}

void AudioSource::pause() {
    if (voice_ >= 0) {
        Engine::current().backend().audio().pause(voice_);
    }
}

void AudioSource::unPause() {
    if (voice_ >= 0) {
        Engine::current().backend().audio().resume(voice_);
    }
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && Engine::exists() && Engine::current().backend().audio().isPlaying(voice_);
}

bool AudioSource::isPaused() const {
    return voice_ >= 0 && Engine::exists() && Engine::current().backend().audio().isPaused(voice_);
}

} // namespace platform
