#pragma once

#include "spriteanim/TexturePackerFrame.h"

#include "platform/graphics/image.h"

#include <memory>
#include <string>
#include <unordered_map>

// An image that places itself inside its parent from the frame table, so that the trimmed frames
// of an animation line up as if their untrimmed pictures were drawn one over the other, stretched
// to fill the parent.
class PacketImage : public platform::ComponentOf<PacketImage, platform::Image> {
public:
    std::shared_ptr<const TexturePackerFrame> frameData;

    // Anchors this node to the parent's top-left corner and places the current sprite's frame;
    // `resetContinerSize` measures the parent again first.
    void SetPosition(bool resetContinerSize);
    // Replaces the table; the next placement uses it.
    void setTexturePacker(std::shared_ptr<const TexturePackerFrame> packer);
    // Places the image straight from the table, for authoring.
    void SetEditorPosition();

protected:
    void awake() override;
    void onSetAllDirty() override;
    void onDidApplyAnimationProperties() override;

private:
    void SetFramePositionAndSize(const std::string& name);
    // Places by the name if the table knows it, else by "*" if there is one.
    void placeByNameOrWildcard(const std::string& name);
    void place(const platform::Rect& inSource, platform::Vec2 source, platform::Vec2 container,
               platform::Node& target) const;
    void rebuildDictionaries();
    void anchorTopLeft(platform::Node& target) const;
    platform::Vec2 parentSize() const;

    platform::Node* rect = nullptr;
    platform::Vec2 containerSize{0, 0};
    std::unordered_map<std::string, platform::Rect> spriteSourceSize;
    std::unordered_map<std::string, platform::Vec2> sourceSize;
};
