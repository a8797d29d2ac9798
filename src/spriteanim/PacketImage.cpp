/*
 * Places a node so that a trimmed frame lands where it sat in its untrimmed picture, scaled to the
 * parent. The frame table is copied into two maps keyed by sprite name; the change hooks look the
 * shown sprite up there, fall back to "*", and end in `place`. Those lookups do nothing until
 * `awake` has set `rect`. The parent's size is cached in `containerSize`, so a resized parent
 * counts only after `SetPosition(true)`, another `awake`, or while a cached side is zero.
 */
#include "spriteanim/PacketImage.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace {
const std::string kWildcard = "*";
}

void PacketImage::awake() {
    rect = &node();
    containerSize = parentSize();
    rebuildDictionaries();
}

void PacketImage::onSetAllDirty() {
    if (const auto& shown = activeSprite()) {
        placeByNameOrWildcard(shown->name);
    }
}

void PacketImage::onDidApplyAnimationProperties() {
    if (sprite) {
        placeByNameOrWildcard(sprite->name);
    }
}

void PacketImage::setTexturePacker(std::shared_ptr<const TexturePackerFrame> packer) {
    frameData = std::move(packer);
    rebuildDictionaries();
}

// Clearing first means a null table leaves nothing to place by. Filling stops at the first
// repeated name: from a, b, a, c only a and b are kept. Both maps gain a name together, which
// `SetFramePositionAndSize` relies on when it calls `at`.
void PacketImage::rebuildDictionaries() {
    spriteSourceSize.clear();
    sourceSize.clear();
    if (!frameData) {
        return;
    }
    for (const FrameData& entry : frameData->frames) {
        if (spriteSourceSize.count(entry.name)) {
            platform::Log::error("PacketImage on \"" + nodeName() + "\": the frame table names \"" +
                                 entry.name + "\" twice; later frames are not found");
            return;
        }
        spriteSourceSize[entry.name] = entry.spriteSourceSize;
        sourceSize[entry.name] = entry.sourceSize;
    }
}

platform::Vec2 PacketImage::parentSize() const {
    return node().parent() ? node().parent()->size() : platform::Vec2{0, 0};
}

// With both anchors on one point, `sizeDelta` is the full size and `anchoredPosition` the offset
// from the parent's top-left corner, as `place` assumes. The change hooks do not set anchors; only
// `SetPosition` and `SetEditorPosition` do.
void PacketImage::anchorTopLeft(platform::Node& target) const {
    target.anchorMin = {0, 1};
    target.anchorMax = {0, 1};
    target.pivot = {0, 1};
}

void PacketImage::SetPosition(bool resetContinerSize) {
    if (!frameData || !sprite) {
        return;
    }
    anchorTopLeft(node());
    if (resetContinerSize) {
        containerSize = parentSize();
    }
    bool matched = false;
    for (const FrameData& entry : frameData->frames) {
        if (entry.name == sprite->name) {
            SetFramePositionAndSize(entry.name);
            matched = true;
        }
    }
    if (!matched) {
        for (const FrameData& entry : frameData->frames) {
            if (entry.name == kWildcard) {
                SetFramePositionAndSize(kWildcard);
            }
        }
    }
}

// Reads the table and measures the parent directly, so it needs neither `awake` nor the maps and
// leaves the cached container size alone.
void PacketImage::SetEditorPosition() {
    if (!frameData || !sprite) {
        return;
    }
    platform::Node& own = node();
    anchorTopLeft(own);
    const platform::Vec2 container = parentSize();
    const FrameData* chosen = nullptr;
    for (const FrameData& entry : frameData->frames) {
        if (entry.name == sprite->name) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        for (const FrameData& entry : frameData->frames) {
            if (entry.name == kWildcard) {
                chosen = &entry; // the last one counts
            }
        }
    }
    if (chosen) {
        place(chosen->spriteSourceSize, chosen->sourceSize, container, own);
    }
}

void PacketImage::placeByNameOrWildcard(const std::string& name) {
    if (spriteSourceSize.count(name)) {
        SetFramePositionAndSize(name);
    } else if (spriteSourceSize.count(kWildcard)) {
        SetFramePositionAndSize(kWildcard);
    }
}

void PacketImage::SetFramePositionAndSize(const std::string& name) {
    // A zero side is taken as not measured yet. If the parent still has no size, the scale is zero
    // and the image collapses to nothing until a later placement.
    if (containerSize.x == 0 || containerSize.y == 0) {
        containerSize = parentSize();
    }
    const auto found = spriteSourceSize.find(name);
    if (found == spriteSourceSize.end() || !rect) {
        return;
    }
    place(found->second, sourceSize.at(name), containerSize, *rect);
}

// The size test is written as a negated comparison so that a NaN is refused as well.
void PacketImage::place(const platform::Rect& inSource, platform::Vec2 source,
                        platform::Vec2 container, platform::Node& target) const {
    // Under a pixel, the scale to the container could pass any float and place the frame at
    // infinity; a frame table measures in whole pixels, so such a source describes nothing.
    if (!(source.x >= 1) || !(source.y >= 1)) {
        platform::Log::error("PacketImage on \"" + nodeName() +
                             "\": a frame's source picture is under a pixel; it is not placed");
        return;
    }
    // Each axis has its own scale, so the picture may stretch. A 200 by 100 source in a 400 by 300
    // parent scales by 2 and 3: a frame at (10, -20) sized 50 by 40 goes to (20, -60) sized 100 by
    // 120.
    const platform::Vec2 scale = container / source;
    target.anchoredPosition = {inSource.x * scale.x, inSource.y * scale.y};
    target.sizeDelta = {inSource.width * scale.x, inSource.height * scale.y};
}
