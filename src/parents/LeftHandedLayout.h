#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace platform {
class Node;
}

// Mirrors a screen's layout for a left-handed child: each node of `mirrored` moves to the other
// side of its anchor (its x turned round), each of `flipped` is also drawn mirrored. Follows the
// setting each time the screen is shown and at once when a grown-up changes it.
class LeftHandedLayout : public platform::ComponentOf<LeftHandedLayout> {
public:
    std::vector<platform::Node*> mirrored;
    std::vector<platform::Node*> flipped;

    void Apply();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Which way round the nodes stand now: the layout is authored right-handed.
    bool leftHanded_ = false;
    int listener_ = 0;
};
