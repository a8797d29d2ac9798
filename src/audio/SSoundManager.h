#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component_singleton.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class AudioSource;
}

namespace SoundManager {

// The one place where effects, voices and music are played: three effect channels and one music
// channel on a node that survives scene loads. Voices share the effect channels; while one
// plays, the music steps back by about 8 dB so the words are heard, and comes back when it ends.
// A new effect or voice takes the first idle channel. With every channel busy it takes the one
// whose short effect began first, most of it heard already, and never a loop or a voice: a
// narration waits for its voice, and a touch answers at once. When each channel plays a loop or
// a voice, the new sound is dropped.
class SSoundManager : public platform::ComponentOf<SSoundManager> {
public:
    static constexpr int maxAudioSource = 3;
    // The music's gain under a voice (-8 dB) and how long it takes to go down and come back.
    static constexpr float kDuckedMusicGain = 0.398f;
    static constexpr float kDuckSeconds = 0.15f;
    static constexpr float kUnduckSeconds = 0.6f;

    static SSoundManager& GetInstance();
    // The live manager, or none.
    static SSoundManager* existing() { return Instance::existing(); }

    void playSoundFX(const platform::AudioClipRef& fx, bool isLoop, float volume);
    // As playSoundFX, for a spoken clip: the music ducks under it.
    void playVoice(const platform::AudioClipRef& voice, bool isLoop, float volume);
    void stopSFX(const platform::AudioClipRef& sound);
    void stopAllSFX();
    void playMusic(const platform::AudioClipRef& music, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    // The master volumes. A change is heard at once, on what already plays too.
    void setVolumeFX(float volume);
    void setVolumeMusic(float volume);
    // A factor on the music's volume, 0 to 1, by which a change of tune fades one out and the
    // next in; it stays until set again.
    void setMusicFade(float gain);

    // Each kind's own level, 0 to 1, over the master volumes. With voices off a voice is not
    // played, and one still speaking is stopped, while whoever waits for its end still waits as
    // long as it lasts. Like the master volumes, a new level is heard at once on what already
    // plays.
    struct Levels {
        float music = 1;
        float voices = 1;
        float effects = 1;
        bool voicesOn = true;
    };
    void setLevels(const Levels& levels);
    // An effect channel of a component's own (a world figure's sound): from now on it plays at
    // the effects' master volume and level, and a change of either is heard on it at once, as
    // on the three channels here. It is let go when it is deleted.
    void followEffectsLevel(platform::AudioSource& channel);

    // For reading back what plays where.
    const platform::AudioSource& effectChannel(int index) const { return *m_SourceFX.at(index); }
    const platform::AudioSource& musicChannel() const { return *m_SourceMusic; }

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    using Instance = platform::ComponentSingleton<SSoundManager>;

    void playOnChannel(const platform::AudioClipRef& clip, bool isLoop, float volume, bool voice);
    // Where a new effect or voice plays: an idle channel, else the oldest one-shot effect's, or -1.
    int channelForNewSound() const;
    // The first channel with nothing playing, or -1.
    int idleChannel() const;
    // The channel of the one-shot effect that began first, or -1 when each plays a loop or a
    // voice.
    int oldestEffect() const;
    bool voicePlaying() const;
    void stopVoices();
    // Channel `index` at the master volume, its kind's level and its clip's own factor.
    void applyEffectVolume(int index);
    void applyEffectVolumes();
    void applyMusicVolume();
    float effectsVolume() const { return GeneralSfxVolument * m_Levels.effects; }
    void forgetDeletedChannels();

    std::array<platform::AudioSource*, maxAudioSource> m_SourceFX{};
    platform::AudioSource* m_SourceMusic = nullptr;
    float GeneralSfxVolument = 1;
    float GeneralMusicVolument = 1;
    std::array<bool, maxAudioSource> m_VoiceOnFX{};
    // The factor each channel's clip was started with, kept so a level change can reapply it.
    std::array<float, maxAudioSource> m_FactorFX{};
    // When each channel's last clip began, on the unscaled clock.
    std::array<double, maxAudioSource> m_StartedAtFX{};
    // Channels of components' own that follow the effects' volume, each until it is deleted.
    struct FollowingChannel {
        platform::AudioSource* channel;
        std::weak_ptr<const void> alive;
    };
    std::vector<FollowingChannel> m_FollowingFX;
    float m_MusicDuck = 1;
    Levels m_Levels;
    float m_MusicFade = 1;
};

} // namespace SoundManager
