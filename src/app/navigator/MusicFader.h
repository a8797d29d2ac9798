#pragma once

#include "platform/audio/audio_clip.h"

// Moves the sound manager's music channel from one tune to the next without a jump: the tune
// that plays fades out, then the next starts from its beginning, silent, and fades in. Asked
// for the tune that plays already, it keeps it, and one that was fading out comes back.
class MusicFader {
public:
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr double kFadeInSeconds = 1.0;

    // Starts `tune` from its beginning at full volume, in place of whatever played.
    void play(const platform::AudioClipRef& tune);
    // Fades to `tune`, or starts it when nothing plays.
    void fadeTo(const platform::AudioClipRef& tune);
    // Stops the music at once, and any change of tune under way with it.
    void stop();
    // Moves the fade on by `seconds`.
    void update(double seconds);

private:
    void setGain(double gain);

    // The tune that starts once the one playing has faded out, or none.
    platform::AudioClipRef next_;
    double gain_ = 1;
};
