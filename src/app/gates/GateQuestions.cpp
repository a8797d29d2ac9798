/*
 * Makes the questions of both gates and reads typed answers back. Every number comes through the
 * Draw that is passed in, so a caller can supply the game's random source or a scripted one. A
 * typed question is built from one row of a table of forms, while a choice question is computed
 * directly and then gets two wrong answers and a button order. parseAnswer is the other end of the
 * typed gate and refuses text that is not wholly a number.
 */
#include "app/gates/GateQuestions.h"

#include "platform/core/random.h"

#include <charconv>

namespace gate {
namespace {

// One shape of typed question. The text pieces go around b, c and d in that order, and the
// function has to compute what they spell out, or the gate would reject the correct reply.
struct Form {
    const char* opening;
    const char* inner;
    const char* outer;
    int (*answer)(int b, int c, int d);
};

constexpr Form kForms[] = {
    {"(", " + ", " ) + ", [](int b, int c, int d) { return (b + c) + d; }},
    {"( ", " + ", " ) - ", [](int b, int c, int d) { return (b + c) - d; }},
    {"( ", " + ", " ) × ", [](int b, int c, int d) { return (b + c) * d; }},
    {"( ", " - ", " ) + ", [](int b, int c, int d) { return (b - c) + d; }},
    {"( ", " - ", " ) - ", [](int b, int c, int d) { return (b - c) - d; }},
    {"( ", " - ", " ) × ", [](int b, int c, int d) { return (b - c) * d; }},
};
constexpr int kFormCount = static_cast<int>(std::size(kForms));

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A wrong answer from the range the right one belongs to, never equal to it.
int drawWrongAnswer(const Draw& draw, int answer) {
    // An answer of 10 still takes the range 1 to 9, and 11 to 18 take 1 to 19. The loop below ends
    // only if the source varies: one that kept returning the answer would hold it for good.
    const int hi = answer <= 10 ? 9 : 19;
    int wrong = draw(1, hi);
    while (wrong == answer) {
        wrong = draw(1, hi);
    }
    return wrong;
}

} // namespace

Draw gameRandom() {
    // The source leaves out its upper end while Draw includes it, hence the added 1.
    return [](int lo, int hi) { return platform::Random::instance().range(lo, hi + 1); };
}

TypedQuestion drawTypedQuestion(const Draw& draw) {
    TypedQuestion question;
    question.form = draw(0, kFormCount - 1);
    const Form& form = kForms[question.form];
    // Only the two small bracketed results can go below zero: ( 2 - 9 ) + 3 gives -4 and is drawn
    // again, while ( 9 - 4 ) × 2 gives 10 and stays. Text and answer are replaced together, so
    // they match.
    do {
        const int b = draw(1, 10);
        const int c = draw(1, 10);
        const int d = draw(1, 3);
        question.answer = form.answer(b, c, d);
        question.text = form.opening + std::to_string(b) + form.inner + std::to_string(c) +
                        form.outer + std::to_string(d) + " = ";
    } while (question.answer < 0);
    return question;
}

ChoiceQuestion drawChoiceQuestion(const Draw& draw) {
    ChoiceQuestion question;
    // A scripted source has to follow this order: both numbers, the right button, the operation,
    // then the wrong answers.
    const int a = draw(1, 9);
    const int b = draw(1, 9);
    question.rightButton = draw(0, 2);
    const bool subtraction = draw(0, 1) == 1;
    if (!subtraction) {
        question.answer = a + b;
        question.text = std::to_string(a) + " + " + std::to_string(b);
    } else if (a < b) {
        // The larger number goes first, so 3 and 8 ask "8 - 3". Equal numbers fall to the last
        // branch and give 0.
        question.answer = b - a;
        question.text = std::to_string(b) + " - " + std::to_string(a);
    } else {
        question.answer = a - b;
        question.text = std::to_string(a) + " - " + std::to_string(b);
    }
    question.wrong2 = drawWrongAnswer(draw, question.answer);
    question.wrong3 = drawWrongAnswer(draw, question.answer);
    const int others[2] = {question.wrong2, question.wrong3};
    int next = 0;
    for (int button = 0; button < 3; ++button) {
        // The wrong answers fill the remaining buttons from the left: with rightButton 1, button 0
        // shows wrong2 and button 2 shows wrong3.
        question.labels[static_cast<std::size_t>(button)] =
            button == question.rightButton ? question.answer : others[next++];
    }
    return question;
}

std::optional<std::int32_t> parseAnswer(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars takes a minus but not a plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        // A plus followed by another sign is left in place and so refused: "+7" gives 7, "+-7"
        // gives nothing.
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end catches trailing characters: "12a" parses as 12 but stops before the "a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace gate
