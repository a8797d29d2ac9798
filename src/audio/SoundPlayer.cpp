/*
 * Turns the authored delay and repeat into timed calls of Play, begun by start or onDisable when
 * the matching flag is set. What a play or a restart does is left to the derived player.
 */
#include "audio/SoundPlayer.h"

#include <cmath>
#include <optional>

void SoundPlayer::schedulePlays() {
    // Infinity marks a single play, so it must not reach invokeRepeating as an interval.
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

const platform::OperationTable& SoundPlayer::operations() const {
    static const auto table = platform::OperationTable::of<SoundPlayer>(
        {{"Play", [](SoundPlayer& player,
                     std::optional<int> index) { index ? player.Play(*index) : player.Play(); }},
         {"Restart", &SoundPlayer::Restart},
         {"Stop", &SoundPlayer::Stop}});
    return table;
}
