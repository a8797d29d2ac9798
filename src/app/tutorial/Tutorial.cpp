#include "app/tutorial/Tutorial.h"

#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void Tutorial::awake() {
    platform::ComponentSingleton<Tutorial>::claim(*this);
    hideSteps();
}

void Tutorial::start() {
    visible = SGamePackageSave::GetInstance().tutorial;
    if (visible) {
        ResetTutorial();
    } else {
        // A screen may have come up before this first frame, while the tutorial still looked
        // as if it ran from step 0, and shown that step's hint.
        hideSteps();
    }
}

void Tutorial::onDestroy() {
    platform::ComponentSingleton<Tutorial>::release(*this);
}

void Tutorial::hideSteps() {
    for (platform::Node* step : Steps) {
        platform::setShown(step, false);
    }
}

void Tutorial::ResetTutorial() {
    visible = true;
    // From -1 the NextStep call below has no old hint to hide and lands on step 0. With an empty
    // Steps list that same call closes the tutorial at once.
    CurrentStep = -1;
    platform::setShown(ClickedHand, true);
    hideSteps();
    NextStep();
}

void Tutorial::NextStep() {
    // A closed tutorial stays closed: a late call must neither count on nor save again.
    if (!visible) {
        return;
    }
    if (CurrentStep >= 0 && CurrentStep < static_cast<int>(Steps.size())) {
        platform::setShown(Steps[CurrentStep], false);
    }
    ++CurrentStep;
    if (CurrentStep >= static_cast<int>(Steps.size())) {
        CloseTutorial();
        return;
    }
    // The hand is put away while the child does what one step asks (the puzzle's pieces are
    // the hint themselves); a new step may point at something again.
    platform::setShown(ClickedHand, true);
    showCurrentStep();
}

bool Tutorial::isOnItsScreen(int step) const {
    // StepScreens may be shorter than Steps: a step past its end is treated like one with no
    // screen.
    if (step >= static_cast<int>(StepScreens.size())) {
        return true;
    }
    const platform::Node* screen = StepScreens[static_cast<std::size_t>(step)];
    return !screen || screen->activeInHierarchy();
}

void Tutorial::showCurrentStep() {
    // Steps is indexed without a test here, so callers must first make sure that CurrentStep lies
    // within the list.
    platform::setShown(Steps[static_cast<std::size_t>(CurrentStep)], isOnItsScreen(CurrentStep));
}

void Tutorial::ScreenChanged() {
    if (visible && CurrentStep >= 0 && CurrentStep < static_cast<int>(Steps.size())) {
        showCurrentStep();
    }
}

void Tutorial::CloseTutorial() {
    visible = false;
    hideSteps();
    // The flag has to be cleared before the save, or the stored state would still ask for the
    // tutorial.
    SGamePackageSave::GetInstance().tutorial = false;
    SSaveLoad::save();
}

void Tutorial::HideClickedHand() {
    platform::setShown(ClickedHand, false);
}

const platform::OperationTable& Tutorial::operations() const {
    static const auto table =
        platform::OperationTable::of<Tutorial>({{"NextStep", &Tutorial::NextStep},
                                                {"ResetTutorial", &Tutorial::ResetTutorial},
                                                {"CloseTutorial", &Tutorial::CloseTutorial},
                                                {"HideClickedHand", &Tutorial::HideClickedHand},
                                                {"ScreenChanged", &Tutorial::ScreenChanged}});
    return table;
}

void Tutorial::remapReferences(const platform::CloneMap& map) {
    for (auto*& step : Steps) {
        map.remap(step);
    }
    for (auto*& screen : StepScreens) {
        map.remap(screen);
    }
    map.remap(ClickedHand);
}
