/*
 * Keeps one press going from down to up and sends the notices it causes. An input-phase hook feeds
 * the queued events to process, which presses, moves, releases or cancels, while a deactivation
 * hook ends whatever part of the press sits on a node that is going. Between events nodes are held
 * as links, since a handler may delete them, and eventData turns the links back into pointers for
 * the notices. Links are emptied before the closing notices go out, so a cancel started by a
 * handler finds nothing to end twice.
 */
#include "platform/input/event_system.h"

#include "platform/backend/backend.h"
#include "platform/device/device.h"
#include "platform/graphics/graphic.h"
#include "platform/input/button_reach.h"
#include "platform/input/event_delivery.h"
#include "platform/input/raycast.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// At 160 dots per inch this is a sixteenth of an inch, about 1.6 mm.
constexpr float kDragThresholdAt160Dpi = 10;
// A fingertip: 10 mm.
constexpr float kButtonReachAt160Dpi = 64;
constexpr float kReferenceDpi = 160;

// Runs from the target up to its root; no target gives an empty chain, which makes updateHover
// exit everything.
std::vector<Node*> chainFrom(Node* target) {
    std::vector<Node*> chain;
    for (Node* n = target; n; n = n->parent()) {
        chain.push_back(n);
    }
    return chain;
}

bool inSubtree(const Node& top, const Node* node) {
    return node && (node == &top || top.isAncestorOf(*node));
}

// The same notice handed to the next handler: being used stops one hand-on only.
PointerEventData& again(PointerEventData& event) {
    event.used = false;
    return event;
}

} // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    inputHook_ = engine_.addPhaseHook(FramePhase::Input, [this] {
        // Copy: a handler may push input (a script, a test) while the frame's events run.
        const auto events = engine_.backend().input().pointerEvents();
        for (const auto& e : events) {
            process(e);
        }
    });
    deactivationHook_ = engine_.addDeactivationHook([this](Node& going) { cancelWithin(going); });
}

// Both hooks capture this object, so they have to go with it, and the engine must still exist at
// that point.
EventSystem::~EventSystem() {
    engine_.removeDeactivationHook(deactivationHook_);
    engine_.removePhaseHook(inputHook_);
}

float EventSystem::dragThreshold() const {
    return atDensity(kDragThresholdAt160Dpi);
}

float EventSystem::buttonReach() const {
    return atDensity(kButtonReachAt160Dpi);
}

// Scales in proportion to density: at 320 dpi the drag threshold of 10 becomes 20 pixels. A
// density of 0 or less leaves the number unscaled.
float EventSystem::atDensity(float pixelsAt160Dpi) const {
    const float dpi = engine_.backend().device().dpi();
    return dpi > 0 ? pixelsAt160Dpi * dpi / kReferenceDpi : pixelsAt160Dpi;
}

Node* EventSystem::hovered() const {
    return over_.get();
}

void EventSystem::process(const PointerInput& input) {
    switch (input.action) {
    case PointerAction::Down:
        // A down while another press is held first releases that one at the new position, where it
        // can still click or drop.
        if (pressed_) {
            release(input.position);
        }
        press(input.position);
        break;
    case PointerAction::Move:
        move(input.position);
        break;
    case PointerAction::Up:
        if (pressed_) {
            // Moving first lets the last stretch count: at 160 dpi, a press on a drag handler that
            // jumps 30 pixels straight to its up becomes a drag, not a click.
            move(input.position);
            release(input.position);
        }
        break;
    case PointerAction::Cancel:
        cancel();
        break;
    }
}

Node* EventSystem::hitTest(Vec2 position) const {
    // A drag drops exactly where the finger is; only a finger that has not dragged reaches a
    // button beside it.
    if (data_.dragging) {
        Graphic* hit = raycast(engine_.roots(), position);
        return hit ? &hit->node() : nullptr;
    }
    return pressTarget(engine_.roots(), position, buttonReach());
}

