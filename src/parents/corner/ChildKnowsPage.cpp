/*
 * Fills the page when it is enabled, from the stored counts, the figures marked as built in the
 * save and the seconds played per day. Counts go straight into texts, built figures become newly
 * created icons in a grid, and the latest days become bars, each with its minutes and day of the
 * month.
 */
#include "parents/corner/ChildKnowsPage.h"

#include "content/SGamePackageSave.h"
#include "content/ShapeModel.h"
#include "parents/LocalDay.h"
#include "parents/ParentsStore.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

// Runs from the oldest day to today, which takes the last slot. Days without an entry stay 0, and
// so does the whole array when `today` is malformed.
std::array<double, ChildKnowsPage::kDays>
ChildKnowsPage::minutesByDay(const ParentsSettings& settings, const std::string& today) {
    std::array<double, kDays> minutes{};
    const auto last = local_day::number(today);
    if (!last) {
        return minutes;
    }
    for (int i = 0; i < kDays; ++i) {
        const auto found =
            settings.playSeconds.find(local_day::fromNumber(*last - (kDays - 1) + i));
        minutes[static_cast<std::size_t>(i)] =
            found == settings.playSeconds.end() ? 0 : found->second / 60;
    }
    return minutes;
}

void ChildKnowsPage::onEnable() {
    const ParentsSettings& settings = ParentsStore::settings();
    showCounts(settings);
    showFigures();
    showChart(settings);
}

void ChildKnowsPage::showCounts(const ParentsSettings& settings) {
    // Slot i belongs to shape type i + 1; a text that is not set is skipped.
    for (std::size_t i = 0; i < settings.placed.size(); ++i) {
        if (PlacedTexts[i]) {
            PlacedTexts[i]->setText(std::to_string(settings.placed[i]));
        }
        if (TracedTexts[i]) {
            TracedTexts[i]->setText(std::to_string(settings.traced[i]));
        }
    }
}

void ChildKnowsPage::showFigures() {
    if (!Figures) {
        return;
    }
    // Clears the icons of an earlier showing, which would otherwise pile up under the new ones.
    for (const auto& child : Figures->children()) {
        child->setActive(false);
        platform::destroy(*child);
    }
    const std::vector<bool>& built = SGamePackageSave::GetInstance().shapes;
    const float width = Figures->sizeDelta.x;
    int shown = 0;
    for (int i = 0; model && i < model->count(); ++i) {
        // The saved list can be shorter than the model; figures past its end count as not built.
        if (i >= static_cast<int>(built.size()) || !built[static_cast<std::size_t>(i)]) {
            continue;
        }
        platform::Node& icon = Figures->createChild("Figure" + std::to_string(i));
        icon.anchorMin = icon.anchorMax = {0, 1};
        // The place follows the number of icons shown so far, not i, so figures not yet built
        // leave no gaps. The step shrinks when a full row would be wider than the container, and
        // the first icon's centre sits half a step in from both edges.
        const float step = std::min(kIconSize + 8, width / kIconsPerRow);
        icon.anchoredPosition = {step * (shown % kIconsPerRow) + step / 2,
                                 -step * static_cast<float>(shown / kIconsPerRow) - step / 2};
        icon.sizeDelta = {kIconSize, kIconSize};
        auto& image = icon.addComponent<platform::Image>();
        image.sprite = model->data[static_cast<std::size_t>(i)].icon;
        image.preserveAspect = true;
        image.raycastTarget = false;
        ++shown;
    }
    platform::setShown(NoFigures, shown == 0);
}

void ChildKnowsPage::showChart(const ParentsSettings& settings) {
    // Read once for both the minutes and the day labels, so they agree even if midnight passes
    // meanwhile.
    const std::string today = local_day::today();
    const auto minutes = minutesByDay(settings, today);
    // The scale grows in half hours, so a short day still shows as a short bar.
    const double most = *std::max_element(minutes.begin(), minutes.end());
    // A longest day of 75 minutes gives a scale of 90, one of 12 gives 30. The lower bound also
    // prevents a division by zero when nothing was played.
    const double scale = std::max(30.0, std::ceil(most / 30) * 30);
    const auto last = local_day::number(today).value_or(0);
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        // On a scale of 90, 45 minutes fill half of BarMaxHeight; a day without play keeps a
        // sliver of 2.
        const float height = std::max(2.0f, static_cast<float>(minutes[i] / scale) * BarMaxHeight);
        if (Bars[i]) {
            Bars[i]->sizeDelta.y = height;
        }
        // The text is placed from its bar's position and height, so it needs the bar as well.
        if (BarMinutes[i] && Bars[i]) {
            BarMinutes[i]->setText(std::to_string(static_cast<int>(std::lround(minutes[i]))));
            // Just over its bar.
            BarMinutes[i]->node().anchoredPosition.y = Bars[i]->anchoredPosition.y + height + 16;
        }
        if (BarDays[i]) {
            const std::string day = local_day::fromNumber(last - (kDays - 1) + static_cast<int>(i));
            // Takes the two digits after year and month; passing them through a number drops a
            // leading zero, so "2027-01-04" shows 4.
            BarDays[i]->setText(std::to_string(std::stoi(day.substr(8))));
        }
    }
}

void ChildKnowsPage::remapReferences(const platform::CloneMap& map) {
    for (auto* list : {&PlacedTexts, &TracedTexts}) {
        for (auto*& text : *list) {
            map.remap(text);
        }
    }
    map.remap(Figures);
    map.remap(NoFigures);
    for (auto*& bar : Bars) {
        map.remap(bar);
    }
    for (auto* list : {&BarMinutes, &BarDays}) {
        for (auto*& text : *list) {
            map.remap(text);
        }
    }
}
