#include "world/WeatherDrag.h"

#include "platform/backend/input_queue.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/scene/services.h"

#include <algorithm>

using platform::Vec3;

namespace {
// The strip may be pulled up this far past its resting place, in steps.
constexpr float kPullLimit = 0.9f;
// A slide lasts a quarter of a second.
constexpr float kSlideSpeed = 4;
} // namespace

void WeatherDrag::start() {
    restAt(currentWeather);
    WeatherChanged.invoke(currentWeather);
}

void WeatherDrag::restAt(int weather) {
    if (!moveRect) {
        return;
    }
    Vec3 p = moveRect->localPosition();
    p.y = (weather + 1) * kStep;
    moveRect->setLocalPosition(p);
}

void WeatherDrag::onPointerDown(platform::PointerEventData& event) {
    if (!interactable || animated || !moveRect) {
        return;
    }
    moving = true;
    startDragPosition = event.position;
    startLocalPosition = platform::Vec2(moveRect->localPosition());
}

void WeatherDrag::release(const platform::PointerEventData& event) {
    if (!moving) {
        return;
    }
    if (event.cancelled || !interactable) {
        // Hidden under the finger (the back key), or frozen while the finger pulled (a figure
        // was picked up meanwhile): the pull chose nothing, and the strip goes back to the
        // weather it shows. Either way the finger is let go of, or the strip would follow it
        // through every later drag.
        moving = false;
        restAt(currentWeather);
    } else {
        changeWeather(event.position.y - startDragPosition.y);
    }
}

void WeatherDrag::update() {
    if (!interactable || !moveRect) {
        return;
    }
    if (moving) {
        follow();
    }
    if (animated) {
        slide();
    }
}

float WeatherDrag::travelSincePress(platform::Vec2 screenPoint) const {
    // Measured in the strip's own units: on a screen drawn larger than the reference a pixel is
    // less than a unit, and the strip would run ahead of the finger.
    if (const platform::Node* window = moveRect->parent()) {
        const auto now = platform::screenPointToLocalPoint(*window, screenPoint);
        const auto then = platform::screenPointToLocalPoint(*window, startDragPosition);
        if (now && then) {
            return now->y - then->y;
        }
    }
    return screenPoint.y - startDragPosition.y;
}

void WeatherDrag::follow() {
    const platform::Vec2 pointer = platform::services::input().pointerPosition();
    const float y = travelSincePress(pointer) + startLocalPosition.y;
    const float limit = (currentWeather + 1 + kPullLimit) * kStep;
    moveRect->setLocalPosition({startLocalPosition.x, std::min(y, limit), 0});
}

void WeatherDrag::slide() {
    timeDelta += platform::Time::deltaTime();
    const float t = std::min(timeDelta * kSlideSpeed, 1.0f);
    moveRect->setLocalPosition(StartPosition + (targetPosition - StartPosition) * t);
    if (t < 1) {
        return;
    }
    land();
}

void WeatherDrag::onDisable() {
    // Left mid-slide (the back key right after a pull): the choice is made now, so the world
    // comes back in it instead of finishing the slide, and swapping its loop, under the child.
    // Torn down with the scene, the node stays active and there is no world to come back to.
    if (animated && !node().activeInHierarchy()) {
        land();
    }
}

void WeatherDrag::land() {
    animated = false;
    // The strip shows the first and last weathers twice, so the jump back does not show.
    if (currentWeather >= kWeatherCount) {
        currentWeather = 0;
    } else if (currentWeather < 0) {
        currentWeather = kWeatherCount - 1;
    }
    restAt(currentWeather);
    WeatherChanged.invoke(currentWeather);
}

void WeatherDrag::changeWeather(float dy) {
    moving = false;
    animated = true;
    currentWeather += dy >= 0 ? 1 : -1;
    const Vec3 now = moveRect->localPosition();
    targetPosition = {now.x, currentWeather * kStep + kStep, 0};
    StartPosition = now;
    timeDelta = 0;
}

void WeatherDrag::remapReferences(const platform::CloneMap& map) {
    map.remap(moveRect);
}
