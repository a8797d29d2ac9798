#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {
class Slider;
class Text;
} // namespace platform

// A level from 0 to 100 % that a grown-up sets by touching or dragging along the bar: the value
// follows the finger in steps of 5 %, and is chosen when the finger lifts.
class LevelSlider : public platform::ComponentOf<LevelSlider>,
                    public platform::PointerDownHandler,
                    public platform::PointerUpHandler,
                    public platform::BeginDragHandler,
                    public platform::DragHandler,
                    public platform::EndDragHandler {
public:
    static constexpr int kStep = 5;

    platform::Slider* bar = nullptr;
    // Shows the level as "80 %".
    platform::Text* valueText = nullptr;
    // Raised with the level in percent while it moves, and once more when the finger lifts.
    platform::Event<int> LevelChanged;
    platform::Event<int> LevelChosen;

    int level() const { return level_; }
    // Shows a level without raising anything.
    void SetLevel(int percent);

    void onPointerDown(platform::PointerEventData& event) override { follow(event); }
    void onPointerUp(platform::PointerEventData& event) override;
    void onBeginDrag(platform::PointerEventData& event) override { follow(event); }
    void onDrag(platform::PointerEventData& event) override { follow(event); }
    void onEndDrag(platform::PointerEventData&) override {}

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    void follow(const platform::PointerEventData& event);

    int level_ = 0;
};
