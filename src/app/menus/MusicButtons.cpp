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

bool MusicButtons::runOperation(std::string_view operation, const platform::OperationArgument&) {
    if (operation == "Refresh") {
        Refresh();
        return true;
    }
    return false;
}

void MusicButtons::remapReferences(const platform::CloneMap& map) {
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
}
