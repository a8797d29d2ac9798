#include "app/menus/MusicButtons.h"

#include "content/SPermanetVariables.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void showMusicButtons(platform::Node* musicOn, platform::Node* musicOff) {
    if (musicOn) {
        musicOn->setActive(SPermanetVariables::musicOn);
    }
    if (musicOff) {
        musicOff->setActive(!SPermanetVariables::musicOn);
    }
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
