#pragma once

#include "platform/core/types.h"

#include <memory>
#include <string>

namespace platform {

class Node;

// A loaded scene: a named tree whose root is the canvas, sized to the screen by the engine.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // Makes the tree live: awake and enable run on its active nodes.
    void activate();
    bool isActive() const { return active_; }

    // How the reference resolution meets the screen: a blend of matching its width (0) and its
    // height (1), or expanding so the whole reference area stays on screen whatever the aspect.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    // The canvas is scaled from this resolution to the screen.
    Vec2 referenceResolution{1280, 800};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    // Fits the root canvas to a screen of the given pixel size; world space stays in pixels.
    void fitCanvas(Vec2 screenPixels);
    float scaleFactor() const { return scaleFactor_; }

private:
    std::string name_;
    int buildIndex_;
    std::unique_ptr<Node> root_;
    bool active_ = false;
    float scaleFactor_ = 1;
};

} // namespace platform
