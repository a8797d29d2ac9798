/*
 * Repaints the whole row on each page change, so no earlier page has to be remembered. Sizes
 * decides how many markers are visited, and empty slots in either list are passed over.
 */
#include "collection/Marker.h"

#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/operations.h"
#include "platform/ui/circle_primitive.h"

void Marker::awake() {
    SelectedSizeDelta = {SelectedSize, SelectedSize};
    UnselectedSizeDelta = {UnselectedSize, UnselectedSize};
}

void Marker::SetCurrentPage(int pageIndex) {
    for (int i = 0; i < static_cast<int>(Sizes.size()); ++i) {
        const bool current = i == pageIndex;
        if (Sizes[i]) {
            Sizes[i]->sizeDelta = current ? SelectedSizeDelta : UnselectedSizeDelta;
        }
        // Circles may be shorter than Sizes: with 5 sizes and 3 circles, markers 3 and 4 still
        // change size but have no colour to change.
        if (i < static_cast<int>(Circles.size()) && Circles[i]) {
            Circles[i]->color = current ? SelectedColor : UnselectedColor;
            Circles[i]->setVerticesDirty();
        }
    }
}

const platform::OperationTable& Marker::operations() const {
    static const auto table =
        platform::OperationTable::of<Marker>({{"SetCurrentPage", &Marker::SetCurrentPage}});
    return table;
}

void Marker::remapReferences(const platform::CloneMap& map) {
    for (auto*& node : Sizes) {
        map.remap(node);
    }
    for (auto*& circle : Circles) {
        map.remap(circle);
    }
}
