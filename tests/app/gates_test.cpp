/*
 * Checks two arithmetic gates, one answered by typing a number and one by pressing one of three
 * buttons. The question makers and the answer parser are tested alone first, most of them on
 * scripted numbers, so a script has to follow the exact order in which the code draws. The later
 * fixtures then build each gate from nodes, show it, answer it and read the events it raised from
 * a list of strings. Where the shared random generator is used, a test either seeds it or takes
 * the expected answer from the gate itself.
 */
#include "app/gates/CheckParental.h"
#include "app/gates/GateQuestions.h"
#include "app/gates/ParentalCtrl.h"
#include "platform/core/random.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/ui/input_field.h"
#include "support/engine_fixture.h"

#include <deque>
#include <utility>
#include <vector>

namespace {

using gate::parseAnswer;

// Hands out the given numbers in order and remembers the ranges they were drawn from.
struct ScriptedDraws {
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;

    // The returned function keeps a pointer to this object, which must therefore outlive it. A
    // script needs at least as many numbers as the code draws, because front() on an empty deque
    // is undefined. The range is recorded but not enforced on the scripted value.
    gate::Draw draw() {
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

TEST(TypedQuestion, FormsReadAsWrittenAndNegativeAnswersAreRedrawnInTheSameForm) {
    struct Case {
        std::deque<int> draws;
        const char* text;
        int answer;
    };
    // A script reads form, then three operands, then three more for a redraw. Form 3 with 2, 9, 3
    // gives -4, so 8, 1, 3 follow and give 10. The last case yields exactly 0, which is kept.
    for (const Case& c : {
             Case{{0, 2, 3, 1}, "(2 + 3 ) + 1 = ", 6},
             Case{{1, 7, 5, 3}, "( 7 + 5 ) - 3 = ", 9},
             Case{{2, 4, 6, 3}, "( 4 + 6 ) × 3 = ", 30},
             // (2 - 9) + 3 and (3 - 5) - 1 are negative: new numbers, the same form.
             Case{{3, 2, 9, 3, 8, 1, 3}, "( 8 - 1 ) + 3 = ", 10},
             Case{{4, 3, 5, 1, 9, 2, 1}, "( 9 - 2 ) - 1 = ", 6},
             Case{{5, 3, 3, 2}, "( 3 - 3 ) × 2 = ", 0},
         }) {
        ScriptedDraws draws{c.draws, {}};
        const auto question = gate::drawTypedQuestion(draws.draw());
        EXPECT_EQ(question.text, c.text);
        EXPECT_EQ(question.answer, c.answer);
        // Nothing left over proves that a rejected question was replaced, and that the redraw took
        // three operands without drawing a form again.
        EXPECT_TRUE(draws.values.empty()) << c.text;
        // Both ends of a range count: form 5 is among the cases and is drawn from 0 to 5. The
        // third operand has the narrower range, 1 to 3.
        EXPECT_EQ(draws.ranges.front(), std::make_pair(0, 5));
        EXPECT_EQ(draws.ranges[1], std::make_pair(1, 10));
        EXPECT_EQ(draws.ranges[3], std::make_pair(1, 3));
    }
}

TEST(TypedQuestion, TheGamesRandomNeverLeavesANegativeAnswerOnScreen) {
    // A fixed seed makes the 600 questions the same on each run, about a hundred for each of the
    // six forms.
    platform::Random::instance().seed(7);
    std::vector<bool> formsSeen(6, false);
    for (int i = 0; i < 600; ++i) {
        const auto question = gate::drawTypedQuestion(gate::gameRandom());
        ASSERT_GE(question.answer, 0) << question.text;
        // at() throws on a form outside 0 to 5 instead of writing past the vector.
        formsSeen.at(static_cast<std::size_t>(question.form)) = true;
    }
    EXPECT_EQ(formsSeen, std::vector<bool>(6, true));
}

TEST(TypedAnswer, IsADecimal32BitIntegerWithSpaceAroundAndOneSign) {
    // The limits are tested from both sides: 2147483647 is accepted and one more is refused, not
    // wrapped or clamped. Leading zeros stay decimal, so 007 is 7.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"9", 9},
        {" 9 ", 9},
        {"\t+9\n", 9},
        {"-3", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"9a", std::nullopt},
        {"9 9", std::nullopt},
        {"+-9", std::nullopt},
        {"--9", std::nullopt},
        {"+", std::nullopt},
        {"0x9", std::nullopt},
        {"9.0", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseAnswer(text), expected) << '"' << text << '"';
    }
}

TEST(ChoiceQuestion, TheRightAnswerSitsOnItsButtonAndTheWrongOnesFillTheOthersInOrder) {
    struct Case {
        std::deque<int> draws; // a, b, right button, operation, wrong answers
        const char* text;
        std::array<int, 3> labels;
    };
    // In the second case 2 and 7 are swapped so that the difference is 5, not -5. Button 1 holds
    // the 5; the wrong answers are drawn as 5, 1, 8, the 5 is dropped as equal to the right one,
    // and 1 and 8 fill buttons 0 and 2.
    for (const Case& c : {
             Case{{4, 5, 0, 0, 2, 3}, "4 + 5", {9, 2, 3}},
             Case{{2, 7, 1, 1, 5, 1, 8}, "7 - 2", {1, 5, 8}},
             Case{{4, 4, 2, 1, 6, 7}, "4 - 4", {6, 7, 0}},
         }) {
        ScriptedDraws draws{c.draws, {}};
        const auto question = gate::drawChoiceQuestion(draws.draw());
        EXPECT_EQ(question.text, c.text);
        EXPECT_EQ(question.labels, c.labels) << c.text;
        EXPECT_TRUE(draws.values.empty()) << c.text << ": a wrong answer equal to the right one "
                                          << "is drawn again";
    }
}

TEST(ChoiceQuestion, WrongAnswersComeFromTheRangeOfTheRightOne) {
    struct Case {
        int a, b;
        int hi;
    };
    // The sums are 18, 10 and 11, which puts the switch from the short range to the long one
    // between 10 and 11.
    for (const Case c : {Case{9, 9, 19}, Case{5, 5, 9}, Case{9, 2, 19}}) {
        // Both wrong answers are scripted as 1, which is enough numbers only because two equal
        // wrong labels are accepted.
        ScriptedDraws draws{{c.a, c.b, 0, 0, 1, 1}, {}};
        gate::drawChoiceQuestion(draws.draw());
        // Draws 0 to 3 are the operands, the button and the operation, so the wrong answers start
        // at index 4.
        EXPECT_EQ(draws.ranges[4], std::make_pair(1, c.hi)) << c.a << " + " << c.b;
        EXPECT_EQ(draws.ranges[5], std::make_pair(1, c.hi));
    }
}

class TypedGateTest : public testsupport::EngineTest {
protected:
    TypedGateTest() {
        frames(1);
        gateNode = &root().createChild("ParentalControl");
        // Inactive before the gate is attached, so its references and listeners are in place by
        // the first showing.
        gateNode->setActive(false);
        platform::Node& panel = gateNode->createChild("Panel");
        problem = &panel.createChild("ProblemText").addComponent<platform::Text>();
        platform::Node& fieldNode = panel.createChild("AnswerInput");
        fieldNode.addComponent<platform::Image>();
        field = &fieldNode.addComponent<platform::InputField>();
        gate = &gateNode->addComponent<ParentalCtrl>();
        gate->Popup = &panel;
        gate->ProblemText = problem;
        gate->answerInput = field;
        gate->Success.addListener([this] { outcomes.push_back("success"); });
        gate->Fail.addListener([this] { outcomes.push_back("fail"); });
    }
    void show() {
        gateNode->setActive(true);
        frames(2);
    }

