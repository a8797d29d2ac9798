/*
 * Asks a typed question each time the gate is enabled and judges the text handed to CheckAnswer.
 * The expected number is kept in result between the two, and the input field is prepared by a
 * routine that outlives onEnable. Answering or pressing back deactivates the node, and enabling it
 * again brings a new question.
 */
#include "app/gates/ParentalCtrl.h"

#include "app/gates/GateQuestions.h"
#include "platform/backend/input_queue.h"
#include "platform/graphics/text.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"
#include "platform/ui/input_field.h"

void ParentalCtrl::awake() {
    // The lift is added to the current position, so it belongs here and not in onEnable, where
    // each showing would raise the panel further.
    if (Popup) {
        Popup->setLocalPosition(Popup->localPosition() + platform::Vec3(0, kPanelLift, 0));
    }
}

void ParentalCtrl::onEnable() {
    result = -1;
    const gate::TypedQuestion question = gate::drawTypedQuestion(gate::gameRandom());
    result = question.answer;
    if (ProblemText) {
        ProblemText->setText(question.text);
    }
    focusAnswer();
}

void ParentalCtrl::focusAnswer() {
    // The field is emptied and focused once the frame that showed the gate is over, so nothing
    // typed or tapped in that frame reaches it.
    startRoutine([this, waited = false](float) mutable {
        // Returning true keeps the routine running and false ends it: the first call only sets
        // waited, and the next one does the work.
        if (!waited) {
            waited = true;
            return true;
        }
        if (answerInput) {
            answerInput->setText("");
            answerInput->activateInputField();
            answerInput->select();
        }
        return false;
    });
}

void ParentalCtrl::update() {
    if (platform::services::input().takeBackPress()) {
        node().setActive(false);
    }
}

void ParentalCtrl::CheckAnswer(const std::string& answer) {
    // Closed before the events, so a listener that opens the gate again keeps it open and gets its
    // new question. The comparison comes after that, but result is still the old answer, as only
    // onEnable changes it.
    node().setActive(false);
    const auto typed = gate::parseAnswer(answer);
    // Text that is no number counts as a wrong answer and raises Fail.
    if (typed && *typed == result) {
        Success.invoke();
    } else {
        Fail.invoke();
    }
}

const platform::OperationTable& ParentalCtrl::operations() const {
    static const auto table =
        platform::OperationTable::of<ParentalCtrl>({{"CheckAnswer", &ParentalCtrl::CheckAnswer}});
    return table;
}

void ParentalCtrl::remapReferences(const platform::CloneMap& map) {
    map.remap(Popup);
    map.remap(ProblemText);
    map.remap(answerInput);
    Success.remapReferences(map);
    Fail.remapReferences(map);
}
