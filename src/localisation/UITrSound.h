#pragma once

#include "audio/SoundPlayer.h"
#include "localisation/TrSoundsData.h"

#include <memory>
#include <string>
#include <vector>

// Plays voices of a bank by key, in the bank's language, through the sound manager.
class UITrSound : public platform::ComponentOf<UITrSound, SoundPlayer> {
public:
    std::shared_ptr<TrSoundsData> soundData;
    std::vector<std::string> soundId;
    // Length in seconds of the voice last started; 0 after Stop and when no voice was found.
    float AudioClipLength = 0;

    // Stops first, so a restart never leaves an earlier schedule running.
    void Restart() override;
    void Play() override;
    void Play(int i) override;
    // Cancels the schedules and cuts the voice this player last started.
    void Stop() override;

private:
    platform::AudioClipRef currentClip;
};