    platform::Node* gateNode = nullptr;
    platform::Text* problem = nullptr;
    platform::InputField* field = nullptr;
    ParentalCtrl* gate = nullptr;
    // Outcomes in the order raised; an event raised twice would show as two entries.
    std::vector<std::string> outcomes;
};

TEST_F(TypedGateTest, EachShowingAsksAfreshWithAnEmptyFocusedFieldAndLiftsThePanelOnce) {
    show();
    // Lifted 125 units above where content put it (0), clear of the on-screen keyboard.
    EXPECT_FLOAT_EQ(gate->Popup->localPosition().y, 125);
    EXPECT_GE(gate->expectedAnswer(), 0);
    EXPECT_TRUE(problem->text().ends_with(" = ")) << problem->text();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(backend.headlessDevice().textInputActive) << "the on-screen keyboard opens";
    // Leftover typing, so that the empty field after the second showing proves it was cleared.
    field->setText("123");
    gateNode->setActive(false);
    show();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->isFocused());
    // A lift added again on the second showing would leave the panel at 250.
    EXPECT_FLOAT_EQ(gate->Popup->localPosition().y, 125) << "lifted once, not on every show";
}

TEST_F(TypedGateTest, TheAnswerClosesTheGateAndRaisesExactlyOneEvent) {
    using Typing = std::string (*)(int answer);
    const std::pair<Typing, const char*> cases[] = {
        {[](int a) { return " " + std::to_string(a) + " "; }, "success"},
        {[](int a) { return "+" + std::to_string(a); }, "success"},
        {[](int a) { return std::to_string(a) + "a"; }, "fail"},
        {[](int a) { return std::to_string(a + 1); }, "fail"},
        {[](int) { return std::string(); }, "fail"},
        {[](int) { return std::string("99999999999"); }, "fail"},
    };
    for (const auto& [typing, outcome] : cases) {
        show();
        // Read after show(), since each showing asks a new question. The wrong entry is built as
        // the answer plus one, so it fails whatever was asked.
        const std::string typed = typing(gate->expectedAnswer());
        outcomes.clear();
        gate->CheckAnswer(typed);
        EXPECT_FALSE(gateNode->activeSelf()) << typed;
        EXPECT_EQ(outcomes, std::vector<std::string>{outcome}) << '"' << typed << '"';
    }
}

TEST_F(TypedGateTest, TheBackKeyClosesTheGateWithoutAnEvent) {
    show();
    // The key is queued here and handled during the next frame.
    backend.input().pushBack();
    frames(1);
    EXPECT_FALSE(gateNode->activeSelf());
    EXPECT_TRUE(outcomes.empty());
}

class ChoiceGateTest : public testsupport::EngineTest {
protected:
    ChoiceGateTest() {
        frames(1);
        gateNode = &root().createChild("CheckParental");
        gateNode->setActive(false);
        gate = &gateNode->addComponent<CheckParental>();
        gate->textResult = &gateNode->createChild("Question").addComponent<platform::Text>();
        for (int i = 0; i < 3; ++i) {
            // The array index is the button number that rightButton() and checkParentalAnswer()
            // use.
            gate->answers[static_cast<std::size_t>(i)] =
                &gateNode->createChild("Answer" + std::to_string(i)).addComponent<platform::Text>();
        }
        gate->correctAnswer.addListener([this] { outcomes.push_back("correct"); });
        gate->incorrectAnswer.addListener([this] { outcomes.push_back("incorrect"); });
    }

