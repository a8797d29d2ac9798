/*
 * Checks how three kinds of icon button show presses and selection and when they report a click.
 * Each test builds an inactive node, hangs the button and its coloured parts on it, fills in the
 * button's fields and then activates the node, since the first look is taken from those fields.
 * Some tests call the pointer handlers directly. Those about hiding or tapping push input to the
 * backend, so that an EventSystem finds the button under the pointer during the next frame.
 * Colours and the border's enabled state are the evidence for the look, and listeners count or
 * collect the clicks.
 */
#include "widgets/IconButton.h"
#include "widgets/IconFrameButton.h"
#include "widgets/IconTextButton.h"

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/input/event_system.h"
#include "platform/scene/node.h"
#include "platform/ui/line_primitive.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kYellow{1, 1, 0, 1};

class ButtonTest : public testsupport::EngineTest {
protected:
    ButtonTest() { frames(1); }

    // A button node, inactive so that its fields are authored before it is created.
    Node& buttonNode(const std::string& name) {
        // The caller must activate the node once the components are set up, or the button never
        // takes on its authored look.
        Node& n = root().createChild(name);
        n.setActive(false);
        return n;
    }

    // Passed to handlers that are called directly. It keeps its default values, so these tests do
    // not depend on where the pointer is.
    PointerEventData pointer;
};

TEST_F(ButtonTest, IconButtonShowsItsBorderOnlyWhilePressed) {
    Node& n = buttonNode("Play");
    auto& background = n.addComponent<Image>();
    auto& border = n.createChild("Border").addComponent<LinePrimitive>();
    auto& button = n.addComponent<IconButton>();
    button.background = &background;
    button.backgroundColor = kGrey;
    button.BordeLine = &border;
    button.borderColor = kRed;
    int clicks = 0;
    button.Clicked.addListener([&] { ++clicks; });
    n.setActive(true);

    // Activation alone must apply both authored colours and switch the border off; no frame runs
    // in between.
    EXPECT_EQ(background.color, kGrey);
    EXPECT_EQ(border.color, kRed);
    EXPECT_FALSE(border.enabled());
    button.onPointerDown(pointer);
    EXPECT_TRUE(border.enabled());
    button.onPointerUp(pointer);
    EXPECT_FALSE(border.enabled());
    // Press and release do not add up to a click here. The click is a separate handler call, so
    // the count stays 0 until onPointerClick.
    EXPECT_EQ(clicks, 0);
    button.onPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
}

// Hidden under the finger (the back key), a button never hears it lift: shown again, it must
// not look pressed.
TEST_F(ButtonTest, IconButtonHiddenWhilePressedShowsNoBorderAgainAndIsNotClicked) {
    // Has to be alive while frames run, because it turns the pushed input into handler calls. No
    // test code calls it by name.
    EventSystem events{engine};
    Node& n = buttonNode("Back");
    n.addComponent<Image>(); // takes the pointer
    auto& border = n.createChild("Border").addComponent<LinePrimitive>();
    auto& button = n.addComponent<IconButton>();
    button.BordeLine = &border;
    int clicks = 0;
    button.Clicked.addListener([&] { ++clicks; });
    n.setActive(true);
    // The node is moved to the exact point that the Down and Up events use, so both would land on
    // it.
    n.setPosition({400, 300, 0});
    backend.input().push({PointerAction::Down, {400, 300}});
    frames(1);
    // Stops the test if the press never arrived; otherwise the border check after showing the
    // button again would pass without proving anything.
    ASSERT_TRUE(border.enabled()) << "held down";
    n.setActive(false);
    n.setActive(true);
    EXPECT_FALSE(border.enabled());
    // The finger lifts over the button, which is active again. The count stays 0 only if hiding it
    // ended the press for good.
    backend.input().push({PointerAction::Up, {400, 300}});
    frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, IconTextButtonRecoloursItsCaption) {
    Node& n = buttonNode("Options");
    auto& caption = n.createChild("Caption").addComponent<Text>();
    auto& border = n.createChild("Border").addComponent<LinePrimitive>();
    auto& button = n.addComponent<IconTextButton>();
    button.text = &caption;
    button.BordeLine = &border;
    button.PressedTextColor = kYellow;
    button.ReleaseTextColor = kGreen;
    n.setActive(true);

    EXPECT_EQ(caption.color, kGreen);
    EXPECT_FALSE(border.enabled());
    button.onPointerDown(pointer);
    EXPECT_EQ(caption.color, kYellow);
    EXPECT_TRUE(border.enabled());
    // The click is sent while the caption still has its pressed colour, so a change made by the
    // click itself would show against yellow.
    button.onPointerClick(pointer);
    EXPECT_EQ(caption.color, kYellow) << "a click changes no colour";
    button.onPointerUp(pointer);
    EXPECT_EQ(caption.color, kGreen);
    EXPECT_FALSE(border.enabled());
}