// Refills and returns the one shared data_, so a reference from an earlier call changes with it.
// Deleted nodes come out as null, but inactive ones are still named.
PointerEventData& EventSystem::eventData() {
    data_.pointerPress = press_.get();
    data_.pointerEnter = over_.get();
    data_.pointerDrag = drag_.get();
    data_.pressRaycast = pressRaycast_.get();
    data_.used = false;
    return data_;
}

void EventSystem::press(Vec2 position) {
    pressed_ = true;
    // Fresh data also clears dragging, which hitTest reads, so the lookup below includes the
    // button reach.
    data_ = PointerEventData{};
    data_.position = position;
    data_.pressPosition = position;
    data_.eligibleForClick = true;
    Node* target = hitTest(position);
    pressRaycast_ = NodeLink(target);
    updateHover(target);

    Node* pressed = executeHierarchy(target, &PointerDownHandler::onPointerDown, eventData());
    // With no down handler in the chain, the nearest click handler holds the press, so that
    // release has a node to match.
    if (!pressed) {
        pressed = findHandler<PointerClickHandler>(target);
    }
    press_ = NodeLink(pressed);
    drag_ = NodeLink(findHandler<DragHandler>(target));
    if (Node* dragged = drag_.active()) {
        execute(*dragged, &InitializePotentialDragHandler::onInitializePotentialDrag, eventData());
    }
}

void EventSystem::move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    // Without a press only position and delta are kept up to date; hover and drag exist only while
    // the pointer is held.
    if (!pressed_) {
        return;
    }
    updateHover(hitTest(position));
    updateDrag();
}

void EventSystem::updateDrag() {
    Node* dragged = drag_.active();
    // An up at the same place as the last move has a delta of 0 and so sends no extra drag notice.
    if (!dragged || data_.delta == Vec2{0, 0}) {
        return;
    }
    if (!data_.dragging) {
        const Vec2 travel = data_.position - data_.pressPosition;
        const float threshold = dragThreshold();
        // Compares squares: travel of (6, 8) gives 100, which is not below a threshold of 10
        // squared, so the drag begins.
        if (glm::dot(travel, travel) < threshold * threshold) {
            return;
        }
        // Dragging from here on, so that a begin handler hiding its own node ends this drag.
        data_.dragging = true;
        data_.eligibleForClick = false;
        execute(*dragged, &BeginDragHandler::onBeginDrag, eventData());
    }
    // The press handler lets go as soon as the drag belongs to someone else.
    if (Node* pressed = press_.get(); pressed && pressed != dragged) {
        // Filled before the link is emptied, so the up notice still names the node that held the
        // press.
        PointerEventData& event = eventData();
        press_ = NodeLink();
        if (pressed->activeInHierarchy()) {
            execute(*pressed, &PointerUpHandler::onPointerUp, event);
        }
    }
    // Read again, because the begin or up handlers may have hidden or deleted the node.
    if ((dragged = drag_.active())) {
        execute(*dragged, &DragHandler::onDrag, eventData());
    }
}

// Sends up, then click or drop, then end-drag, then the exits. The dragging flag stays set until
// end-drag is out, since the hit test, the drop and the end-drag all depend on it.
void EventSystem::release(Vec2 position) {
    data_.position = position;
    Node* target = hitTest(position);
    PointerEventData& event = eventData();
    // Taken before any notice goes out: a handler that hides its own node has ended this press
    // already, so it must not be cancelled on top of that.
    const NodeLink press = std::exchange(press_, NodeLink());
    const NodeLink drag = std::exchange(drag_, NodeLink());
    if (Node* pressed = press.active()) {
        execute(*pressed, &PointerUpHandler::onPointerUp, again(event));
    }
    Node* pressed = press.active();
    // The click handler is searched upwards from the node under the release, so letting go over a
    // button's plain label still clicks the button, while sliding onto another button does not.
    if (pressed && data_.eligibleForClick && pressed == findHandler<PointerClickHandler>(target)) {
        execute(*pressed, &PointerClickHandler::onPointerClick, again(event));
    } else if (drag.get() && data_.dragging) {
        executeHierarchy(target, &DropHandler::onDrop, again(event));
    }
    data_.eligibleForClick = false;
    if (Node* dragged = drag.active(); dragged && data_.dragging) {
        execute(*dragged, &EndDragHandler::onEndDrag, again(event));
    }
    data_.dragging = false;
    pressed_ = false;
    updateHover(nullptr);
}

