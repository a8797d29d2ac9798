#include "app/menus/MusicButtons.h"

#include "content/SPermanetVariables.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"

void showMusicButtons(platform::Node* musicOn, platform::Node* musicOff) {
    platform::setShown(musicOn, SPermanetVariables::musicOn);
    platform::setShown(musicOff, !SPermanetVariables::musicOn);
}

const platform::OperationTable& MusicButtons::operations() const {
    static const auto table =
        platform::OperationTable::of<MusicButtons>({{"Refresh", &MusicButtons::Refresh}});
    return table;
}

void MusicButtons::remapReferences(const platform::CloneMap& map) {
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
}
