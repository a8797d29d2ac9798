/*
 * Turns finger positions into a level. Press and drag events all end in follow, which measures the
 * finger against the node's rectangle and passes a new step to SetLevel and LevelChanged. SetLevel
 * stores and shows the level without raising an event, so outside code can call it freely.
 */
#include "parents/corner/LevelSlider.h"

#include "platform/graphics/slider.h"
#include "platform/graphics/text.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"

#include <algorithm>
#include <cmath>
#include <string>

void LevelSlider::SetLevel(int percent) {
    level_ = std::clamp(percent, 0, 100);
    if (bar) {
        bar->setValue(static_cast<float>(level_) / 100);
    }
    if (valueText) {
        valueText->setText(std::to_string(level_) + " %");
    }
}

void LevelSlider::follow(const platform::PointerEventData& event) {
    const auto local = platform::screenPointToLocalPoint(node(), event.position);
    const platform::Rect area = node().rect();
    if (!local || area.width <= 0) {
        return;
    }
    const float share = std::clamp((local->x - area.x) / area.width, 0.0f, 1.0f);
    // With a width of 200 and the finger 134 from the left edge, share is 0.67, 13.4 steps round
    // to 13, and the level becomes 65.
    const int stepped = static_cast<int>(std::lround(share * 100 / kStep)) * kStep;
    // Movement within one step raises nothing.
    if (stepped != level_) {
        SetLevel(stepped);
        LevelChanged.invoke(level_);
    }
}

void LevelSlider::onPointerUp(platform::PointerEventData& event) {
    if (!event.cancelled) {
        LevelChosen.invoke(level_);
    }
}

const platform::OperationTable& LevelSlider::operations() const {
    static const auto table =
        platform::OperationTable::of<LevelSlider>({{"SetLevel", &LevelSlider::SetLevel}});
    return table;
}

void LevelSlider::remapReferences(const platform::CloneMap& map) {
    map.remap(bar);
    map.remap(valueText);
    LevelChanged.remapReferences(map);
    LevelChosen.remapReferences(map);
}
