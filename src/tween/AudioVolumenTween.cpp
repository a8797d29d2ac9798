#include "tween/AudioVolumenTween.h"

#include "platform/audio/audio_source.h"

void AudioVolumenTween::start() {
    channel_ = drivenElement<platform::AudioSource>("AudioVolumenTween", "audio channel");
    apply(From);
}

void AudioVolumenTween::Reset() {
    stopNodeTweens();
    rewind();
}

void AudioVolumenTween::apply(const float& volume) {
    if (channel_) {
        channel_->setVolume(volume);
    }
}

bool AudioVolumenTween::runOperation(std::string_view operation,
                                     const platform::OperationArgument& arg) {
    if (operation == "PlayTween") {
        PlayTween(flagOf(arg));
    } else if (operation == "ReverseTween") {
        ReverseTween(flagOf(arg));
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else if (operation == "Reset") {
        Reset();
    } else {
        return false;
    }
    return true;
}

void AudioVolumenTween::remapReferences(const platform::CloneMap& map) {
    map.remap(channel_);
    TwoWayTrackTween::remapReferences(map);
}
