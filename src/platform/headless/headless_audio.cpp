/*
 * Plays sounds on paper: no audio is produced, and whether a voice is playing, paused or finished
 * is worked out from its flags, its start time and the clock at the moment of asking. Starts and
 * fades are also appended to logs that outlive the voice. Calls on an unknown voice do nothing,
 * and queries answer false or zero.
 */
#include "platform/headless/headless_audio.h"

namespace platform {
namespace {

// Frame times are sums of 1/25 s; this keeps their rounding from shortening or lengthening a clip.
constexpr double kEpsilon = 1e-6;

} // namespace

int HeadlessAudio::createVoice() {
    voices_[nextVoice_] = Voice{};
    return nextVoice_++;
}

void HeadlessAudio::destroyVoice(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        // The fade is logged before the erase, since it reads the voice's clip.
        fadeOut(voice, it->second);
        voices_.erase(it);
    }
}

// Needs the voice's old state, so callers run it before they change the clip or the flags. A voice
// that is on has a clip, because play refuses a null one.
void HeadlessAudio::fadeOut(int voice, Voice& v) {
    // A paused sound is silent already: it ends without a fade, as on a sound card.
    if (!v.on || v.paused || finished(v)) {
        return;
    }
    const double now = clock_();
    v.fadingUntil = now + kStopFadeSeconds;
    faded_.push_back({voice, v.clip->name, now, v.fadingUntil});
}

void HeadlessAudio::play(int voice, const AudioClipRef& clip, bool loop, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) {
        return;
    }
    Voice& v = it->second;
    fadeOut(voice, v);
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.on = true;
    v.paused = false;
    v.start = clock_();
    started_.push_back({voice, clip->name, v.start, loop, volume});
}

void HeadlessAudio::stop(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        fadeOut(voice, it->second);
        it->second.on = false;
        it->second.paused = false;
    }
}

void HeadlessAudio::pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.on || it->second.paused || finished(it->second)) {
        return;
    }
    it->second.paused = true;
    it->second.pausedAt = clock_();
}

void HeadlessAudio::resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) {
        return;
    }
    Voice& v = it->second;
    v.paused = false;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15,
    // it now starts at 13, with 2 seconds played.
    v.start += clock_() - v.pausedAt;
}

void HeadlessAudio::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

void HeadlessAudio::setLoop(int voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.loop = loop;
    }
}

bool HeadlessAudio::finished(const Voice& v) const {
    if (v.loop || !v.clip) {
        return false;
    }
    // A paused voice is measured at the moment it was paused, so it cannot finish while it waits.
    const double now = v.paused ? v.pausedAt : clock_();
    return now - v.start + kEpsilon >= v.clip->length;
}

bool HeadlessAudio::isPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.on && !it->second.paused && !finished(it->second);
}

bool HeadlessAudio::isPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.on && it->second.paused;
}

bool HeadlessAudio::isFading(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && clock_() + kEpsilon < it->second.fadingUntil;
}

float HeadlessAudio::volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

} // namespace platform
