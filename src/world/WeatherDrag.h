#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {
class Node;
}

// The weather selector: a window onto a vertical strip of weather pictures, one every 114 units.
// A press pulls the strip with the finger; letting go slides it one step in the direction of the
// pull, and the four weathers wrap round. Weather w rests at strip y = (w + 1) * 114, so the
// strip shows weather 3 once more at y = 0 and weather 0 once more at y = 570 for the wrap.
class WeatherDrag : public platform::ComponentOf<WeatherDrag>,
                    public platform::PointerDownHandler,
                    public platform::PointerUpHandler,
                    public platform::PointerExitHandler {
public:
    static constexpr float kStep = 114;
    static constexpr int kWeatherCount = 4;

    // While false the selector neither reacts nor animates.
    bool interactable = true;
    platform::Node* moveRect = nullptr;
    platform::IntEvent WeatherChanged;

    int weather() const { return currentWeather; }
    bool sliding() const { return animated; }

    void onPointerDown(platform::PointerEventData& event) override;
    void onPointerUp(platform::PointerEventData& event) override { release(event); }
    void onPointerExit(platform::PointerEventData& event) override { release(event); }
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void release(const platform::PointerEventData& event);
    // The finger's vertical travel since the press, in the strip's units.
    float travelSincePress(platform::Vec2 screenPoint) const;
    void follow();
    void slide();
    void land();
    void changeWeather(float dy);
    void restAt(int weather);

    bool moving = false;
    platform::Vec2 startDragPosition{0, 0};
    platform::Vec2 startLocalPosition{0, 0};
    bool animated = false;
    platform::Vec3 targetPosition{0, 0, 0};
    platform::Vec3 StartPosition{0, 0, 0};
    float timeDelta = 0;
    int currentWeather = 1;
};
