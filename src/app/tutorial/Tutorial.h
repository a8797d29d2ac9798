#pragma once

#include "platform/scene/component_singleton.h"

#include <vector>

namespace platform {
class Node;
}

// The first-run walkthrough: one hint overlay at a time, moved on by the screens when the child
// does what the current step asks. Passing the last step closes it for good.
class Tutorial : public platform::ComponentOf<Tutorial> {
public:
    // The live tutorial, or none.
    static Tutorial* instance() { return platform::ComponentSingleton<Tutorial>::existing(); }

    std::vector<platform::Node*> Steps;
    // The screen each step's hint belongs to, step 0 first. A hint shows only while its screen
    // is shown, so a child who wanders off finds it again where it makes sense; a step with no
    // screen shows over every screen.
    std::vector<platform::Node*> StepScreens;
    platform::Node* ClickedHand = nullptr;
    int CurrentStep = 0;
    bool visible = true;

    void NextStep();
    void ResetTutorial();
    void CloseTutorial();
    void HideClickedHand();
    // The navigator changed the screen: the current hint follows its own screen.
    void ScreenChanged();

    // The tutorial runs and shows `step`: what every screen checks before moving it on.
    static bool isAt(int step) {
        const Tutorial* tutorial = instance();
        return tutorial && tutorial->visible && tutorial->CurrentStep == step;
    }

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void hideSteps();
    bool isOnItsScreen(int step) const;
    void showCurrentStep();
};
