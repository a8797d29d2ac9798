#pragma once

#include "platform/graphics/graphic.h"

#include <vector>

// The soft light that makes a flat piece read as a rounded toy: a white glow from the corner
// nearest the light, fading out before the middle, and a rim that darkens the sides turned away
// from it. Laid over the piece's fill; the baker draws the same light on the pictures of pieces.
//
// The mesh is worked out once, in `shade`; rebuilding it only copies it out under the tint.
class PieceSheen : public platform::ComponentOf<PieceSheen, platform::Graphic> {
public:
    PieceSheen() { raycastTarget = false; }

    // Lights a convex outline (either winding) from the upper left of the screen; `turn` is the
    // node's own turn in degrees counter-clockwise, so the light stays put as pieces are turned.
    void shade(const std::vector<platform::Vec2>& outline, float turn);

    void populateMesh(platform::MeshData& mesh) const override;

private:
    void addGlow(const std::vector<platform::Vec2>& outline, platform::Vec2 toLight);
    void addRim(const std::vector<platform::Vec2>& outline, platform::Vec2 toLight);

    std::vector<platform::UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};
