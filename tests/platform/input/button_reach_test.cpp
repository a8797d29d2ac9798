/*
 * Taps points on and near small buttons and checks which click handler, if any, answers. The
 * fixture builds one screen of buttons, plain click targets, a veil and a masked window; each
 * table row then sets the display density, empties the shared journal and taps once. Handlers
 * write their node's name into that journal, so its content is the whole result of a row.
 */
#include "platform/graphics/image.h"
#include "platform/graphics/rect_mask.h"
#include "platform/input/button_reach.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/node.h"

#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes its clicks as "click name"; a button when `tappable`, else a plain click target such as
// a card.
class ClickTarget : public ComponentOf<ClickTarget>, public PointerClickHandler {
public:
    explicit ClickTarget(std::vector<std::string>& journal) : journal_(&journal) {}
    void onPointerClick(PointerEventData&) override { journal_->push_back(node().name()); }

private:
    std::vector<std::string>* journal_;
};

// Gets its click handling from ClickTarget and adds only Tappable, so a difference in reach
// between the two comes from that interface alone.
class TestButton : public ComponentOf<TestButton, ClickTarget>, public Tappable {
public:
    using ComponentOf::ComponentOf;
};

// An inch is 25.4 mm, so this is about 12.6 pixels; 3 mm is then about 38 pixels and 8 mm about
// 101.
constexpr float kPixelsPerMmAt320Dpi = 320 / 25.4f;

float mmAt320(float millimetres) {
    return millimetres * kPixelsPerMmAt320Dpi;
}

class ButtonReachTest : public testsupport::InputTest {
protected:
    // The design screen at one pixel per unit, under a backdrop that takes pointer hits and
    // answers none, as most screens have.
    ButtonReachTest() {
        frames(1);
        // Made first, so the later siblings are drawn over it, and a tap beside a button still
        // lands on something.
        box(root(), "Backdrop", {640, 400}, {1280, 800});
        button("Small", {200, 200}, 40);
        button("Left", {600, 200}, 40);
        button("Right", {710, 200}, 40);
        button("BesideOther", {200, 500}, 40);
        box(root(), "Other", {290, 500}, {100, 100}).addComponent<ClickTarget>(journal);
        box(root(), "Card", {600, 500}, {40, 40}).addComponent<ClickTarget>(journal);
        button("Big", {1000, 200}, 64);
        button("Veiled", {1000, 550}, 40);
        // Drawn over the button, as a popup's veil over the screen behind it.
        box(root(), "Veil", {1000, 550}, {300, 300});
        // A scrolled window whose button lies just outside it, hidden.
        Node& window = box(root(), "Window", {300, 700}, {200, 100});
        // Without this the window's own image would take the tap at x 390. The window ends at x
        // 400 and the button starts at 410, so the tap is only 20 pixels from a button the mask
        // hides.
        window.getComponent<Image>()->raycastTarget = false;
        window.addComponent<RectMask>();
        box(window, "ScrolledOut", {430, 700}, {40, 40}).addComponent<TestButton>(journal);
    }

    Node& box(Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
        Node& n = parent.createChild(name);
        n.sizeDelta = size;
        n.setPosition({centre.x, centre.y, 0});
        n.addComponent<Image>();
        return n;
    }
    void button(const std::string& name, Vec2 centre, float size) {
        box(root(), name, centre, {size, size}).addComponent<TestButton>(journal);
    }

    std::vector<std::string> journal;
};

TEST_F(ButtonReachTest, APressBesideAButtonTakesItWithinAFingertip) {
    struct Case {
        const char* what;
        float dpi;
        Vec2 at;
        const char* clicked; // empty: nothing is clicked
    };
    // The gap between Left and Right runs from x 620 to 690: a tap at 650 is 30 pixels from one
    // and 40 from the other, and 660 is the reverse. At 160 dpi a 40 pixel button is reached from
    // 11 pixels away but not from 13, while a 64 pixel one is not reached from 2.
    const Case cases[] = {
        {"3 mm right of a small button", 320, {220 + mmAt320(3), 200}, "Small"},
        {"3 mm below a small button", 320, {200, 180 - mmAt320(3)}, "Small"},
        {"8 mm right of a small button", 320, {220 + mmAt320(8), 200}, ""},
        {"between two buttons, nearer the left", 320, {650, 200}, "Left"},
        {"between two buttons, nearer the right", 320, {660, 200}, "Right"},
        {"on another target beside a button", 320, {245, 500}, "Other"},
        {"beside a click target that is no button", 320, {620 + mmAt320(3), 500}, ""},
        {"on a veil, beside the button it covers", 320, {1020 + mmAt320(3), 550}, ""},
        {"on a veil, over the button it covers", 320, {1000, 550}, ""},
        {"in a window, beside a button scrolled out of it", 320, {390, 700}, ""},
        {"2 px beside a 64 px button at 160 dpi", 160, {1034, 200}, ""},
        {"just inside a 64 px button at 160 dpi", 160, {1031, 200}, "Big"},
        {"11 px beside a 40 px button at 160 dpi", 160, {231, 200}, "Small"},
        {"13 px beside a 40 px button at 160 dpi", 160, {233, 200}, ""},
    };
    for (const Case& c : cases) {
        backend.headlessDevice().density = c.dpi;
        // The rows share one screen and one journal, so a click left from the row before would be
        // counted here.
        journal.clear();
        tap(c.at);
        if (*c.clicked) {
            EXPECT_THAT(journal, ElementsAre(c.clicked)) << c.what;
        } else {
            EXPECT_THAT(journal, IsEmpty()) << c.what;
        }
    }
}

} // namespace
