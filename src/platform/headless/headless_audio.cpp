/*
 * Simulates voices without making any sound. Each voice is a map entry with a start time, and
 * whether it still plays is worked out from the supplied clock when someone asks, so no update
 * call is needed. Operations on an unknown voice do nothing, and queries about one answer false or
 * zero.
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
    voices_.erase(voice);
}

// Playing on a busy voice restarts it with the new clip. A null clip leaves the current playback
// and the history untouched.
void HeadlessAudio::play(int voice, const AudioClipRef& clip, bool loop, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) {
        return;
    }
    Voice& v = it->second;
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
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 15,
    // the voice gets start 13 and carries on at position 2.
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
    // A paused voice is measured at the moment of its pause, so it cannot run out while it waits.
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

float HeadlessAudio::volume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

} // namespace platform
