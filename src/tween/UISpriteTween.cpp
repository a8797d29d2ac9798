/*
 * Plays a sprite list as an integer track over positions 0 to count(). start() finds the image,
 * the two run methods set the direction, and show() turns a position into a sprite, ignoring
 * positions outside the list.
 */
#include "tween/UISpriteTween.h"

#include "platform/core/log.h"
#include "platform/graphics/image.h"

void UISpriteTween::start() {
    image_ = drivenElement<platform::Image>("UISpriteTween", "image");
    // Needs image_ from the line above; with a null image show() does nothing.
    show(0);
}

void UISpriteTween::onDisable() {
    // Stopped first, so that no running track replaces the first sprite shown below.
    stopNodeTweens();
    gate_.clear();
    show(0);
}

bool UISpriteTween::canRun() const {
    if (ImageSpriteList.empty()) {
        platform::Log::warning("UISpriteTween on \"" + nodeName() +
                               "\" has no sprites; nothing is played");
        return false;
    }
    return true;
}

void UISpriteTween::runForward() {
    // With 4 sprites the track goes from 0 to 4: positions 0 to 3 show a sprite, and 4 leaves
    // sprite 3 in place.
    runTrack<int>(0, count(), OnStart, OnCompleted, [this](int p) { show(p); });
}

void UISpriteTween::runReverse() {
    runTrack<int>(count(), 0, OnStartReverse, OnCompletedReverse, [this](int p) { show(p); });
}

// The position one past the last sprite is where a forward run ends: it changes nothing.
void UISpriteTween::show(int position) {
    if (image_ && position >= 0 && position < count()) {
        image_->setSprite(ImageSpriteList[position]);
    }
}

void UISpriteTween::remapReferences(const platform::CloneMap& map) {
    map.remap(image_);
    TwoWayTrackTween::remapReferences(map);
}
