#include "tween/AudioVolumenTween.h"

#include "platform/audio/audio_source.h"

void AudioVolumenTween::start() {
    channel_ = drivenElement<platform::AudioSource>("AudioVolumenTween", "audio channel");
    apply(From);
}

void AudioVolumenTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween(false);
    }
}

void AudioVolumenTween::PlayTween(bool force) {
    if (gate_.openForward(force)) {
        run(From, To, OnStart, OnCompleted);
    }
}

void AudioVolumenTween::ReverseTween(bool force) {
    if (gate_.openReverse(force)) {
        run(To, From, OnReverseStart, OnReverseCompleted);
    }
}

void AudioVolumenTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween(false);
    } else {
        PlayTween(false);
    }
}

void AudioVolumenTween::Reset() {
    stopNodeTweens();
    apply(From);
    gate_.clear();
}

void AudioVolumenTween::run(float from, float to, platform::Event<>& started,
                            platform::Event<>& completed) {
    startValueTween<float>(
        from, to, timing(), raise(started), [this](float v) { apply(v); }, raise(completed));
}

void AudioVolumenTween::apply(float volume) {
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
    remapEvents(map, OnStart, OnCompleted, OnReverseStart, OnReverseCompleted);
}
