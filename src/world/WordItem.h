#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "world/WorldDepths.h"

class SimplePackedAnimation;
namespace platform {
class AudioSource;
class Node;
} // namespace platform

// A figure living in the world: it falls to the floor, then idles, walks, drives or flies about
// on its own. A press held for a quarter of a second picks it up; the child then drags it
// elsewhere or onto the trash, or lets go where it is. Positions are local to the world container,
// whose pivot is its top-left corner: x runs from 0 to its width, the floor is minus its height.
class WordItem : public platform::ComponentOf<WordItem>,
                 public platform::PointerDownHandler,
                 public platform::PointerUpHandler,
                 public platform::InitializePotentialDragHandler,
                 public platform::BeginDragHandler,
                 public platform::DragHandler,
                 public platform::EndDragHandler {
public:
    SimplePackedAnimation* animator = nullptr;
    float speedScale = 1;
    bool isVehicle = false;
    bool isDeco = false;
    bool canFly = false;
    float changeStateTime = 0.2f;
    platform::Event<> startMove;
    platform::Event<> stopMove;
    // The trash's drop area; the world page sets it on every figure it creates.
    platform::Node* trashRect = nullptr;
    // The world's ground lines and sky band, and the figure's place in the order of arrival;
    // the world page sets both on every figure it creates.
    WorldDepths depths;
    int arrival = 0;

    bool held() const { return isMoving; }

    // Takes the press, so that a release with no drag comes back to the figure.
    void onPointerDown(platform::PointerEventData&) override {}
    void onPointerUp(platform::PointerEventData& event) override;
    void onInitializePotentialDrag(platform::PointerEventData& event) override;
    void onBeginDrag(platform::PointerEventData& event) override;
    void onDrag(platform::PointerEventData& event) override;
    void onEndDrag(platform::PointerEventData& event) override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void pickUp();
    void fall();
    void keepAloft();
    void glide(float low, float high);
    // Takes the ground line nearest where the figure is, or the sky height where it is.
    void settle();
    void pickCruiseHeight();
    void moveSideways();
    void chooseBehaviour();
    void chooseDecorationPose();
    void chooseVehicleDirection();
    void chooseGroundBehaviour();
    void faceDirection();
    // The press on the figure is over: a held figure is put down, or let go where it is when
    // the press was cut short.
    void endPress(const platform::PointerEventData& event);
    void putDown(const platform::PointerEventData& event);
    void setAnimation(const char* name);
    // Hands a notice the figure does not keep to the world above it.
    template <class Handler>
    void handOn(void (Handler::*fn)(platform::PointerEventData&),
                platform::PointerEventData& event);

    float width() const;
    float height() const;
    float worldWidth() const;
    float worldHeight() const;

    bool isPressed = false;
    bool isMoving = false;
    platform::Node* parentRect = nullptr;
    float floorY = 0;
    float speedX = 0;
    float speedY = 0;
    float gravity = 80;
    float currentStateTimer = 0;
    int currentState = -1;
    platform::Vec3 startScale{1, 1, 1};
    platform::Vec3 templateScale{1, 1, 1};
    // The height a flier glides to, in the world's local y.
    float cruiseY = 0;
    platform::Vec3 deltaPosition{0, 0, 0};
    float starMoveTimer = 0.25f;
    double moveTimer = 0;
    platform::AudioSource* audioSfx = nullptr;
};