// A flag button with its three coloured parts; a fresh one per call.
class FrameButtonTest : public ButtonTest {
protected:
    // Plain pointers to nodes and components that live in the scene under root(); the struct owns
    // none of them.
    struct Flag {
        Node* node;
        IconFrameButton* button;
        Image* filler;
        Image* outer;
        Image* inner;
    };

    Flag makeFlag(bool selected) {
        Node& n = buttonNode("Flag");
        n.sizeDelta = {100, 60};
        n.addComponent<Image>(); // takes the pointer
        // The button pointer starts as null because the component is added further down, after the
        // parts it refers to exist.
        Flag f{&n, nullptr, &n.createChild("Filler").addComponent<Image>(),
               &n.createChild("Outer").addComponent<Image>(),
               &n.createChild("Inner").addComponent<Image>()};
        // The parts are children with images of their own. With raycasts off they leave the
        // pointer to the image on the flag's node.
        for (Image* part : {f.filler, f.outer, f.inner}) {
            part->raycastTarget = false;
        }
        f.button = &n.addComponent<IconFrameButton>();
        f.button->index = 7;
        f.button->Filler = f.filler;
        f.button->OuterBorder = f.outer;
        f.button->InerBorder = f.inner;
        f.button->NormalColor = kGrey;
        f.button->PressColor = kRed;
        f.button->SelectedColor = kYellow;
        f.button->Selected = selected;
        // Every flag made in one test appends to the same vector, so the exact contents show both
        // which index was reported and how often.
        f.button->OnClicked.addListener([this](int i) { clicked.push_back(i); });
        n.setActive(true);
        frames(1);
        return f;
    }

    // Both borders must share one colour, while the filler has its own. The parameter called
    // frames means that border colour and hides the fixture's frames() inside this function.
    static void expectLook(const Flag& f, const Color& frames, const Color& filling,
                           const std::string& when) {
        EXPECT_EQ(f.outer->color, frames) << when;
        EXPECT_EQ(f.inner->color, frames) << when;
        EXPECT_EQ(f.filler->color, filling) << when;
    }

    std::vector<int> clicked;
};

TEST_F(FrameButtonTest, LookFollowsPressAndSelection) {
    struct Case {
        bool selected;
        Color rest[2];
        Color pressed[2];
    };
    // In each pair the first colour is for the borders and the second for the filler. Unselected,
    // a press turns the borders from grey to red and leaves the filler white. Selected, the
    // borders are already red and the filler yellow, so a press changes nothing visible.
    const Case cases[] = {
        {false, {kGrey, Color::white()}, {kRed, Color::white()}},
        {true, {kRed, kYellow}, {kRed, kYellow}},
    };
    for (const Case& c : cases) {
        const std::string state = c.selected ? "selected" : "not selected";
        const Flag f = makeFlag(c.selected);
        expectLook(f, c.rest[0], c.rest[1], state + ", before any press");
        f.button->onPointerDown(pointer);
        expectLook(f, c.pressed[0], c.pressed[1], state + ", pressed");
        f.button->onPointerUp(pointer);
        expectLook(f, c.rest[0], c.rest[1], state + ", released without a click");
    }
}

TEST_F(FrameButtonTest, AFlagHiddenWhilePressedShowsAtRestAgain) {
    EventSystem events{engine};
    const Flag f = makeFlag(false);
    f.node->setPosition({400, 300, 0});
    backend.input().push({PointerAction::Down, {400, 300}});
    frames(1);
    expectLook(f, kRed, Color::white(), "held down");
    f.node->setActive(false);
    f.node->setActive(true);
    // No frame runs between showing the flag and this check, so the resting look must be restored
    // by the change of active state itself.
    expectLook(f, kGrey, Color::white(), "shown again");
}

TEST_F(FrameButtonTest, SetSelectedShowsTheSelectedLookAtOnce) {
    const Flag f = makeFlag(false);
    // Checked without running a frame: the call has to recolour the parts itself, in both
    // directions.
    f.button->SetSelected(true);
    expectLook(f, kRed, kYellow, "selected");
    f.button->SetSelected(false);
    expectLook(f, kGrey, Color::white(), "deselected");
}

TEST_F(FrameButtonTest, TapThroughTheEventSystemReportsTheIndexWithoutSelecting) {
    EventSystem events{engine};
    const Flag f = makeFlag(false);
    f.node->setPosition({400, 300, 0});

    // The press is 10 right and 5 up from the flag's position, a small offset against its size of
    // 100 by 60. Down and Up go into separate frames so the held look can be checked between them.
    backend.input().push({PointerAction::Down, {410, 305}});
    frames(1);
    expectLook(f, kRed, Color::white(), "held down");
    backend.input().push({PointerAction::Up, {410, 305}});
    frames(1);

    EXPECT_EQ(clicked, std::vector<int>{7});
    // The button reports the tap but leaves its own selection alone; the look changes to selected
    // through SetSelected, as the test before this one shows.
    EXPECT_FALSE(f.button->Selected);
    expectLook(f, kGrey, Color::white(), "after the tap");
}

} // namespace
