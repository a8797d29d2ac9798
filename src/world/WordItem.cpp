#include "world/WordItem.h"

#include "audio/SSoundManager.h"
#include "audio_cues/Sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/event_delivery.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "spriteanim/SimplePackedAnimation.h"
#include "world/Trash.h"

using platform::PointerEventData;
using platform::Vec3;

namespace {

// Horizontal speeds are given in hundreds of units per second.
constexpr float kSpeedUnit = 100;
constexpr float kWalkSpeed = 0.5f;
constexpr float kDriveSpeed = 1;
// Units per second a flier rises or sinks towards the height it chose.
constexpr float kGlideSpeed = 20;

enum GroundState { Idle = 0, WalkRight = 1, WalkLeft = 2, Action = 3 };
enum VehicleState { DriveRight = 0, DriveLeft = 1 };
enum DecorationPose { StopPose = 0, IdlePose = 1 };

} // namespace

void WordItem::start() {
    audioSfx = getComponent<platform::AudioSource>();
    parentRect = node().parent();
    floorY = -worldHeight();
    startScale = templateScale = node().localScale;
    settle();
    if (isDeco) {
        Vec3 p = node().localPosition();
        p.y = floorY;
        node().setLocalPosition(p);
    }
}

float WordItem::width() const {
    return node().size().x;
}

float WordItem::height() const {
    return node().size().y;
}

float WordItem::worldWidth() const {
    return parentRect ? parentRect->size().x : 0;
}

float WordItem::worldHeight() const {
    return parentRect ? parentRect->size().y : 0;
}

void WordItem::update() {
    if (isMoving) {
        return;
    }
    if (isPressed && platform::Time::time() - moveTimer > starMoveTimer) {
        pickUp();
        return;
    }
    if (canFly) {
        keepAloft();
    } else {
        fall();
    }
    if (!isDeco) {
        moveSideways();
    }
    currentStateTimer += platform::Time::deltaTime();
    if (currentStateTimer >= changeStateTime) {
        chooseBehaviour();
        currentStateTimer = 0;
    }
    faceDirection();
}

void WordItem::onDisable() {
    // Hidden under the finger (the back key), the figure lets go of a press waiting to pick it
    // up and of a hold where it is. The world page forgets its held figure itself, so nothing is
    // told here, also not at the end of the scene.
    isPressed = false;
    isMoving = false;
}

void WordItem::pickUp() {
    isMoving = true;
    startMove.invoke();
    setAnimation("stop");
    withCues([](Sounds& cues) { cues.puzzlePlayClack(); });
}

void WordItem::settle() {
    const float y = node().localPosition().y;
    if (canFly) {
        cruiseY = y;
        return;
    }
    const int line = depths.lineFor(y + worldHeight());
    if (line < 0) {
        return;
    }
    const WorldDepths::GroundLine& ground = depths.lines[static_cast<std::size_t>(line)];
    floorY = ground.lift - worldHeight();
    startScale = {templateScale.x * ground.scale, templateScale.y * ground.scale, templateScale.z};
    node().localScale = startScale;
}

void WordItem::pickCruiseHeight() {
    const float low = depths.skyLow - worldHeight();
    const float high = std::max(low, depths.skyHigh - worldHeight() - height());
    cruiseY = platform::Random::instance().range(low, high);
}

void WordItem::keepAloft() {
    if (depths.hasSky()) {
        const float low = depths.skyLow - worldHeight();
        glide(low, std::max(low, depths.skyHigh - worldHeight() - height()));
        return;
    }
    const float ceiling = 0.5f * height() - 0.5f * worldHeight();
    Vec3 p = node().localPosition();
    if (p.y > ceiling) {
        p.y = ceiling;
        node().setLocalPosition(p);
    }
}

void WordItem::glide(float low, float high) {
    // Let go anywhere, a flier comes into the sky's band, then drifts to the height it chose.
    Vec3 p = node().localPosition();
    cruiseY = std::min(std::max(cruiseY, low), high);
    const float step = kGlideSpeed * platform::Time::deltaTime();
    p.y = std::min(std::max(p.y, low), high);
    p.y = p.y < cruiseY ? std::min(p.y + step, cruiseY) : std::max(p.y - step, cruiseY);
    node().setLocalPosition(p);
}

void WordItem::fall() {
    Vec3 p = node().localPosition();
    if (p.y == floorY) {
        return;
    }
    // Per frame, not per second: the fall keeps the feel it was tuned with at 25 fps. The speed
    // is kept on landing, so a figure dropped again falls faster.
    speedY += gravity;
    p.y = std::max(p.y - speedY * platform::Time::deltaTime(), floorY);
    node().setLocalPosition(p);
}

void WordItem::moveSideways() {
    Vec3 p = node().localPosition();
    p.x += platform::Time::deltaTime() * speedX * speedScale * kSpeedUnit;
    p.x = std::min(std::max(p.x, 0.0f), worldWidth());
    node().setLocalPosition(p);
}

void WordItem::chooseBehaviour() {
    // A flier that reached its height picks the next one, so fliers sweep the whole sky.
    if (canFly && depths.hasSky() && node().localPosition().y == cruiseY) {
        pickCruiseHeight();
    }
    if (isDeco) {
        chooseDecorationPose();
    } else if (isVehicle) {
        chooseVehicleDirection();
    } else {
        chooseGroundBehaviour();
    }
}

