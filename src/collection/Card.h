#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pressed_look.h"

#include <memory>

class ShapeModel;
namespace platform {
class Image;
}

// One figure's card in the collection: its picture once its puzzle is done, its locked picture
// until then. Either way a click chooses it; while a finger is on it, it shows darker.
class Card : public platform::ComponentOf<Card>,
             public platform::PointerDownHandler,
             public platform::PointerUpHandler,
             public platform::PointerClickHandler {
public:
    std::shared_ptr<ShapeModel> model;
    int index = 0;
    platform::Image* Icon = nullptr;
    platform::Image* LockIcon = nullptr;
    platform::IntEvent Selected;

    // Exactly one of the two pictures is shown.
    void SetUnlocked(bool unlocked);
    void Clicked() { Selected.invoke(index); }

    void onPointerDown(platform::PointerEventData&) override { showPressed(true); }
    void onPointerUp(platform::PointerEventData&) override { showPressed(false); }
    void onPointerClick(platform::PointerEventData&) override { Clicked(); }
    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;

private:
    void showPressed(bool pressed);

    platform::PressedLook pressedLook;
};
