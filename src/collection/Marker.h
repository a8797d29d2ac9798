#pragma once

#include "platform/core/types.h"
#include "platform/scene/component.h"

#include <vector>

namespace platform {
class CirclePrimitive;
class Node;
} // namespace platform

// The row of page markers under the carousel: the current page's marker is bigger and coloured.
class Marker : public platform::ComponentOf<Marker> {
public:
    float SelectedSize = 27;
    float UnselectedSize = 17;
    platform::Color SelectedColor = platform::Color::white();
    platform::Color UnselectedColor = platform::Color::white();
    // One sizing node and one circle per page, page 0 first.
    std::vector<platform::Node*> Sizes;
    std::vector<platform::CirclePrimitive*> Circles;

    // A page outside the row leaves every marker unselected.
    void SetCurrentPage(int pageIndex);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;

private:
    // The sizes are read once, when the row is created.
    platform::Vec2 SelectedSizeDelta{27, 27};
    platform::Vec2 UnselectedSizeDelta{17, 17};
};
