/*
 * Runs one round of a three-button gate: show activates the node and draws a question, and a press
 * comes back through checkParentalAnswer with its button's index. The two halves share
 * buttonOKIndex, which setResult writes and the check compares, so a question has to be drawn
 * before a press is judged.
 */
#include "app/gates/CheckParental.h"

#include "app/gates/GateQuestions.h"
#include "platform/graphics/text.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

void CheckParental::show() {
    node().setActive(true);
    setResult();
}

void CheckParental::setResult() {
    const gate::ChoiceQuestion question = gate::drawChoiceQuestion(gate::gameRandom());
    buttonOKIndex = question.rightButton;
    buttonOKNumber = question.answer;
    buttonAnswer2 = question.wrong2;
    buttonAnswer3 = question.wrong3;
    if (textResult) {
        textResult->setText(question.text);
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i]) {
            answers[i]->setText(std::to_string(question.labels[i]));
        }
    }
}

void CheckParental::checkParentalAnswer(int index) {
    // Hidden before the event is raised, so a listener that shows the gate again is not undone.
    // With the answer on button 2, index 2 raises correctAnswer and any other index
    // incorrectAnswer.
    node().setActive(false);
    if (index == buttonOKIndex) {
        correctAnswer.invoke();
    } else {
        incorrectAnswer.invoke();
    }
}

const platform::OperationTable& CheckParental::operations() const {
    static const auto table = platform::OperationTable::of<CheckParental>(
        {{"show", &CheckParental::show},
         {"setResult", &CheckParental::setResult},
         {"checkParentalAnswer", &CheckParental::checkParentalAnswer}});
    return table;
}

void CheckParental::remapReferences(const platform::CloneMap& map) {
    map.remap(textResult);
    for (platform::Text*& label : answers) {
        map.remap(label);
    }
    correctAnswer.remapReferences(map);
    incorrectAnswer.remapReferences(map);
}
