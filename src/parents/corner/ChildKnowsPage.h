#pragma once

#include "parents/ParentsSettings.h"
#include "platform/scene/component.h"

#include <array>
#include <memory>
#include <string>

class ShapeModel;
namespace platform {
class Node;
class Text;
} // namespace platform

// The page of what the child has learned, filled from the counts each time it is shown: by
// shape how often one was placed and how often its sides were traced, the figures built with
// their icons, and the minutes played on each of the last two weeks' days as a bar chart.
class ChildKnowsPage : public platform::ComponentOf<ChildKnowsPage> {
public:
    static constexpr int kDays = ParentsSettings::kDaysKept;
    static constexpr float kIconSize = 64;
    static constexpr int kIconsPerRow = 10;

    std::shared_ptr<const ShapeModel> model;
    std::array<platform::Text*, ParentsSettings::kShapeTypes> PlacedTexts{};
    std::array<platform::Text*, ParentsSettings::kShapeTypes> TracedTexts{};
    // The built figures' icons go here, in rows from its top-left corner.
    platform::Node* Figures = nullptr;
    // Shown while no figure is built.
    platform::Node* NoFigures = nullptr;
    // One bar per day, the oldest first; each grows up from its bottom edge.
    std::array<platform::Node*, kDays> Bars{};
    std::array<platform::Text*, kDays> BarMinutes{};
    std::array<platform::Text*, kDays> BarDays{};
    float BarMaxHeight = 100;

    // Minutes played on each of the kDays days up to `today`, the oldest first.
    static std::array<double, kDays> minutesByDay(const ParentsSettings& settings,
                                                  const std::string& today);

    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    void showCounts(const ParentsSettings& settings);
    void showFigures();
    void showChart(const ParentsSettings& settings);
};
