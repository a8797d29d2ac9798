/*
 * Runs a small Tutorial node through frames and checks which step, hand and save file result. A
 * test first readies the SGamePackageSave instance, then builds the tutorial, then advances a
 * frame, because the saved flag is read in that first frame. From there NextStep moves the run on,
 * and the checks read the nodes' active flags, the static isAt and the save file on disk.
 */
#include "app/tutorial/HandSpots.h"
#include "app/tutorial/Tutorial.h"
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/core/base64.h"
#include "platform/core/trace.h"
#include "platform/files/files.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <vector>

namespace {

class TutorialTest : public testsupport::EngineTest {
protected:
    // The node stays inactive while Steps and ClickedHand are filled in and is activated last, so
    // code that runs on activation finds them complete.
    Tutorial& makeTutorial(int stepCount) {
        platform::Node& node = root().createChild("Tutorial");
        node.setActive(false);
        auto& tutorial = node.addComponent<Tutorial>();
        for (int i = 0; i < stepCount; ++i) {
            tutorial.Steps.push_back(&node.createChild("Step" + std::to_string(i)));
        }
        tutorial.ClickedHand = &node.createChild("Hand");
        tutorial.ClickedHand->setActive(false);
        node.setActive(true);
        return tutorial;
    }
    std::vector<int> shownSteps(const Tutorial& t) const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < t.Steps.size(); ++i) {
            if (t.Steps[i]->activeSelf()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }
    // The save is JSON wrapped in base64. Both results are dereferenced directly, so call this
    // once the file is known to be written.
    std::string savedJson() const {
        return *platform::base64::decode(*platform::files::readAll(dataDir() + "/SaveGame.dat"));
    }
};

TEST_F(TutorialTest, FreshInstallShowsStepZeroAndTheHandThenClosesAndSavesAfterTheLast) {
    SGamePackageSave::GetInstance();
    auto& t = makeTutorial(10);
    EXPECT_TRUE(shownSteps(t).empty()) << "hidden when created";
    frames(1);
    // Braces build a list holding the single index 0; parentheses would build an empty vector.
    EXPECT_EQ(shownSteps(t), std::vector<int>{0});
    EXPECT_TRUE(t.ClickedHand->activeSelf());
    EXPECT_TRUE(Tutorial::isAt(0));
    // Nine calls lead from step 0 to step 9, the last of ten, with nothing saved yet; the tenth
    // call closes the tutorial and writes the file.
    for (int i = 0; i < 9; ++i) {
        t.NextStep();
    }
    EXPECT_EQ(shownSteps(t), std::vector<int>{9});
    EXPECT_FALSE(platform::files::exists(dataDir() + "/SaveGame.dat"));
    t.NextStep();
    EXPECT_TRUE(shownSteps(t).empty());
    EXPECT_FALSE(t.visible);
    EXPECT_NE(savedJson().find("\"tutorial\":false"), std::string::npos);
    EXPECT_EQ(log.count("Save obj Failed"), 0);
}

TEST_F(TutorialTest, FinishedTutorialStaysHiddenOnLaterRuns) {
    SGamePackageSave::GetInstance().tutorial = false;
    auto& t = makeTutorial(10);
    frames(1);
    EXPECT_FALSE(t.visible);
    EXPECT_TRUE(shownSteps(t).empty());
    EXPECT_FALSE(Tutorial::isAt(0)) << "no screen action can move it";
}

// The navigator shows its first screen before the tutorial's first frame has read the save,
// while the tutorial still looks as if it ran from step 0.
TEST_F(TutorialTest, FinishedTutorialShowsNoHintForAScreenShownBeforeItsFirstFrame) {
    SGamePackageSave::GetInstance().tutorial = false;
    auto& t = makeTutorial(10);
    t.ScreenChanged();
    frames(1);
    EXPECT_TRUE(shownSteps(t).empty());
    // Once the save has been read, another screen change must not bring a step back either.
    t.ScreenChanged();
    EXPECT_TRUE(shownSteps(t).empty());
}

TEST_F(TutorialTest, NextStepAfterTheCloseNeitherCountsNorSavesAgain) {
    SGamePackageSave::GetInstance();
    auto& t = makeTutorial(2);
    frames(1);
    std::vector<std::string> trace;
    platform::Trace::setSink([&](const std::string& line) { trace.push_back(line); });
    // With two steps, the first call goes from 0 to 1 and the second to 2, which closes the
    // tutorial. The two calls after that must leave CurrentStep at 2.
    t.NextStep();
    t.NextStep();
    ASSERT_FALSE(t.visible);
    t.NextStep();
    t.NextStep();
    platform::Trace::setSink(nullptr);
    EXPECT_EQ(t.CurrentStep, 2);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.ends_with(" save"); }),
              1);
    EXPECT_TRUE(shownSteps(t).empty());
}

TEST_F(TutorialTest, TheHandSitsOnTheCurrentStepsSpotWhileThatSpotIsOnScreen) {
    SGamePackageSave::GetInstance();
    auto& t = makeTutorial(3);
    platform::Node& target = root().createChild("Target");
    target.anchoredPosition = {200, -100};
    platform::Node& hidden = root().createChild("Hidden");
    hidden.setActive(false);
    platform::Node& picture = t.ClickedHand->createChild("Picture");
    auto& spots = t.ClickedHand->addComponent<HandSpots>();
    spots.tutorial = &t;
    spots.hand = &picture;
    // One entry per step: a visible node, none at all, and an inactive node; the last two are
    // cases where the picture must hide.
    spots.spots = {&target, nullptr, &hidden};
    frames(2);
    ASSERT_TRUE(Tutorial::isAt(0));
    EXPECT_TRUE(picture.activeSelf());
    EXPECT_NEAR(picture.position().x, target.position().x, 0.01);
    // The hand bobs vertically, so its height may be off by the bob while x has to match.
    EXPECT_NEAR(picture.position().y, target.position().y, HandSpots::kBobHeight + 0.01);
    for (int step : {1, 2}) {
        t.NextStep();
        frames(1);
        EXPECT_FALSE(picture.activeSelf()) << "step " << step << " points at nothing on screen";
    }
    // The step stays the same here: the picture must return because the spot itself became active.
    hidden.setActive(true);
    frames(1);
    EXPECT_TRUE(picture.activeSelf());
    t.NextStep();
    frames(1);
    EXPECT_FALSE(picture.activeSelf()) << "the tutorial is over";
}

TEST_F(TutorialTest, TheHandPutAwayForOneStepComesBackWithTheNext) {
    SGamePackageSave::GetInstance();
    auto& t = makeTutorial(3);
    frames(1);
    t.HideClickedHand();
    EXPECT_FALSE(t.ClickedHand->activeSelf());
    t.NextStep();
    EXPECT_TRUE(t.ClickedHand->activeSelf()) << "the next step may point at something again";
}

} // namespace
