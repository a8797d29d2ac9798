#pragma once

#include "platform/graphics/sprite.h"
#include "tween/TweenComponent.h"

#include <vector>

namespace platform {
class Image;
}

// Flips the sprite of its node's image through a list, at an even pace.
class UISpriteTween : public platform::ComponentOf<UISpriteTween, TweenComponent> {
public:
    bool AutoStart = false;
    std::vector<platform::SpriteRef> ImageSpriteList;
    float Delay = 0;
    float Duration = 0;
    LoopType Loop = LoopType::None;
    bool IgnoreTimeScale = false;
    platform::Event<> OnStart;
    platform::Event<> OnCompleted;
    platform::Event<> OnStartReverse;
    platform::Event<> OnCompletedReverse;

    // Forward ends on the last sprite, reverse on the first. Without sprites nothing starts.
    void PlayTween();
    void ReverseTween();
    void ToggleTween();

    bool runOperation(std::string_view operation, const platform::OperationArgument& arg) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    // Hiding disarms the gates and shows the first sprite again.
    void onDisable() override;

private:
    bool hasSprites() const;
    void run(int from, int to, platform::Event<>& started, platform::Event<>& completed);
    void show(int position);

    platform::Image* image_ = nullptr;
    RunGate gate_;
};
