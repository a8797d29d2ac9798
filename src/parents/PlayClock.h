#pragma once

#include "platform/scene/component.h"

#include <string>
#include <vector>

struct ParentsSettings;
namespace platform {
class Node;
}

// Counts the child's play on the game's clock, into the local day it falls on, and tells when
// the day's limit is reached. Time spent on a grown-up's popup or on the rest screen is not play.
class PlayClock : public platform::ComponentOf<PlayClock> {
public:
    // Play is written to the file this often, and when the clock ends.
    static constexpr double kSaveEverySeconds = 30;

    // While any of these is shown, the clock stands still.
    std::vector<platform::Node*> notPlayingWhileShown;

    // Today's limit is on, reached, and not lifted by a grown-up.
    static bool restDue();
    static bool restDue(const ParentsSettings& settings, const std::string& today);
    // A grown-up let the child play on for the rest of today.
    static void liftRestForToday();
    // Seconds played today.
    static double playedToday();

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void update() override;
    void onDestroy() override;

private:
    bool playing() const;

    double unsaved_ = 0;
};
