#pragma once

#include "content/MusicButtonsView.h"
#include "platform/scene/component.h"

namespace platform {
class Node;
}

// Swaps a screen's music buttons by `Refresh` after a press has toggled the music, for screens
// whose own component has no operation for it; it refreshes them each time the screen is shown
// too, so a screen needs nothing more.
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