void EventSystem::cancel() {
    if (!pressed_) {
        return;
    }
    // Flagged for every notice of the way out, the exits too.
    data_.cancelled = true;
    PointerEventData& event = eventData();
    const NodeLink press = std::exchange(press_, NodeLink());
    const NodeLink drag = std::exchange(drag_, NodeLink());
    if (Node* pressed = press.active()) {
        execute(*pressed, &PointerUpHandler::onPointerUp, again(event));
    }
    if (Node* dragged = drag.active(); dragged && data_.dragging) {
        execute(*dragged, &EndDragHandler::onEndDrag, again(event));
    }
    data_.dragging = false;
    data_.eligibleForClick = false;
    pressed_ = false;
    updateHover(nullptr);
    data_.cancelled = false;
}

// Ends only the parts inside the going subtree and leaves pressed_ set: hiding a dragged piece
// ends its drag, but the panel around it stays entered.
void EventSystem::cancelWithin(const Node& going) {
    if (!pressed_) {
        return;
    }
    const bool endsPress = inSubtree(going, press_.get());
    const bool endsDrag = inSubtree(going, drag_.get());
    std::vector<NodeLink> leaving;
    // Taken out of the list before any notice is sent, so neither a nested cancel nor a later
    // hover update sends these nodes a second exit.
    std::erase_if(entered_, [&](const NodeLink& link) {
        const bool leaves = inSubtree(going, link.get());
        if (leaves) {
            leaving.push_back(link);
        }
        return leaves;
    });
    if (!endsPress && !endsDrag && leaving.empty()) {
        return;
    }
    if (inSubtree(going, over_.get())) {
        // Otherwise a node shown again before the next move would still match in updateHover and
        // get no new enter.
        over_ = NodeLink();
    }
    // A copy: a handler that hides more on its way out starts a cancel of its own.
    PointerEventData cancel = eventData();
    cancel.cancelled = true;
    if (endsPress) {
        if (Node* pressed = std::exchange(press_, NodeLink()).active()) {
            execute(*pressed, &PointerUpHandler::onPointerUp, again(cancel));
        }
    }
    if (endsDrag) {
        // The finger stays down, but what it does now is no drag and no click.
        if (Node* dragged = std::exchange(drag_, NodeLink()).active(); dragged && data_.dragging) {
            execute(*dragged, &EndDragHandler::onEndDrag, again(cancel));
        }
    }
    for (const NodeLink& link : leaving) {
        if (Node* n = link.active()) {
            execute(*n, &PointerExitHandler::onPointerExit, again(cancel));
        }
    }
}

// Compares the old chain with the new one, so shared ancestors hear nothing: moving from one child
// to its sibling exits the first and enters the second, but leaves the parent alone.
void EventSystem::updateHover(Node* target) {
    // No target does not return early, so the entered list is cleared even when over_ already
    // reads as none.
    if (over_.get() == target && target) {
        return;
    }
    const std::vector<Node*> chain = chainFrom(target);
    // Exits first, innermost first, for what the pointer has left.
    const auto previous = std::move(entered_);
    entered_.clear();
    for (const NodeLink& link : previous) {
        Node* n = link.get();
        if (!n) {
            continue;
        }
        if (std::find(chain.begin(), chain.end(), n) == chain.end()) {
            if (n->activeInHierarchy()) {
                execute(*n, &PointerExitHandler::onPointerExit, eventData());
            }
        } else {
            entered_.push_back(link);
        }
    }
    // Set between the two rounds: pointerEnter does not name the new target in the exits above,
    // but does in the enters below.
    over_ = NodeLink(target);
    for (Node* n : chain) {
        const bool alreadyIn = std::any_of(entered_.begin(), entered_.end(),
                                           [n](const NodeLink& l) { return l == n; });
        if (!alreadyIn) {
            execute(*n, &PointerEnterHandler::onPointerEnter, eventData());
            entered_.push_back(NodeLink(n));
        }
    }
}

} // namespace platform
