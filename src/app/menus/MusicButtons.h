#pragma once

#include "content/MusicButtonsView.h"
#include "platform/scene/component.h"

namespace platform {
class Node;
}

// The music buttons of a screen that has no component of its own to refresh them: refreshed
// each time the screen is shown and by `Refresh` after a press has toggled the music.
class MusicButtons : public platform::ComponentOf<MusicButtons> {
public:
    platform::Node* MusicOnButton = nullptr;
    platform::Node* MusicOffButton = nullptr;

    void Refresh() { showMusicButtons(MusicOnButton, MusicOffButton); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override { Refresh(); }
};
