/*
 * Offers Refresh by name for wiring to a button, and moves both button references to their copies
 * when a screen is cloned.
 */
#include "app/menus/MusicButtons.h"

#include "platform/scene/clone_map.h"

const platform::OperationTable& MusicButtons::operations() const {
    static const auto table =
        platform::OperationTable::of<MusicButtons>({{"Refresh", &MusicButtons::Refresh}});
    return table;
}

void MusicButtons::remapReferences(const platform::CloneMap& map) {
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
}
