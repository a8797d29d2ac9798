#include "audio/SoundPlayer.h"

#include <cmath>

void SoundPlayer::schedulePlays() {
    if (std::isinf(Repeat)) {
        invoke("Play", Delay);
    } else {
        invokeRepeating("Play", Delay, Repeat);
    }
}

void SoundPlayer::start() {
    if (PlayOnStart) {
        Restart();
    }
}

void SoundPlayer::onDisable() {
    if (PlayOnDisable) {
        invoke("Play", 0);
    }
}

bool SoundPlayer::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "Play") {
        if (std::holds_alternative<int>(arg)) {
            Play(std::get<int>(arg));
        } else {
            Play();
        }
    } else if (operation == "Restart") {
        Restart();
    } else if (operation == "Stop") {
        Stop();
    } else {
        return false;
    }
    return true;
}
