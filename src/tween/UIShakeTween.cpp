/*
 * Starts up to three independent shakes on one node, one for each active track. update() plays
 * them by itself when AutoStart is set, and onEnable clears the gate so that this can happen again
 * after each showing.
 */
#include "tween/UIShakeTween.h"

void UIShakeTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween();
    }
}

// Does not consult the gate, so a direct call starts the shakes each time.
void UIShakeTween::PlayTween() {
    shake(position, platform::ShakeKind::Position);
    shake(rotation, platform::ShakeKind::Rotation);
    shake(scale, platform::ShakeKind::Scale);
}

void UIShakeTween::shake(ShakeTrack& track, platform::ShakeKind kind) {
    // An inactive track starts nothing and raises no events. With position and scale active,
    // PlayTween starts two shakes, each with its own delay, duration and callbacks.
    if (!track.isActive) {
        return;
    }
    platform::TweenCallbacks callbacks;
    callbacks.receiver = this;
    callbacks.onStart = raise(track.OnStart);
    callbacks.onComplete = raise(track.OnCompleted);
    platform::TweenEngine::current().shake(
        node(), kind, {track.Ammount, track.Delay, track.Duration, track.IgnoreTimeScale},
        std::move(callbacks));
}

const platform::OperationTable& UIShakeTween::operations() const {
    static const auto table =
        platform::OperationTable::of<UIShakeTween>({{"PlayTween", &UIShakeTween::PlayTween}});
    return table;
}

void UIShakeTween::remapReferences(const platform::CloneMap& map) {
    // The tracks' events are listed one by one, so an event added to ShakeTrack must be added here
    // too.
    remapEvents(map, position.OnStart, position.OnCompleted, rotation.OnStart, rotation.OnCompleted,
                scale.OnStart, scale.OnCompleted);
}
