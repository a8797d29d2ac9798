#pragma once

#include "platform/scene/component.h"

namespace platform {
class Node;
}

// Keeps its node at a share of another node's local position, per axis.
class Parallax : public platform::ComponentOf<Parallax> {
public:
    platform::Node* ReferenceTransform = nullptr;
    bool Horizontal = false;
    bool Vertical = false;
    float HorizontalPerCent = 1;
    float VerticalPerCent = 1;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void update() override;

private:
    platform::Node* rect = nullptr;
};
