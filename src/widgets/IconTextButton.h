#pragma once

#include "widgets/IconButton.h"

namespace platform {
class Text;
}

// An icon button whose caption also changes colour while it is pressed.
class IconTextButton : public platform::ComponentOf<IconTextButton, IconButton> {
public:
    platform::Text* text = nullptr;
    platform::Color PressedTextColor = platform::Color::white();
    platform::Color ReleaseTextColor = platform::Color::white();
    // The button's icon; the button itself never changes it.
    platform::Image* Icon = nullptr;

    void SetupButton() override;
    void OnPressed() override;
    void OnRelease() override;

    void remapReferences(const platform::CloneMap& map) override;

private:
    void colourCaption(const platform::Color& colour);
};