void WordItem::chooseDecorationPose() {
    currentState = platform::Random::instance().range(0, 2);
    setAnimation(currentState == StopPose ? "stop" : "idle");
}

void WordItem::chooseVehicleDirection() {
    const float x = node().localPosition().x;
    if (x < width()) {
        currentState = DriveRight;
    } else if (x > worldWidth() - width()) {
        currentState = DriveLeft;
    } else {
        currentState = platform::Random::instance().range(0, 2);
    }
    speedX = currentState == DriveRight ? kDriveSpeed : -kDriveSpeed;
}

void WordItem::chooseGroundBehaviour() {
    currentState = platform::Random::instance().range(0, 4);
    if (currentState == WalkRight || currentState == WalkLeft) {
        // Near an edge a walk always turns back into the world.
        const float x = node().localPosition().x;
        if (x < width()) {
            currentState = WalkRight;
        } else if (x > worldWidth() - width()) {
            currentState = WalkLeft;
        }
    }
    switch (currentState) {
    case WalkRight:
        setAnimation("walk");
        speedX = kWalkSpeed;
        break;
    case WalkLeft:
        setAnimation("walk");
        speedX = -kWalkSpeed;
        break;
    case Action:
        setAnimation("action");
        speedX = 0;
        break;
    default:
        setAnimation("idle");
        speedX = 0;
        break;
    }
}

void WordItem::faceDirection() {
    Vec3 scale = startScale;
    if (speedX < 0) {
        scale.x = -scale.x;
    }
    node().localScale = scale;
}

void WordItem::setAnimation(const char* name) {
    if (animator) {
        animator->anim(name);
    }
}

template <class Handler>
void WordItem::handOn(void (Handler::*fn)(PointerEventData&), PointerEventData& event) {
    platform::Node* above = node().parent();
    if (!above || platform::handOnToAncestors(*above, fn, event) == 0) {
        platform::Log::error("WordItem on \"" + nodeName() +
                             "\": nothing above the figure takes the pointer notice");
    }
}

void WordItem::onInitializePotentialDrag(PointerEventData& event) {
    handOn(&platform::InitializePotentialDragHandler::onInitializePotentialDrag, event);
    moveTimer = platform::Time::time();
    isPressed = true;
}

void WordItem::onPointerUp(PointerEventData& event) {
    if (event.dragging) {
        // The end of the drag decides.
        return;
    }
    // A tap is over before the pick-up, and a figure held without a drag is let go where it is:
    // no figure is left hanging with no finger on it.
    endPress(event);
}

void WordItem::onBeginDrag(PointerEventData& event) {
    if (!isMoving) {
        // Too quick for a pick-up: the drag is not the figure's.
        handOn(&platform::BeginDragHandler::onBeginDrag, event);
        isPressed = false;
        return;
    }
    const auto grabbed = platform::screenPointToLocalPoint(node(), event.pressPosition);
    const platform::Vec2 local = grabbed.value_or(platform::Vec2{0, 0});
    // Measured in the world's units, so a figure that faces left (mirrored) or is drawn scaled
    // stays where the finger holds it instead of jumping by twice the grip's distance.
    deltaPosition = Vec3((local - node().pivot) * platform::Vec2(node().localScale), 0);
}

void WordItem::onDrag(PointerEventData& event) {
    if (!isMoving) {
        handOn(&platform::DragHandler::onDrag, event);
        return;
    }
    if (!parentRect) {
        return;
    }
    if (const auto p = platform::screenPointToLocalPoint(*parentRect, event.position)) {
        node().setLocalPosition({p->x - deltaPosition.x, p->y - deltaPosition.y, 0});
    }
}

void WordItem::onEndDrag(PointerEventData& event) {
    endPress(event);
    handOn(&platform::EndDragHandler::onEndDrag, event);
}

void WordItem::endPress(const PointerEventData& event) {
    const bool wasHeld = isMoving;
    isPressed = false;
    isMoving = false;
    if (!wasHeld) {
        return;
    }
    if (event.cancelled) {
        // A press cut short (the world hidden, another finger taking over) puts nothing down:
        // no cue, and never on the trash. The world still hears that the figure is free, or
        // its trash would stay out and its weather frozen with no finger on the figure.
        stopMove.invoke();
    } else {
        putDown(event);
    }
}

void WordItem::putDown(const PointerEventData& event) {
    // Asked before the world hears that the figure is free, which may put the trash away.
    const bool intoTheTrash = trash::takes(trashRect, event.position);
    stopMove.invoke();
    if (intoTheTrash) {
        startMove.removeAllListeners();
        stopMove.removeAllListeners();
        trash::throwAway();
        platform::destroy(node());
        return;
    }
    withCues([](Sounds& cues) { cues.puzzlePlayClick(); });
    settle();
    if (audioSfx && !audioSfx->isPlaying()) {
        // Its own channel, but an effect like any other to the grown-up's levels, from its first
        // sound on.
        SoundManager::SSoundManager::GetInstance().followEffectsLevel(*audioSfx);
        audioSfx->play();
    }
}

void WordItem::remapReferences(const platform::CloneMap& map) {
    map.remap(animator);
    map.remap(trashRect);
    startMove.remapReferences(map);
    stopMove.remapReferences(map);
}
