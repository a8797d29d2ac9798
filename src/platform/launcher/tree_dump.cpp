/*
 * Walks the node tree from its roots and writes a flat JSON array with one object per active node.
 * dumpNode adds a node's own entry, then calls itself for the children with the same array, so
 * nesting shows only in the paths. Nothing in the tree is changed.
 */
#include "platform/launcher/tree_dump.h"

#include "platform/graphics/graphic.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/ui/primitive_base.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Four decimals: what a colour was authored with, without the float's noise.
double tidy(float v) {
    // The float 0.1 widens to about 0.1000000015; times 10000, rounded and divided again, it
    // prints as 0.1.
    return std::round(static_cast<double>(v) * 10000) / 10000;
}

nlohmann::ordered_json colourOf(const Color& c) {
    return {tidy(c.r), tidy(c.g), tidy(c.b), tidy(c.a)};
}

std::string spriteNameOf(const Graphic& g) {
    // An Image is tried first, then a PrimitiveBase; a graphic that is neither, or has no active
    // sprite, gives an empty name.
    if (const auto* image = dynamic_cast<const Image*>(&g); image && image->activeSprite()) {
        return image->activeSprite()->name;
    }
    if (const auto* primitive = dynamic_cast<const PrimitiveBase*>(&g);
        primitive && primitive->activeSprite()) {
        return primitive->activeSprite()->name;
    }
    return {};
}

void dumpNode(const Node& node, nlohmann::ordered_json& out) {
    // Returning before the loop over the children drops the whole branch below an inactive node.
    if (!node.activeInHierarchy()) {
        return;
    }
    const Rect r = screenRect(node);
    nlohmann::ordered_json entry{{"path", node.path()},
                                 {"name", node.name()},
                                 {"rect",
                                  {{"x", tidy(r.x)},
                                   {"y", tidy(r.y)},
                                   {"width", tidy(r.width)},
                                   {"height", tidy(r.height)}}}};
    // The node's text and sprite from whichever graphic has them; its colour from the first.
    for (const auto& c : node.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        // Disabled or destroyed graphics are passed over, so a later one on the same node can
        // supply the colour.
        if (!g || !g->enabled() || g->isDestroyed()) {
            continue;
        }
        if (const auto* text = dynamic_cast<const Text*>(g); text && !entry.contains("text")) {
            entry["text"] = text->text();
        }
        if (const std::string sprite = spriteNameOf(*g);
            !sprite.empty() && !entry.contains("sprite")) {
            entry["sprite"] = sprite;
        }
        if (!entry.contains("color")) {
            entry["color"] = colourOf(g->color);
        }
    }
    // Pushed before the children are visited, which puts a parent ahead of its descendants. The
    // entry is moved from and must not be used after this.
    out.push_back(std::move(entry));
    for (const auto& child : node.children()) {
        dumpNode(*child, out);
    }
}

} // namespace

nlohmann::ordered_json dumpTree(const std::vector<Node*>& roots) {
    // Made an array explicitly, so that no active nodes gives [] and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Node* root : roots) {
        dumpNode(*root, out);
    }
    return out;
}

} // namespace platform
