/*
 * Keeps the collection screen in step with the saved progress and turns a card's click into the
 * chosen figure. Each time the screen is enabled it notes the time and refreshes the locks;
 * CardSelected then checks the index and that time before it stores the choice and announces it.
 */
#include "collection/ShapeCollection.h"

#include "collection/Card.h"
#include "collection/Marker.h"

#include "audio_cues/Sounds.h"
#include "content/MusicButtonsView.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "platform/core/log.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/operations.h"
#include "platform/ui/snap_carousel.h"

#include <algorithm>

void ShapeCollection::start() {
    if (snap && marker) {
        snap->onPageChanged.addListener([this](int page) { marker->SetCurrentPage(page); });
    }
}

void ShapeCollection::onEnable() {
    shownAt_ = platform::Time::unscaledTime();
    showMusicButtons(MusicOnButton, MusicOffButton);
    const auto& shapes = SGamePackageSave::GetInstance().shapes;
    // The lists may differ in length: cards beyond the saved shapes keep the state they had.
    const std::size_t count = std::min(shapes.size(), Cards.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Cards[i]) {
            Cards[i]->SetUnlocked(shapes[i]);
        }
    }
}

void ShapeCollection::CardSelected(int index) {
    platform::Log::info("Selected Index = " + std::to_string(index));
    if (!model || !model->contains(index)) {
        return;
    }
    // Unscaled time matches the clock read in onEnable, so the wait also runs out while the game
    // is paused.
    if (platform::Time::unscaledTime() - shownAt_ < kSettleSeconds) {
        platform::Log::info("Card tapped right after the collection came up: nothing is chosen");
        return;
    }
    // The index is stored before Selected is invoked, so its listeners already find the new
    // choice.
    SPermanetVariables::ShapeIndex = index;
    withCues([](Sounds& cues) { cues.buttonPlayGo(); });
    Selected.invoke();
}

const platform::OperationTable& ShapeCollection::operations() const {
    static const auto table = platform::OperationTable::of<ShapeCollection>(
        {{"CardSelected", &ShapeCollection::CardSelected}});
    return table;
}

void ShapeCollection::remapReferences(const platform::CloneMap& map) {
    map.remap(snap);
    map.remap(marker);
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
    for (auto*& card : Cards) {
        map.remap(card);
    }
    Selected.remapReferences(map);
}
