#pragma once

#include "platform/scene/component.h"

class UITrSound;

// Tells a child who cannot read that the gate is for a grown-up: each time the gate is shown,
// the voice player's "ask_grown_up" entry asks for one (in the voiced languages; the others stay
// silent).
class AskGrownUp : public platform::ComponentOf<AskGrownUp> {
public:
    static constexpr const char* kVoiceKey = "ask_grown_up";

    UITrSound* voice = nullptr;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
};
