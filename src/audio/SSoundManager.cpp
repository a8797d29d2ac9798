#include "audio/SSoundManager.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"

#include <string>

namespace SoundManager {

using platform::AudioSource;

SSoundManager& SSoundManager::GetInstance() {
    if (!instance || instance->node().isDestroyPending()) {
        auto& persistent = platform::Engine::current().scenes().persistentScene().root();
        persistent.createChild("SSoundManager").addComponent<SSoundManager>();
    }
    return *instance;
}

void SSoundManager::forgetInstance() {
    if (instance) {
        platform::Engine::current().queueDestroy(instance->node());
        instance = nullptr;
    }
}

void SSoundManager::awake() {
    instance = this;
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
    if (instance == this) {
        instance = nullptr;
    }
}

void SSoundManager::remapReferences(const platform::CloneMap& map) {
    for (auto*& channel : m_SourceFX) {
        map.remap(channel);
    }
    map.remap(m_SourceMusic);
}

void SSoundManager::playSoundFX(const platform::AudioClipRef& fx, bool isLoop, float volume) {
    if (!fx) {
        return;
    }
    for (AudioSource* channel : m_SourceFX) {
        if (!channel->isPlaying()) {
            channel->clip = fx;
            channel->loop = isLoop;
            channel->setVolume(GeneralSfxVolument * volume);
            channel->play();
            return;
        }
    }
}

void SSoundManager::stopSFX(const platform::AudioClipRef& sound) {
    if (!sound) {
        return;
    }
    for (AudioSource* channel : m_SourceFX) {
        if (channel->isPlaying() && channel->clip && channel->clip->name == sound->name) {
            channel->stop();
            return;
        }
    }
}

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
    m_SourceMusic->setVolume(GeneralMusicVolument);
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
    for (AudioSource* channel : m_SourceFX) {
        channel->setVolume(volume);
    }
}

void SSoundManager::setVolumeMusic(float volume) {
    m_SourceMusic->setVolume(volume);
    GeneralMusicVolument = volume;
}

} // namespace SoundManager
