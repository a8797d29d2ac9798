/*
 * Turns a shape type into a slot of the stored counts and writes the file after each accepted
 * count. The two public methods differ only in the array they hand over.
 */
#include "parents/LearningCounter.h"

#include "parents/ParentsStore.h"
#include "platform/core/log.h"

#include <array>

namespace {

void count(std::array<int, ParentsSettings::kShapeTypes>& counts, int shapeType) {
    // Checked before the subtraction: 0 would become -1 and, as a size_t, a huge index. Type 7
    // lands in slot 6, the last.
    if (shapeType < 1 || shapeType > ParentsSettings::kShapeTypes) {
        platform::Log::warning("Not a shape type to count: " + std::to_string(shapeType));
        return;
    }
    ++counts[static_cast<std::size_t>(shapeType - 1)];
    // Saves without raising the change event, so counting never wakes the settings' listeners.
    ParentsStore::save();
}

} // namespace

void LearningCounter::CountPlaced(int shapeType) {
    count(ParentsStore::settings().placed, shapeType);
}

void LearningCounter::CountTraced(int shapeType) {
    count(ParentsStore::settings().traced, shapeType);
}

const platform::OperationTable& LearningCounter::operations() const {
    static const auto table = platform::OperationTable::of<LearningCounter>(
        {{"CountPlaced", &LearningCounter::CountPlaced},
         {"CountTraced", &LearningCounter::CountTraced}});
    return table;
}
