#pragma once

#include "platform/scene/component.h"

namespace platform {
class Node;
}

// A character's eyes: open and closed pictures shown in turn for random stretches of time.
class BlinkLumito : public platform::ComponentOf<BlinkLumito> {
public:
    platform::Node* openEyes = nullptr;
    platform::Node* closeEyes = nullptr;
    float minOpenEyes = 0;
    float deltaOpenEyes = 0;
    float minCloseEyes = 0;
    float deltaCloseEyes = 0;

    // Each shows its pictures and schedules the other after min + r * delta seconds, r in 0..1.
    void OpenEyes();
    void CloseEyes();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { OpenEyes(); }

private:
    void show(bool open);
};
