#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/process_state.h"
#include "platform/scene/component.h"

#include <array>

namespace platform {
class AudioSource;
}

namespace SoundManager {

// The one place where effects, voices and music are played: three effect channels and one music
// channel on a node that survives scene loads. A new effect takes the first idle channel; when
// all three are busy it is dropped.
class SSoundManager : public platform::ComponentOf<SSoundManager> {
public:
    static constexpr int maxAudioSource = 3;

    static SSoundManager& GetInstance();
    // The live manager, or none.
    static SSoundManager* existing() { return instance; }

    void playSoundFX(const platform::AudioClipRef& fx, bool isLoop, float volume);
    void stopSFX(const platform::AudioClipRef& sound);
    void stopAllSFX();
    void playMusic(const platform::AudioClipRef& music, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    void setVolumeFX(float volume);
    void setVolumeMusic(float volume);

    // For reading back what plays where.
    const platform::AudioSource& effectChannel(int index) const { return *m_SourceFX.at(index); }
    const platform::AudioSource& musicChannel() const { return *m_SourceMusic; }

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // A new process has no manager: the next request makes one.
    static void forgetInstance();

    static inline SSoundManager* instance = nullptr;
    static inline const bool resetRegistered = platform::registerProcessReset(&forgetInstance);

    std::array<platform::AudioSource*, maxAudioSource> m_SourceFX{};
    platform::AudioSource* m_SourceMusic = nullptr;
    float GeneralSfxVolument = 1;
    float GeneralMusicVolument = 1;
};

} // namespace SoundManager
