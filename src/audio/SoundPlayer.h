#pragma once

#include "platform/scene/component.h"

#include <limits>

// What the effect and voice players share: the authored schedule of plays and the moments
// that start it.
class SoundPlayer : public platform::Component {
public:
    bool PlayOnStart = false;
    bool PlayOnDisable = false;
    bool PlayOnLoop = false;
    float Delay = 0;
    float Repeat = std::numeric_limits<float>::infinity();
    float Volumen = 1;

    virtual void Restart() = 0;
    virtual void Play() = 0;
    virtual void Play(int index) = 0;
    virtual void Stop() = 0;

    const platform::OperationTable& operations() const override;

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;

    // Calls Play after Delay seconds and then every Repeat seconds (once with an infinite one).
    void schedulePlays();

    void start() override;
    void onDisable() override;
};
