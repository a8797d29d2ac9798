/*
 * Registers a scene under build index 0 and fills it in code: a background, a title, a masked
 * carousel of five shape pages and a draggable piece. The scene manager runs buildDemo before the
 * scene is activated, so the tree is complete when its components wake. After that the handlers
 * take over: a click on a page emits from the emitter wired to it, and a drag moves the piece.
 */
#include "platform/script/demo_scene.h"

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/input/pointer_event.h"
#include "platform/input/screen_point.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/snap_carousel.h"
#include "platform/ui/vector_shape.h"

#include <cmath>

namespace platform {
namespace {

// Follows the finger while dragged.
class DemoDraggable : public ComponentOf<DemoDraggable>,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    void onBeginDrag(PointerEventData& event) override {
        // Held where it was pressed, not where the drag was recognised.
        PointerEventData press = event;
        press.position = event.pressPosition;
        // The offset from node to finger stays fixed for the whole drag, so the piece does not
        // jump: pressed at 30 with the node at 10 it is 20, and a finger at 50 puts the node at
        // 30.
        grab_ = localPoint(press) - Vec2{node().localPosition()};
    }
    void onDrag(PointerEventData& event) override {
        const Vec2 p = localPoint(event) - grab_;
        node().setLocalPosition({p.x, p.y, 0});
    }
    void onEndDrag(PointerEventData&) override {}

private:
    // Measured in the parent's space, where localPosition lives; the node's own space would move
    // along with the drag. The node must have a parent.
    Vec2 localPoint(const PointerEventData& event) const {
        return screenPointToLocalPoint(*node().parent(), event.position)
            .value_or(Vec2{node().localPosition()});
    }
    Vec2 grab_{0, 0};
};

// Bursts its particles when its shape is tapped.
class DemoBurst : public ComponentOf<DemoBurst>, public PointerClickHandler {
public:
    // Not owned; while it is null a click does nothing.
    ParticleEmitter* particles = nullptr;
    void onPointerClick(PointerEventData&) override {
        if (particles) {
            particles->emit(120);
        }
    }
    void remapReferences(const CloneMap& map) override { map.remap(particles); }
};

std::vector<Vec2> regularPolygon(int sides, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        // A point on top for odd counts, a flat top for even ones.
        const float turn = 6.2831853f / static_cast<float>(sides);
        // Angles run counter-clockwise from straight up. Three sides start at 90 degrees, a corner
        // on top; four start at 90 + 45 = 135, and the last corner at 45 completes the flat top.
        const float a =
            1.5707963f + (sides % 2 == 0 ? turn * 0.5f : 0) + turn * static_cast<float>(i);
        outline.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return outline;
}

Node& panel(Node& parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
    Node& n = parent.createChild(name);
    n.anchoredPosition = position;
    n.sizeDelta = size;
    n.addComponent<Image>().color = color;
    return n;
}

void addShapePage(Node& row, int index, int sides, Color color) {
    Node& page = panel(row, "Page" + std::to_string(index), {0, 0}, {420, 420}, {1, 1, 1, 0.85f});
    Node& shape = page.createChild("Shape");
    auto& fill = shape.addComponent<VectorShape>();
    fill.outlines = {regularPolygon(sides, 170)};
    fill.setFillColor(color);
    auto& particles = page.createChild("Particles").addComponent<ParticleEmitter>();
    // Fades alpha alone, so the particles keep the shape's colour to the end.
    particles.colorOverLife = {{0, color}, {1, Color{color.r, color.g, color.b, 0}}};
    particles.speedMin = 150;
    particles.speedMax = 450;
    particles.sizeMin = 12;
    particles.sizeMax = 28;
    // The handler sits on the page and the emitter on a child, so the two are joined here by
    // pointer.
    page.addComponent<DemoBurst>().particles = &particles;
}

void buildDemo(Scene& scene) {
    Node& root = scene.root();
    Node& background = panel(root, "Background", {0, 0}, {0, 0}, {0.81f, 0.93f, 0.99f, 1});
    background.stretchToParent();
    background.getComponent<Image>()->raycastTarget = false;

    Node& title = root.createChild("Title");
    title.anchoredPosition = {0, 320};
    title.sizeDelta = {1100, 120};
    Text& text = title.addComponent<Text>();
    text.setText("Little Shapes");
    text.fontSize = 80;
    text.color = {0.22f, 0.28f, 0.31f, 1};

    Node& view = panel(root, "Carousel", {0, -20}, {520, 460}, {0, 0, 0, 0});
    view.addComponent<RectMask>();
    Node& row = view.createChild("Row");
    const Color colours[] = {{0.95f, 0.33f, 0.31f, 1},
                             {0.26f, 0.65f, 0.96f, 1},
                             {1, 0.79f, 0.16f, 1},
                             {0.4f, 0.73f, 0.42f, 1},
                             {0.67f, 0.28f, 0.74f, 1}};
    // Paired with the colours by index; the loop's count must match both arrays. Forty sides pass
    // for a circle.
    const int sides[] = {3, 4, 5, 6, 40};
    for (int i = 0; i < 5; ++i) {
        addShapePage(row, i, sides[i], colours[i]);
    }
    auto& carousel = view.addComponent<SnapCarousel>();
    carousel.content = &row;
    // Equal to the view's width: a centred 420-wide page leaves 50 free on either side.
    carousel.pageWidth = 520;

    Node& piece = panel(root, "Piece", {-480, -250}, {140, 140}, {0.97f, 0.55f, 0.2f, 1});
    piece.addComponent<DemoDraggable>();
}

} // namespace

void registerDemoScene(SceneManager& scenes) {
    scenes.registerScene(0, "Demo", buildDemo);
}

} // namespace platform
