#include "world/DepthOrder.h"

#include "platform/scene/node.h"
#include "world/WordItem.h"

#include <algorithm>
#include <vector>

namespace {

// Figures on the ground first, fliers over them, the held figure over all.
int layer(const platform::Node& figure) {
    const auto* item = figure.getComponent<WordItem>();
    if (!item) {
        return 0;
    }
    return item->held() ? 2 : item->canFly ? 1 : 0;
}

} // namespace

void DepthOrder::update() {
    std::vector<platform::Node*> drawn;
    for (const auto& child : node().children()) {
        drawn.push_back(child.get());
    }
    std::vector<platform::Node*> figures = drawn;
    // Stable, so figures at one depth keep the order they came in.
    std::stable_sort(figures.begin(), figures.end(), [](platform::Node* a, platform::Node* b) {
        if (layer(*a) != layer(*b)) {
            return layer(*a) < layer(*b);
        }
        return a->localPosition().y > b->localPosition().y;
    });
    if (figures == drawn) {
        return;
    }
    for (int k = 0; k < static_cast<int>(figures.size()); ++k) {
        figures[k]->setSiblingIndex(k);
    }
}
