#include "tween/UISpriteTween.h"

#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"

void UISpriteTween::start() {
    image_ = drivenElement<platform::Image>("UISpriteTween", "image");
    show(0);
}

void UISpriteTween::update() {
    if (gate_.takeAutoStart(AutoStart)) {
        PlayTween();
    }
}

void UISpriteTween::onDisable() {
    stopNodeTweens();
    gate_.clear();
    show(0);
}

bool UISpriteTween::hasSprites() const {
    if (ImageSpriteList.empty()) {
        platform::Log::warning("UISpriteTween on \"" + node().name() +
                               "\" has no sprites; nothing is played");
        return false;
    }
    return true;
}

void UISpriteTween::PlayTween() {
    if (hasSprites() && gate_.openForward(false)) {
        run(0, static_cast<int>(ImageSpriteList.size()), OnStart, OnCompleted);
    }
}

void UISpriteTween::ReverseTween() {
    if (hasSprites() && gate_.openReverse(false)) {
        run(static_cast<int>(ImageSpriteList.size()), 0, OnStartReverse, OnCompletedReverse);
    }
}

void UISpriteTween::ToggleTween() {
    if (gate_.Played) {
        ReverseTween();
    } else {
        PlayTween();
    }
}

void UISpriteTween::run(int from, int to, platform::Event<>& started,
                        platform::Event<>& completed) {
    startValueTween<int>(
        from, to, {Delay, Duration, EaseType::Linear, Loop, IgnoreTimeScale}, raise(started),
        [this](int p) { show(p); }, raise(completed));
}

// The position one past the last sprite is where a forward run ends: it changes nothing.
void UISpriteTween::show(int position) {
    if (image_ && position >= 0 && position < static_cast<int>(ImageSpriteList.size())) {
        image_->setSprite(ImageSpriteList[position]);
    }
}

bool UISpriteTween::runOperation(std::string_view operation, const platform::OperationArgument&) {
    if (operation == "PlayTween") {
        PlayTween();
    } else if (operation == "ReverseTween") {
        ReverseTween();
    } else if (operation == "ToggleTween") {
        ToggleTween();
    } else {
        return false;
    }
    return true;
}

void UISpriteTween::remapReferences(const platform::CloneMap& map) {
    map.remap(image_);
    remapEvents(map, OnStart, OnCompleted, OnStartReverse, OnCompletedReverse);
}
