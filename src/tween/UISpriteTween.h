#pragma once

#include "platform/graphics/sprite.h"
#include "tween/TrackTween.h"

#include <vector>

namespace platform {
class Image;
}

// Flips the sprite of its node's image through a list, at an even pace. Forward ends on the last
// sprite, reverse on the first; without sprites nothing starts.
class UISpriteTween
    : public platform::ComponentOf<UISpriteTween, GatedTrackControls<TwoWayTrackTween>> {
public:
    std::vector<platform::SpriteRef> ImageSpriteList;
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    // Hiding disarms the gates and shows the first sprite again.
    void onEnable() override {}
    void onDisable() override;
    bool canRun() const override;
    platform::Event<>& reverseStarted() override { return OnStartReverse; }
    platform::Event<>& reverseCompleted() override { return OnCompletedReverse; }
    void runForward() override;
    void runReverse() override;

private:
    int count() const { return static_cast<int>(ImageSpriteList.size()); }
    void show(int position);

    platform::Image* image_ = nullptr;
};
