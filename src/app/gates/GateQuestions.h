#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The arithmetic questions of the parental gates, drawn from a source of uniform integers.
namespace gate {

// A uniform integer in [lo, hi], both ends included.
using Draw = std::function<int(int lo, int hi)>;
// Draws from the game's one random source.
Draw gameRandom();

// A bracketed question of two operations, typed in as a number.
struct TypedQuestion {
    int form = 0;
    int answer = -1;
    std::string text;
};
// The form is drawn once; its numbers are drawn again until the answer is not negative.
TypedQuestion drawTypedQuestion(const Draw& draw);

// A sum or a difference of two small numbers, with the answer on one of three buttons.
struct ChoiceQuestion {
    std::string text;
    int rightButton = 0;
    int answer = 0;
    int wrong2 = 0;
    int wrong3 = 0;
    // What each button shows, button 0 first.
    std::array<int, 3> labels{};
};
ChoiceQuestion drawChoiceQuestion(const Draw& draw);

// A typed answer as a decimal 32-bit integer: white space around it and one sign allowed,
// nothing else (no empty text, no other characters, nothing out of range).
std::optional<std::int32_t> parseAnswer(std::string_view text);

} // namespace gate
