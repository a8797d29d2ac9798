#include "puzzle/IdleHint.h"

#include "app/tutorial/HandSpots.h"
#include "app/tutorial/Tutorial.h"
#include "platform/backend/input_queue.h"
#include "platform/graphics/canvas_group.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGLink.h"
#include "puzzle/SVGX.h"

#include <algorithm>

using platform::Node;

namespace {

// Time sums frame by frame: a wait that ends on a frame is not missed by a rounding.
constexpr double kTimeSlack = 1e-6;

double now() {
    return platform::Engine::current().time().time;
}

// A fast start and a soft landing.
float easeOut(double progress) {
    return static_cast<float>(1 - (1 - progress) * (1 - progress));
}

} // namespace

void IdleHint::onEnable() {
    putAway();
    restartWaiting(kFirstWait);
}

void IdleHint::onDisable() {
    putAway();
}

void IdleHint::update() {
    if (touched() || !mayShow()) {
        putAway();
        restartWaiting(kFirstWait);
        return;
    }
    if (!isShowing()) {
        if (now() - restingSince >= wait - kTimeSlack) {
            show(pieceToShow());
        }
        return;
    }
    const double shown = now() - shownSince;
    if (shown >= kGlideSeconds + kRestSeconds - kTimeSlack) {
        putAway();
        restartWaiting(kLaterWait);
    } else {
        glide(std::min(shown / kGlideSeconds, 1.0));
    }
}

void IdleHint::restartWaiting(double seconds) {
    restingSince = now();
    wait = seconds;
}

bool IdleHint::touched() {
    const platform::InputQueue& input = platform::services::input();
    const auto& events = input.pointerEvents();
    // The hand that holds the tablet by its edge is not the child playing.
    const bool playingFingerDown = input.pointerHeld() && !input.pointerHeldByEdgeHand();
    return playingFingerDown || std::any_of(events.begin(), events.end(), [](const auto& e) {
               return e.action == platform::PointerAction::Down;
           });
}

bool IdleHint::tutorialHandShown() {
    const Tutorial* tutorial = Tutorial::instance();
    if (!tutorial || !tutorial->visible || !tutorial->ClickedHand ||
        !tutorial->ClickedHand->activeInHierarchy()) {
        return false;
    }
    // The tutorial's hand hides itself where its step points at nothing on this screen.
    const auto* spots = tutorial->ClickedHand->getComponent<HandSpots>();
    return !spots || !spots->hand || spots->hand->activeInHierarchy();
}

bool IdleHint::mayShow() const {
    if (!link || !link->tangram || !link->pieces || !hand) {
        return false;
    }
    if (isShowing() && shownTray != link->pieces) {
        return false; // a new puzzle was set up under the hint
    }
    const SVG& board = *link->tangram;
    return !board.hasPieceInProgress() && !board.allSlotsFilled() && !tutorialHandShown() &&
           pieceToShow() >= 0;
}

Node* IdleHint::slotFor(int index) const {
    const auto& trayPieces = link->pieces->ObjectRects;
    if (index < 0 || index >= static_cast<int>(trayPieces.size()) || !trayPieces[index] ||
        !trayPieces[index]->activeInHierarchy()) {
        return nullptr;
    }
    const auto& slots = link->tangram->ObjectRects;
    const int slotIndex = link->tangram->slotForPiece(index);
    return slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) ? slots[slotIndex]
                                                                        : nullptr;
}

int IdleHint::pieceToShow() const {
    if (slotFor(link->overDragIndex())) {
        return link->overDragIndex();
    }
    for (int i = 0; i < static_cast<int>(link->pieces->ObjectRects.size()); ++i) {
        if (slotFor(i)) {
            return i;
        }
    }
    return -1;
}

void IdleHint::show(int index) {
    shownTray = link->pieces;
    piece = link->pieces->ObjectRects[index];
    slot = slotFor(index);
    copy = &link->pieces->copyAtRest(index, node());
    // The glide starts at the size the piece has at rest, not the one a thumb resting on it gives.
    restingScale = piece->parent()->lossyScale() * copy->localScale;
    copy->setName("HintPiece");
    copy->setSiblingIndex(0); // under the hand
    copy->addComponent<platform::CanvasGroup>().alpha = kCopyOpacity;
    shownSince = now();
    platform::setShown(hand, true);
    glide(0);
}

void IdleHint::glide(double progress) {
    // The copy grows or shrinks to its slot's size and takes its slot's turn on the way.
    const float t = easeOut(progress);
    const Node& layer = node();
    const platform::Vec3 at = glm::mix(piece->position(), slot->position(), t);
    copy->setPosition(at);
    copy->localRotation =
        glm::inverse(layer.rotation()) * glm::slerp(piece->rotation(), slot->rotation(), t);
    copy->localScale = glm::mix(restingScale, slot->lossyScale(), t) / layer.lossyScale();
    hand->setPosition(at);
}

void IdleHint::putAway() {
    if (copy) {
        copy->setActive(false);
        platform::destroy(*copy);
    }
    copy = nullptr;
    piece = nullptr;
    slot = nullptr;
    shownTray = nullptr;
    platform::setShown(hand, false);
}

void IdleHint::remapReferences(const platform::CloneMap& map) {
    map.remap(link);
    map.remap(hand);
}
