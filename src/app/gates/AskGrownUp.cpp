#include "app/gates/AskGrownUp.h"

#include "localisation/UITrSound.h"
#include "platform/scene/clone_map.h"

void AskGrownUp::onEnable() {
    if (voice) {
        voice->Play(0);
    }
}

void AskGrownUp::remapReferences(const platform::CloneMap& map) {
    map.remap(voice);
}