    platform::Node* gateNode = nullptr;
    CheckParental* gate = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(ChoiceGateTest, ShowingAsksAndEachButtonAnswersOnce) {
    platform::Random::instance().seed(11);
    for (int round = 0; round < 6; ++round) {
        gate->show();
        ASSERT_TRUE(gateNode->activeSelf());
        const int right = gate->rightButton();
        const std::string& question = gate->textResult->text();
        const bool plus = question.find(" + ") != std::string::npos;
        // stoi stops at the first character that is not part of the number, so "7 - 2" gives 7
        // here; the text after the last space gives 2.
        const int a = std::stoi(question);
        const int b = std::stoi(question.substr(question.find_last_of(' ') + 1));
        EXPECT_EQ(gate->answers[static_cast<std::size_t>(right)]->text(),
                  std::to_string(plus ? a + b : a - b))
            << question;
        EXPECT_GE(plus ? a + b : a - b, 0);
        // Six rounds press each button twice, whichever one holds the right answer.
        const int pressed = round % 3;
        outcomes.clear();
        gate->checkParentalAnswer(pressed);
        EXPECT_FALSE(gateNode->activeSelf());
        EXPECT_EQ(outcomes, std::vector<std::string>{pressed == right ? "correct" : "incorrect"});
    }
}

} // namespace
