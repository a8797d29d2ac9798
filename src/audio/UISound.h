#pragma once

#include "audio/SoundPlayer.h"
#include "audio/SoundsData.h"

#include <memory>
#include <vector>

// Plays effects of a bank through the sound manager; it owns no channel.
class UISound : public platform::ComponentOf<UISound, SoundPlayer> {
public:
    std::shared_ptr<SoundsData> soundData;
    // The bank indices this player may play; Play(int) and Stop(int) take positions in it.
    std::vector<int> soundIndex;

    // Adds a schedule of plays; earlier schedules stay in force.
    void Restart() override { schedulePlays(); }
    void Play() override;
    void Play(int index) override;
    // Cancels the schedules; sounds already playing go on.
    void Stop() override { cancelInvoke(); }
    void Stop(int index);
    void StopAll();

    const platform::OperationTable& operations() const override;

private:
    platform::AudioClipRef clipAt(int index) const;
};
