#pragma once

#include "platform/core/types.h"
#include "platform/scene/component.h"

class SVGLink;
class SVGX;
namespace platform {
class Node;
}

// Help for a child who has stopped: after a while without a touch on the puzzle, the pointing
// hand carries a faint copy of one free piece to its slot, once, and again after a longer pause.
// Any touch puts it away. It waits while a piece is being named and traced, while the tutorial's
// own hand is up, and once the figure is done. It sits on a layer above the page that takes no
// touches; the pieces' copies go under it, below the hand.
class IdleHint : public platform::ComponentOf<IdleHint> {
public:
    // Seconds without a touch before the first showing, and between the later ones.
    static constexpr double kFirstWait = 8;
    static constexpr double kLaterWait = 20;
    // How long the piece glides, and rests in its slot before the hint goes.
    static constexpr double kGlideSeconds = 1.6;
    static constexpr double kRestSeconds = 0.6;
    // How strongly the copy of the piece shows.
    static constexpr float kCopyOpacity = 0.7f;

    SVGLink* link = nullptr;
    // The pointing hand, its fingertip on its node's origin; hidden between showings.
    platform::Node* hand = nullptr;

    bool isShowing() const { return copy != nullptr; }
    // The copy of the piece being shown the way, or none.
    platform::Node* shownCopy() const { return copy; }

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // Nothing else is asking for the child's attention, and there is a piece to show.
    bool mayShow() const;
    static bool touched();
    static bool tutorialHandShown();
    // Where free piece `piece` would go, or none when it is not free.
    platform::Node* slotFor(int piece) const;
    // The piece the child picked last if it still waits, else the first free one; or -1.
    int pieceToShow() const;
    void show(int piece);
    void glide(double progress);
    void putAway();
    void restartWaiting(double wait);

    double restingSince = 0;
    double wait = kFirstWait;
    double shownSince = 0;
    // The showing under way: the tray it belongs to, the piece, its slot and the piece's copy.
    const SVGX* shownTray = nullptr;
    platform::Node* piece = nullptr;
    platform::Node* slot = nullptr;
    platform::Node* copy = nullptr;
    // The piece's size on the screen as it lies in the tray at rest.
    platform::Vec3 restingScale{1, 1, 1};
};
