/*
 * Adds frame time to today's entry of the stored play seconds while none of the listed nodes is
 * shown, and compares that entry with the day's limit. The record in memory grows every playing
 * frame, but the file is written only once enough play has gathered, and again on destruction if
 * some is left.
 */
#include "parents/PlayClock.h"

#include "parents/LocalDay.h"
#include "parents/ParentsStore.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

#include <algorithm>

double PlayClock::playedToday() {
    const auto& days = ParentsStore::settings().playSeconds;
    const auto today = days.find(local_day::today());
    return today == days.end() ? 0 : today->second;
}

bool PlayClock::restDue() {
    return restDue(ParentsStore::settings(), local_day::today());
}

bool PlayClock::restDue(const ParentsSettings& settings, const std::string& today) {
    if (settings.playTimeLimit <= 0 || settings.restLiftedOn == today) {
        return false;
    }
    const auto played = settings.playSeconds.find(today);
    // The limit is in minutes and play in seconds: a limit of 20 is reached at exactly 1200.
    return played != settings.playSeconds.end() && played->second >= settings.playTimeLimit * 60.0;
}

void PlayClock::liftRestForToday() {
    // Stores the day instead of a flag, so the permission lapses by itself when the day turns.
    ParentsStore::settings().restLiftedOn = local_day::today();
    ParentsStore::save();
}

bool PlayClock::playing() const {
    return std::none_of(
        notPlayingWhileShown.begin(), notPlayingWhileShown.end(),
        [](const platform::Node* node) { return node && node->activeInHierarchy(); });
}

void PlayClock::update() {
    if (!playing()) {
        return;
    }
    const double step = platform::Time::deltaTime();
    ParentsSettings& settings = ParentsStore::settings();
    // Read afresh each frame, so play across midnight continues in the new day's entry.
    const std::string today = local_day::today();
    settings.playSeconds[today] += step;
    unsaved_ += step;
    if (unsaved_ >= kSaveEverySeconds) {
        settings.keepRecentDays(today);
        ParentsStore::save();
        unsaved_ = 0;
    }
}

void PlayClock::onDestroy() {
    if (unsaved_ > 0) {
        ParentsStore::save();
    }
}

void PlayClock::remapReferences(const platform::CloneMap& map) {
    for (auto*& node : notPlayingWhileShown) {
        map.remap(node);
    }
}
