/*
 * Checks that the navigator holds the child on the rest screen while today's play is over the
 * limit, and the two ways off it. The fixture stores too much play, wires a navigator to bare
 * nodes standing in for the screens, and runs one frame. Tests then ask for other screens, raise
 * the limit or pass the parental gate, and read the current screen.
 */
#include "app/navigator/Main.h"
#include "parents/LocalDay.h"
#include "parents/ParentsStore.h"
#include "parents/corner/RestTime.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Node;

class RestTimeTest : public testsupport::EngineTest {
protected:
    RestTimeTest() {
        ParentsSettings& settings = ParentsStore::settings();
        settings.playTimeLimit = 10;
        // 700 s is past the 10 minutes, or 600 s, and is stored before the first frame so that the
        // rest is already due when the navigator starts.
        settings.playSeconds[local_day::today()] = 700;
        // The order matters: the navigator's fields below and the tests pick these nodes by index.
        for (const char* name : {"MainMenu", "ShapeList", "ShapePage", "ShapeWord",
                                 "ParentalControl", "Options", "Languages", "YesNoPopup"}) {
            Node& node = root().createChild(name);
            node.setActive(false);
            nodes.push_back(&node);
        }
        Node& rest = root().createChild("RestTime");
        rest.setActive(false);
        main = &root().createChild("Navigator").addComponent<Main>();
        main->MainMenu = nodes[0];
        main->ShapeList = nodes[1];
        main->ShapePage = nodes[2];
        main->ShapeWord = nodes[3];
        main->ParentalControl = nodes[4];
        main->Options = nodes[5];
        main->Languages = nodes[6];
        main->YesNoPopup = nodes[7];
        main->RestTime = &rest;
        // The navigator and the rest screen point at each other, and both links must be in place
        // before the frame below runs.
        rest.addComponent<RestTime>().main = main;
        frames(1);
    }

    std::vector<Node*> nodes;
    Main* main = nullptr;
};

TEST_F(RestTimeTest, TheRestTakesEveryScreenChangeUntilItIsNoLongerDue) {
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_REST) << "at the start";
    main->GotoShapeList();
    main->GotoShapeWord();
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_REST);
    EXPECT_FALSE(nodes[1]->activeSelf());
    EXPECT_FALSE(nodes[3]->activeSelf());

    main->ShowParentalForOptions();
    // 30 minutes is 1800 s, so 700 no longer calls for a rest. No change is announced; the rest
    // has to notice it at its own regular check.
    ParentsStore::settings().playTimeLimit = 30;
    seconds(2);
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_REST) << "not while the gate is open";
    // Closes the gate, after which the next check may lead on.
    main->GoBack();
    seconds(RestTime::kCheckEverySeconds + 0.1);
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_MAIN_MENU) << "a raised limit leads on";
    EXPECT_TRUE(nodes[0]->activeSelf());
}

TEST_F(RestTimeTest, TheGatePassedOnTheRestLetsTheChildPlayOnToday) {
    main->ShowParentalForOptions();
    main->ParentalAnswerCorrect();
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_MAIN_MENU);
    EXPECT_TRUE(nodes[5]->activeSelf()) << "the options open on the menu";
    EXPECT_EQ(ParentsStore::settings().restLiftedOn, local_day::today());
    // The 700 s are still over the limit, so it is today's date in restLiftedOn that lets this
    // change through.
    main->GotoShapeList();
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_LIST);
}

} // namespace
