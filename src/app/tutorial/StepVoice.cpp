#include "app/tutorial/StepVoice.h"

#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "localisation/UITrSound.h"
#include "platform/backend/input_queue.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/services.h"

#include <algorithm>

void StepVoice::onEnable() {
    due_ = true;
}

// A hint that comes up while the game still speaks (the name of the figure just built) waits for
// the end of those words: two voices at once are heard as neither.
bool StepVoice::gameStillSpeaks() {
    float left = 0;
    withCues([&](Sounds& cues) { left = cues.anyVoiceLeft(); });
    return left > 0;
}

void StepVoice::speakIfDue() {
    if (!due_ || gameStillSpeaks()) {
        return;
    }
    due_ = false;
    // A hint laid out before the tutorial starts, or left over from a closed one, is not spoken.
    if (voice && Tutorial::isAt(step) && !platform::services::input().pointerHeld()) {
        voice->Play(step);
        speaking_ = true;
    }
}

void StepVoice::update() {
    speakIfDue();
    if (!speaking_) {
        return;
    }
    const auto& events = platform::services::input().pointerEvents();
    if (std::any_of(events.begin(), events.end(), [](const platform::PointerInput& event) {
            return event.action == platform::PointerAction::Down;
        })) {
        stop();
    }
}

void StepVoice::onDisable() {
    due_ = false;
    stop();
}

void StepVoice::stop() {
    if (speaking_ && voice) {
        voice->Stop();
    }
    speaking_ = false;
}

void StepVoice::remapReferences(const platform::CloneMap& map) {
    map.remap(voice);
}
