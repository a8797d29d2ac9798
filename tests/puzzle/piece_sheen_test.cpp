/*
 * Shades a square piece with PieceSheen and reads the result back as mesh data. The tests tell
 * light from rim by colour alone: red 1 is the glow, red 0 the dark edge, and vertices with no
 * alpha count as neither. A sheen must be shaded with outline and turn before populateMesh is
 * asked for its vertices.
 */
#include "platform/graphics/mesh.h"
#include "puzzle/PieceSheen.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::Vec2;

namespace {

const std::vector<Vec2> kSquare = {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}};

platform::MeshData sheenOf(const std::vector<Vec2>& outline, float turn) {
    PieceSheen sheen;
    sheen.shade(outline, turn);
    platform::MeshData mesh;
    sheen.populateMesh(mesh);
    return mesh;
}

bool isGlow(const platform::UIVertex& v) {
    return v.color.r == 1 && v.color.a > 0;
}

// Each lit corner is the one that the turn carries to the upper left: turning (50, 50) by 90
// degrees gives (-50, 50), so 90 is paired with (50, 50).
TEST(PieceSheen, TheGlowStartsAtTheCornerOnTheScreensUpperLeftWhateverThePiecesTurn) {
    const struct {
        float turn;
        Vec2 litCorner; // in the piece's own space
    } cases[] = {{0, {-50, 50}}, {90, {50, 50}}, {180, {50, -50}}, {-90, {-50, -50}}};
    for (const auto& [turn, litCorner] : cases) {
        const auto mesh = sheenOf(kSquare, turn);
        ASSERT_FALSE(mesh.indices.empty());
        // Glow ranks above rim before alpha is compared, so a rim vertex with more alpha than the
        // light cannot win.
        const auto brightest = std::max_element(
            mesh.vertices.begin(), mesh.vertices.end(), [](const auto& a, const auto& b) {
                return isGlow(a) < isGlow(b) || (isGlow(a) == isGlow(b) && a.color.a < b.color.a);
            });
        EXPECT_EQ(brightest->position, litCorner) << "turn " << turn;
        // Towards the light, in the piece's own space.
        const Vec2 towardsLight = glm::normalize(litCorner);
        for (const auto& v : mesh.vertices) {
            EXPECT_LE(std::max(std::abs(v.position.x), std::abs(v.position.y)), 50.001f)
                << "inside the piece, turn " << turn;
            // Along this axis the far corner lies at about -70.7, so the glow must fade out within
            // 15 units past the centre.
            if (isGlow(v)) {
                // Gone before the far side: the light is no smaller copy of the piece.
                EXPECT_GT(glm::dot(v.position, towardsLight), -15.0f) << "turn " << turn;
            }
        }
    }
}

TEST(PieceSheen, TheRimDarkensTheSidesAwayFromTheLightAndNotThoseFacingIt) {
    const auto mesh = sheenOf(kSquare, 0);
    std::vector<platform::UIVertex> dark;
    for (const auto& v : mesh.vertices) {
        if (v.color.r == 0 && v.color.a > 0) {
            dark.push_back(v);
        }
    }
    // The dark edge of each side's band runs along the outline; its middle tells the side.
    float top = 0, bottom = 0, left = 0, right = 0;
    // The loop reads vertices in pairs, and an odd count would take k + 1 past the end.
    ASSERT_EQ(dark.size() % 2, 0u);
    for (std::size_t k = 0; k < dark.size(); k += 2) {
        const Vec2 middle = (dark[k].position + dark[k + 1].position) * 0.5f;
        (middle.y == 50    ? top
         : middle.y == -50 ? bottom
         : middle.x == -50 ? left
                           : right) = dark[k].color.a;
    }
    EXPECT_GT(bottom, 0);
    EXPECT_FLOAT_EQ(bottom, right);
    EXPECT_LT(top, bottom / 2);
    EXPECT_LT(left, bottom / 2);
}

TEST(PieceSheen, TheTintDimsTheLightWithThePiece) {
    PieceSheen sheen;
    sheen.shade(kSquare, 0);
    // The tint is set after shading, so the halved alpha can only enter through populateMesh.
    sheen.color = {1, 1, 1, 0.5f};
    platform::MeshData tinted;
    sheen.populateMesh(tinted);
    const auto plain = sheenOf(kSquare, 0);
    ASSERT_EQ(tinted.vertices.size(), plain.vertices.size());
    for (std::size_t k = 0; k < plain.vertices.size(); ++k) {
        EXPECT_FLOAT_EQ(tinted.vertices[k].color.a, plain.vertices[k].color.a * 0.5f);
    }
}

} // namespace
