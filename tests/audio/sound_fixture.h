/*
 * Gives the sound tests a bank of short clips, the shared manager and a one-word view of what a
 * channel plays.
 */
#pragma once

#include "audio/SSoundManager.h"
#include "audio/SoundsData.h"
#include "platform/audio/audio_source.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <memory>
#include <string>
#include <vector>

// A sound manager and a bank of clips named after their index ("s0", "s1", ...).
class SoundTest : public testsupport::EngineTest {
protected:
    // By default s0 to s3 last 1 s and s4 lasts 2 s; a clip's position in the list is also its
    // bank index.
    explicit SoundTest(std::vector<float> lengths = {1, 1, 1, 1, 2}) {
        bank = std::make_shared<SoundsData>();
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const std::string name = "s" + std::to_string(i);
            bank->sounds.push_back({name, testsupport::makeClip(dataDir(), name, lengths[i])});
        }
    }

    SoundManager::SSoundManager& manager() { return SoundManager::SSoundManager::GetInstance(); }
    const platform::AudioSource& fx(int i) { return manager().effectChannel(i); }
    // An idle channel, or one without a clip, reads as "-".
    std::string playing(int i) {
        return fx(i).isPlaying() && fx(i).clip ? fx(i).clip->name : std::string("-");
    }

    std::shared_ptr<SoundsData> bank;
};
