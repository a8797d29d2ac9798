/*
 * Plays sounds through a fixed pool of audio sources that awake adds to this node, plus one source
 * for music. A request picks a channel, records the clip's kind, factor and start time in arrays
 * parallel to the pool, and then plays. Setters store their own factor and recompute the whole
 * product for the sources concerned, so factors never accumulate. update reads the voice flags to
 * move the music's duck. The source pointers are null until awake fills them and are used
 * unchecked, so awake must run before anything is played, stopped or given a volume.
 */
#include "audio/SSoundManager.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <string>

namespace SoundManager {

using platform::AudioSource;

SSoundManager& SSoundManager::GetInstance() {
    return Instance::getOrMake("SSoundManager");
}

void SSoundManager::awake() {
    Instance::claim(*this);
    for (int i = 0; i < maxAudioSource; ++i) {
        m_SourceFX[i] = &node().addComponent<AudioSource>();
        m_SourceFX[i]->traceName = "fx" + std::to_string(i);
    }
    m_SourceMusic = &node().addComponent<AudioSource>();
    m_SourceMusic->loop = true;
    m_SourceMusic->setVolume(1);
    m_SourceMusic->traceName = "music";
    m_SourceMusic->traceAsMusic = true;
}

void SSoundManager::onDestroy() {
    Instance::release(*this);
}

// Passes the pool and music pointers by reference, so that a cloned manager can be pointed at its
// own sources instead of the original's.
void SSoundManager::remapReferences(const platform::CloneMap& map) {
    for (auto*& channel : m_SourceFX) {
        map.remap(channel);
    }
    map.remap(m_SourceMusic);
}

void SSoundManager::playSoundFX(const platform::AudioClipRef& fx, bool isLoop, float volume) {
    playOnChannel(fx, isLoop, volume, false);
}

void SSoundManager::playVoice(const platform::AudioClipRef& voice, bool isLoop, float volume) {
    playOnChannel(voice, isLoop, volume, true);
}

void SSoundManager::playOnChannel(const platform::AudioClipRef& clip, bool isLoop, float volume,
                                  bool voice) {
    // A voice that is switched off is turned away before a channel is chosen, so it cannot cut off
    // an effect that is still playing.
    if (!clip || (voice && !m_Levels.voicesOn)) {
        return;
    }
    const int free = channelForNewSound();
    if (free < 0) {
        return;
    }
    AudioSource& channel = *m_SourceFX[free];
    if (channel.isPlaying()) {
        channel.stop();
    }
    channel.clip = clip;
    channel.loop = isLoop;
    // Kind and factor go in before applyEffectVolume, which reads both; otherwise the clip would
    // start at the volume of the channel's previous one.
    m_VoiceOnFX[free] = voice;
    m_FactorFX[free] = volume;
    applyEffectVolume(free);
    channel.play();
    m_StartedAtFX[free] = platform::Time::unscaledTime();
}

// With a master volume of 0.5, an effects level of 0.8 and a clip factor of 0.5, the channel is
// set to 0.2.
void SSoundManager::applyEffectVolume(int index) {
    const float level = m_VoiceOnFX[index] ? m_Levels.voices : m_Levels.effects;
    m_SourceFX[index]->setVolume(GeneralSfxVolument * level * m_FactorFX[index]);
}

int SSoundManager::channelForNewSound() const {
    const int idle = idleChannel();
    return idle >= 0 ? idle : oldestEffect();
}

int SSoundManager::idleChannel() const {
    for (int i = 0; i < maxAudioSource; ++i) {
        if (!m_SourceFX[i]->isPlaying()) {
            return i;
        }
    }
    return -1;
}

// Meant for when no channel is idle, as it does not ask whether a channel is playing. With start
// times 4.0, 2.5 and 3.1 and a voice on channel 1, it picks channel 2; on equal times the lower
// index wins.
int SSoundManager::oldestEffect() const {
    int oldest = -1;
    for (int i = 0; i < maxAudioSource; ++i) {
        if (m_VoiceOnFX[i] || m_SourceFX[i]->loop) {
            continue;
        }
        if (oldest < 0 || m_StartedAtFX[i] < m_StartedAtFX[oldest]) {
            oldest = i;
        }
    }
    return oldest;
}

bool SSoundManager::voicePlaying() const {
    for (int i = 0; i < maxAudioSource; ++i) {
        // The voice flag outlives the clip and changes only when the channel is reused, so
        // isPlaying has to be asked as well.
        if (m_VoiceOnFX[i] && m_SourceFX[i]->isPlaying()) {
            return true;
        }
    }
    return false;
}

// Eases the music's duck towards where it belongs, on unscaled time so a paused game still
// brings the music back.
void SSoundManager::update() {
    const bool ducked = voicePlaying();
    const float target = ducked ? kDuckedMusicGain : 1.0f;
    const float seconds = ducked ? kDuckSeconds : kUnduckSeconds;
    // The rate is constant: the full way is 0.602, so a frame of 0.05 s lowers the gain by about
    // 0.2 and raises it by about 0.05. A voice that ends halfway through the duck turns it round
    // from where it stands.
    const float step = (1.0f - kDuckedMusicGain) * platform::Time::unscaledDeltaTime() / seconds;
    // Clamping to the target prevents overshoot and makes next equal the stored duck at rest, so
    // the volume is not set again every frame.
    const float next = m_MusicDuck < target ? std::min(target, m_MusicDuck + step)
                                            : std::max(target, m_MusicDuck - step);
    if (next != m_MusicDuck) {
        m_MusicDuck = next;
        applyMusicVolume();
    }
}

void SSoundManager::applyEffectVolumes() {
    for (int i = 0; i < maxAudioSource; ++i) {
        applyEffectVolume(i);
    }
    // Must come before the loop: the list holds plain pointers, and one whose lifetime has expired
    // may not be dereferenced.
    forgetDeletedChannels();
    for (const FollowingChannel& following : m_FollowingFX) {
        following.channel->setVolume(effectsVolume());
    }
}

void SSoundManager::forgetDeletedChannels() {
    std::erase_if(m_FollowingFX, [](const FollowingChannel& f) { return f.alive.expired(); });
}

void SSoundManager::followEffectsLevel(AudioSource& channel) {
    // Pruning first also keeps a new source that reuses a deleted one's address from being
    // mistaken for the old entry and left out.
    forgetDeletedChannels();
    if (std::none_of(m_FollowingFX.begin(), m_FollowingFX.end(),
                     [&](const FollowingChannel& f) { return f.channel == &channel; })) {
        m_FollowingFX.push_back({&channel, channel.lifetime()});
    }
    channel.setVolume(effectsVolume());
}

// At full master and music level, a fade of 0.5 under a fully ducked gain of 0.398 gives 0.199.
void SSoundManager::applyMusicVolume() {
    m_SourceMusic->setVolume(GeneralMusicVolument * m_MusicDuck * m_MusicFade * m_Levels.music);
}

void SSoundManager::stopSFX(const platform::AudioClipRef& sound) {
    if (!sound) {
        return;
    }
    for (AudioSource* channel : m_SourceFX) {
        // Clips are matched by name, and one call stops one channel, the lowest-numbered match.
        if (channel->isPlaying() && channel->clip && channel->clip->name == sound->name) {
            channel->stop();
            return;
        }
    }
}

void SSoundManager::stopVoices() {
    for (int i = 0; i < maxAudioSource; ++i) {
        if (m_VoiceOnFX[i] && m_SourceFX[i]->isPlaying()) {
            m_SourceFX[i]->stop();
        }
    }
}

// Loops and voices on the pool stop too; the music and the following channels are left alone.
void SSoundManager::stopAllSFX() {
    for (AudioSource* channel : m_SourceFX) {
        channel->stop();
    }
}

void SSoundManager::playMusic(const platform::AudioClipRef& music, bool loop) {
    if (!music) {
        return;
    }
    m_SourceMusic->clip = music;
    m_SourceMusic->loop = loop;
    applyMusicVolume();
    m_SourceMusic->play();
}

void SSoundManager::pauseMusic() {
    m_SourceMusic->pause();
}

void SSoundManager::resumeMusic() {
    m_SourceMusic->unPause();
}

void SSoundManager::stopMusic() {
    m_SourceMusic->stop();
}

void SSoundManager::setVolumeFX(float volume) {
    GeneralSfxVolument = volume;
    applyEffectVolumes();
}

void SSoundManager::setVolumeMusic(float volume) {
    GeneralMusicVolument = volume;
    applyMusicVolume();
}

void SSoundManager::setLevels(const Levels& levels) {
    m_Levels = levels;
    // Stopping the voices also makes voicePlaying false, so the next updates bring the music back
    // up.
    if (!m_Levels.voicesOn) {
        stopVoices();
    }
    applyEffectVolumes();
    applyMusicVolume();
}

void SSoundManager::setMusicFade(float gain) {
    m_MusicFade = std::clamp(gain, 0.0f, 1.0f);
    applyMusicVolume();
}

} // namespace SoundManager
