#include "scenes/PuzzleScreen.h"

#include "content/ShapeModel.h"
#include "localisation/TrString.h"
#include "parents/LeftHandedLayout.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/particle_emitter.h"
#include "puzzle/IdleHint.h"
#include "puzzle/SVGLink.h"
#include "puzzle/ShapePage.h"
#include "scenes/ScreenParts.h"
#include "scenes/SpriteLibrary.h"
#include "scenes/TutorialOverlay.h"

#include <string>
#include <vector>

using platform::Node;
using platform::Vec2;

namespace puzzle_screen {
namespace {

// The board is authored at 1000 x 1000 units and shown 680 canvas units wide.
constexpr float kBoardScale = 0.68f;
const Vec2 kBoardCenter{-250, -40};
const Vec2 kTrayCenter{400, -75};
const Vec2 kTrayArea{420, 610};
// What a child taps is at least 10 mm across: 64 px at 160 dpi on the 1280 x 800 screen the
// layout is made for.
constexpr float kTouchMinimum = 64;

// Attaches a list of translatable texts that is written into `label`. The keys are kept in the
// order given. The label may belong to another node, and several lists may share it.
TrString& captions(Node& node, platform::Text& label, const std::vector<std::string>& keys) {
    auto& strings = node.addComponent<TrString>();
    strings.TextToWrite = &label;
    for (const auto& key : keys) {
        strings.strings.push_back({"", key});
    }
    return strings;
}

// Sets up the burst of sparkles centred on the board. It is only configured here; the page
// receives the emitter and decides when to use it.
platform::ParticleEmitter& celebration(Node& parent) {
    Node& node = screen::area(parent, "Particles", kBoardCenter, {40, 40});
    auto& burst = node.addComponent<platform::ParticleEmitter>();
    burst.maxParticles = 1000;
    burst.lifetimeMin = 0.8f;
    burst.lifetimeMax = 3.0f;
    burst.speedMin = 250;
    burst.speedMax = 700;
    burst.spread = 360;
    burst.gravity = {0, -500};
    burst.sizeMin = 14;
    burst.sizeMax = 30;
    burst.sprite = SpriteLibrary().sprite("sprites/ui", "sparkle");
    // Sparkles that run through the colours of the pieces before they fade.
    burst.colorOverLife = {{0, screen::rgb(0xf0e442)},
                           {0.25f, screen::rgb(0xe69f00)},
                           {0.5f, screen::rgb(0xcc79a7)},
                           {0.75f, screen::rgb(0x56b4e9)},
                           {1, platform::Color{0.0f, 0.62f, 0.45f, 0}}};
    return burst;
}

// Above everything of the page, and taking no touches: the child plays on through it.
void idleHint(Node& root, SVGLink& link) {
    Node& layer = screen::fill(root, "IdleHint");
    layer.addComponent<platform::CanvasGroup>().blocksRaycasts = false;
    auto& hint = layer.addComponent<IdleHint>();
    hint.link = &link;
    hint.hand = &tutorial_overlay::pointingHand(layer, "HintHand");
    hint.hand->setActive(false);
}

} // namespace

figures::TrayRoom trayRoom() {
    return {kTrayArea / kBoardScale, kTouchMinimum / kBoardScale};
}

ShapePage& build(Node& parent, std::shared_ptr<ShapeModel> model) {
    Node& root = screen::fill(parent, "ShapePage");
    root.setActive(false);
    screen::panel(root, screen::rgb(0xcfeefc)).raycastTarget = false;

    const Vec2 trayBackSize = kTrayArea + Vec2(20, 20);
    Node& trayBack = screen::area(root, "TrayBackground", kTrayCenter, trayBackSize);
    screen::softPanel(trayBack, trayBackSize, 36, screen::rgb(0xfff6e0));

    Node& board = screen::area(root, "BoardArea", kBoardCenter, {0, 0});
    board.localScale = {kBoardScale, kBoardScale, 1};
    Node& tray = screen::area(root, "PiecesArea", kTrayCenter, {0, 0});
    tray.localScale = {kBoardScale, kBoardScale, 1};

    // Over the board, but clear of the back button pinned to the top-left corner.
    const Vec2 captionSize{600, 90};
    Node& panel = screen::area(root, "TextContainer", {-190, 345}, captionSize);
    screen::picture(panel, {icons::roundedRect(captionSize, 30)}, platform::Color{1, 1, 1, 0.85f});
    Node& caption = screen::fill(panel, "Caption");
    auto& label = screen::label(caption, 56, screen::rgb(0x37474f));

    // Dragged copies of pieces move on the page itself, above everything else of it.
    Node& dragLayer = screen::fill(root, "DragLayer");
    dragLayer.localScale = {kBoardScale, kBoardScale, 1};
    auto& link = dragLayer.addComponent<SVGLink>();

    auto& page = root.addComponent<ShapePage>();
    page.model = std::move(model);
    page.link = &link;
    page.canvas = &board;
    page.pieces = &tray;
    page.TextContainer = &panel;
    page.text = &label;
    page.ShapeTexts = &captions(
        caption, label,
        {"shape", "triangle", "square", "rectangle", "diamond", "pentagon", "hexagon", "circle"});
    page.SideTexts =
        &captions(panel, label, {"side_1", "side_2", "side_3", "side_4", "side_5", "side_6"});
    page.Particles = &celebration(root);
    idleHint(root, link);
    // For a left-handed child the tray comes to the left and the board to the right.
    root.addComponent<LeftHandedLayout>().mirrored = {&trayBack, &board, &tray, &panel,
                                                      &page.Particles->node()};
    return page;
}

} // namespace puzzle_screen
