#pragma once

#include "platform/scene/component.h"

// Sits on the world container and keeps its figures in draw order by depth: the higher a
// figure's feet, the farther it is, so it is drawn first. Fliers are drawn over the ground, so
// that no bird hides behind a castle, and a figure the child holds over all.
class DepthOrder : public platform::ComponentOf<DepthOrder> {
protected:
    void update() override;
};
