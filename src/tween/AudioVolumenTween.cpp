/*
 * Feeds a tweened value into an audio channel's volume. `start` finds the channel and sets `From`
 * at once, before any run is requested.
 */
#include "tween/AudioVolumenTween.h"

#include "platform/audio/audio_source.h"

void AudioVolumenTween::start() {
    channel_ = drivenElement<platform::AudioSource>("AudioVolumenTween", "audio channel");
    apply(From);
}

// Stops first, so that no running tween writes over the rewound volume.
void AudioVolumenTween::Reset() {
    stopNodeTweens();
    rewind();
}

// Values arriving while there is no channel are dropped.
void AudioVolumenTween::apply(const float& volume) {
    if (channel_) {
        channel_->setVolume(volume);
    }
}

const platform::OperationTable& AudioVolumenTween::operations() const {
    static const auto table = platform::OperationTable::of<AudioVolumenTween>(
        {{"PlayTween", &AudioVolumenTween::PlayTween},
         {"ReverseTween", &AudioVolumenTween::ReverseTween},
         {"ToggleTween", &AudioVolumenTween::ToggleTween},
         {"Reset", &AudioVolumenTween::Reset}});
    return table;
}

void AudioVolumenTween::remapReferences(const platform::CloneMap& map) {
    map.remap(channel_);
    TwoWayTrackTween::remapReferences(map);
}
