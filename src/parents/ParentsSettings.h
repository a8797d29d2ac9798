#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

// What a grown-up set in the parents' corner and what the game counted while the child played.
// Kept beside the save, in a file of its own, so the save's format never changes.
struct ParentsSettings {
    static constexpr int kShapeTypes = 7;
    // How many days of play time are kept and shown.
    static constexpr int kDaysKept = 14;
    static constexpr int kFullLevel = 100;

    // Levels in percent, 0 to 100.
    int musicLevel = kFullLevel;
    int voiceLevel = kFullLevel;
    int effectsLevel = kFullLevel;
    bool narration = true;
    bool leftHanded = false;
    // Minutes of play a day; 0 is no limit.
    int playTimeLimit = 0;
    // By shape type minus one: pieces placed, and pieces whose sides were traced to the end.
    std::array<int, kShapeTypes> placed{};
    std::array<int, kShapeTypes> traced{};
    // Seconds played, by local day ("2027-01-04").
    std::map<std::string, double> playSeconds;
    // The day a grown-up let the child play on past the limit.
    std::string restLiftedOn;

    // The limits a grown-up can choose from.
    static constexpr std::array<int, 4> kLimits = {0, 10, 20, 30};
    static bool isLimit(int minutes);

    // Forgets the days before the last kDaysKept up to `today`.
    void keepRecentDays(const std::string& today);
};

namespace parents_json {

std::string toJson(const ParentsSettings& settings);
// Reads what it can: a key of the wrong kind or out of range keeps its default and is named in
// `faults`. Nothing when the text is not a JSON object.
std::optional<ParentsSettings> fromJson(const std::string& text, std::string& faults);

} // namespace parents_json
