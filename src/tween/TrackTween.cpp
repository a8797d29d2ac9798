/*
 * Turns play, reverse, toggle and automatic-start requests into runs, using the gate to refuse a
 * repeat in the same direction unless it is forced.
 */
#include "tween/TrackTween.h"

void TrackTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        autoPlay();
    }
}

void TrackTween::playForward(bool force) {
    // canRun must come first: openForward records the request as played, so asking it earlier
    // would block the next unforced play although no run had started.
    if (canRun() && gate_.openForward(force)) {
        runForward();
    }
}

void TrackTween::pauseTrack() {
    pauseNodeTweens();
    isPlaying = false;
}

void TrackTween::resumeTrack() {
    resumeNodeTweens();
    isPlaying = true;
}

void TrackTween::remapReferences(const platform::CloneMap& map) {
    remapEvents(map, OnStart, OnCompleted);
}

void TwoWayTrackTween::playReverse(bool force) {
    if (canRun() && gate_.openReverse(force)) {
        runReverse();
    }
}

void TwoWayTrackTween::toggle() {
    if (gate_.Played) {
        playReverse(false);
    } else {
        playForward(false);
    }
}

void TwoWayTrackTween::remapReferences(const platform::CloneMap& map) {
    TrackTween::remapReferences(map);
    remapEvents(map, reverseStarted(), reverseCompleted());
}
