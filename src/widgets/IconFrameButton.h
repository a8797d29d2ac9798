#pragma once

#include "platform/core/types.h"
#include "platform/input/button_reach.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {
class Image;
}

// A framed button (the flags of the language list): its frames and filler show whether it is
// pressed and whether it is the selected one, and a click reports its index. Clicking does not
// select it; only SetSelected does.
class IconFrameButton : public platform::ComponentOf<IconFrameButton>,
                        public platform::PointerDownHandler,
                        public platform::PointerUpHandler,
                        public platform::PointerClickHandler,
                        public platform::Tappable {
public:
    using LangChangeEvent = platform::IntEvent;

    int index = 0;
    platform::Image* Filler = nullptr;
    platform::Image* OuterBorder = nullptr;
    platform::Image* InerBorder = nullptr;
    platform::Color NormalColor{0, 0, 1, 1};
    platform::Color PressColor{0, 0, 1, 1};
    bool Selected = false;
    platform::Color SelectedColor = platform::Color::white();
    LangChangeEvent OnClicked;

    void SetSelected(bool _selected);

    void onPointerDown(platform::PointerEventData&) override;
    void onPointerUp(platform::PointerEventData&) override { showRest(); }
    void onPointerClick(platform::PointerEventData&) override { OnClicked.invoke(index); }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { showRest(); }

private:
    void showRest();
    void paint(const platform::Color& frames, const platform::Color& filler);
};
