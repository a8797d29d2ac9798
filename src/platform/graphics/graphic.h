#pragma once

#include "platform/core/types.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

namespace platform {

// Anything drawn: a colour, whether pointer hits land on it, and the mesh it hands the renderer.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Hits of the pointer land on this graphic's rectangle when true.
    bool raycastTarget = true;

    // The texture its mesh samples; none draws plain colour.
    virtual TextureRef mainTexture() const { return nullptr; }
    // Fills the mesh in local space; the default is its rectangle in `color`.
    virtual void populateMesh(MeshData& mesh) const;
    // Shapes, lines and circles are drawn with a soft one-pixel edge; pictures and text keep
    // their own.
    virtual bool antiAliased() const { return false; }
    // Whether its mesh changes only when marked dirty or when its rectangle or colour change, so
    // that the renderer keeps it (and its soft edge) between frames.
    virtual bool keepsMesh() const { return false; }

    // The rectangle it fills: its node's, in local space.
    Rect rect() const;

    // Marks the mesh for rebuilding; the renderer rebuilds before the next draw.
    void setVerticesDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

protected:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}

private:
    bool dirty_ = true;
};

} // namespace platform
