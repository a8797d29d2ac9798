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
    return runNamed(
        operation, arg,
        {
            {"PlayTween", [this](const auto& argument) { PlayTween(flagOf(argument)); }},
            {"ReverseTween", [this](const auto& argument) { ReverseTween(flagOf(argument)); }},
            {"ToggleTween", [this](const auto&) { ToggleTween(); }},
            {"Reset", [this](const auto&) { Reset(); }},
        });
}

void AudioVolumenTween::remapReferences(const platform::CloneMap& map) {
    map.remap(channel_);
    TwoWayTrackTween::remapReferences(map);
}
