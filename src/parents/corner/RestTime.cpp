#include "parents/corner/RestTime.h"

#include "app/navigator/Main.h"
#include "parents/PlayClock.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"

void RestTime::update() {
    sinceCheck_ += platform::Time::unscaledDeltaTime();
    if (sinceCheck_ < kCheckEverySeconds) {
        return;
    }
    sinceCheck_ = 0;
    // Not under a grown-up's popup: the gate opened from here leads on by itself.
    if (main && !main->shownPopup() && !PlayClock::restDue()) {
        main->GotoMainMenu();
    }
}

void RestTime::remapReferences(const platform::CloneMap& map) {
    map.remap(main);
}
