#include "app/tutorial/Tutorial.h"

#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"

void Tutorial::awake() {
    platform::ComponentSingleton<Tutorial>::claim(*this);
    hideSteps();
}

void Tutorial::start() {
    visible = SGamePackageSave::GetInstance().tutorial;
    if (visible) {
        ResetTutorial();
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
    platform::setShown(Steps[CurrentStep], true);
}

void Tutorial::CloseTutorial() {
    visible = false;
    hideSteps();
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
                                                {"HideClickedHand", &Tutorial::HideClickedHand}});
    return table;
}

void Tutorial::remapReferences(const platform::CloneMap& map) {
    for (auto*& step : Steps) {
        map.remap(step);
    }
    map.remap(ClickedHand);
}
