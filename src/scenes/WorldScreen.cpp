/*
 * Builds the whole world page under one inactive root and hands its parts to the ShapeWord
 * component through pointers. The parts are created from back to front: landscape, weather, trash,
 * the world itself, palette, dragged figure, then the selector and buttons. Control comes back to
 * the page through wired events: the palette reports the start of a drag, the selector a change of
 * weather, and the music buttons a click. The root is still inactive on return, so whoever shows
 * the page activates it.
 */
#include "scenes/WorldScreen.h"

#include "audio/UISound.h"
#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rect_mask.h"
#include "platform/scene/node.h"
#include "platform/ui/particle_emitter.h"
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenParts.h"
#include "scenes/SoundsBuilder.h"
#include "scenes/SpriteLibrary.h"
#include "widgets/IconButton.h"
#include "world/DepthOrder.h"
#include "world/FigureNoticeReceiver.h"
#include "world/ListItem.h"
#include "world/ShapeListDragger.h"
#include "world/ShapeWord.h"
#include "world/WeatherDrag.h"

#include <string>

using platform::Node;
using platform::Vec2;

namespace world_screen {
namespace {

// These heights depend on each other. On the 800-unit canvas the floor lies at 300 - 550 = -250
// from the middle, which is 150 above the bottom edge; the palette's top edge is at 10 + 140 = 150
// as well. Change one and the others have to follow.
constexpr float kWorldHeight = 550; // its floor is the palette's top edge
constexpr float kWorldTop = 300;    // above the screen's middle
constexpr float kPaletteHeight = 140;
constexpr float kItemWidth = 130;
// Larger than the 130 x 140 item it sits in, so the boxes of neighbouring icons overlap by 20
// units and the palette's mask cuts 5 off the top and bottom.
constexpr float kIconSize = 150;
// Three ground lines on the meadow, the nearest on the palette's top edge, and the sky above the
// hills for the fliers, in heights above the world's floor.
const WorldDepths kDepths{{{0, 1}, {55, 0.9f}, {110, 0.8f}}, 230, kWorldHeight};
const char* const kUi = "sprites/ui";

void landscape(Node& root, ShapeWord& page, SpriteLibrary& sprites) {
    Node& landscape = screen::fill(root, "Landscape");
    for (int w = 0; w < ShapeWord::kWeatherCount; ++w) {
        const std::string sheet = "sprites/landscape_" + std::to_string(w);
        auto layer = [&](int k) { return sprites.sprite(sheet, "layer" + std::to_string(k)); };
        // The five layers are written out here while the loop below runs to kLayerCount, so the
        // two must change together.
        page.Weathers[w] = {layer(0), layer(1), layer(2), layer(3), layer(4)};
    }
    for (int k = 0; k < ShapeWord::kLayerCount; ++k) {
        // Each layer keeps its picture's shape on any screen, its foot on the screen's bottom
        // edge so the hills meet it; the sky's top is what a wide screen crops.
        Node& layer = screen::fill(landscape, "Layer" + std::to_string(k));
        layer.pivot = {0.5f, 0};
        // The image gets no picture here; those for each weather wait in `page.Weathers`.
        auto& image = layer.addComponent<platform::Image>();
        image.coverAspect = true;
        image.raycastTarget = false;
        page.Layers[k] = &image;
    }
}

// Weather particles fall from a line above the top of the screen across its whole width.
platform::ParticleEmitter& weatherParticles(Node& root, const char* name,
                                            platform::SpriteRef sprite) {
    Node& node = root.createChild(name);
    // The anchors span the parent's top edge, so the zero width in `sizeDelta` means the full
    // width of the screen.
    node.anchorMin = {0, 1};
    node.anchorMax = {1, 1};
    node.sizeDelta = {0, 10};
    node.anchoredPosition = {0, 20};
    auto& emitter = node.addComponent<platform::ParticleEmitter>();
    emitter.sprite = std::move(sprite);
    emitter.looping = true;
    emitter.playOnEnable = true;
    // Wider than the 1280-unit reference canvas, so that wider screens are covered too.
    emitter.emitArea = {1600, 0};
    emitter.direction = -90;
    return emitter;
}

void weatherEffects(Node& root, ShapeWord& page, SpriteLibrary& sprites) {
    auto& snow = weatherParticles(root, "SnowPS", sprites.sprite(kUi, "snow_flake"));
    snow.rate = 30;
    // The cap must stay above rate times lifetime, or the fall would thin out: at most 30 * 12 =
    // 360 flakes live at once, and 140 * 1.1 = 154 drops of rain.
    snow.maxParticles = 400;
    snow.lifetimeMin = 9;
    snow.lifetimeMax = 12;
    snow.speedMin = 50;
    snow.speedMax = 90;
    snow.spread = 30;
    snow.gravity = {0, -4};
    snow.sizeMin = 12;
    snow.sizeMax = 22;
    snow.colorOverLife = {{0, platform::Color::white()}, {1, platform::Color{1, 1, 1, 0.6f}}};
    auto& rain = weatherParticles(root, "RainPS", sprites.sprite(kUi, "rain_drop"));
    rain.rate = 140;
    rain.maxParticles = 400;
    // Just long enough to cross the screen: the slowest drop falls 650 * 1.1 + 100 * 1.1 * 1.1 =
    // 836 units from its start 20 above the top, and the reference canvas is 800 high.
    rain.lifetimeMin = rain.lifetimeMax = 1.1f;
    rain.speedMin = 650;
    rain.speedMax = 800;
    rain.spread = 4;
    rain.gravity = {0, -200};
    rain.sizeMin = 12;
    rain.sizeMax = 18;
    rain.colorOverLife = {{0, platform::Color{1, 1, 1, 0.9f}}, {1, platform::Color{1, 1, 1, 0.6f}}};
    page.SnowPS = &snow.node();
    page.RainPS = &rain.node();
    // Since the emitters play on enable, activating one of these nodes is all it takes to start
    // its weather.
    page.SnowPS->setActive(false);
    page.RainPS->setActive(false);
}

Node& worldContainer(Node& root) {
    Node& world = root.createChild("WordContainer");
    world.anchorMin = {0, 0.5f};
    world.anchorMax = {1, 0.5f};
    // With the pivot in the top-left corner, `anchoredPosition` places the top edge, and the
    // height reaches down from there to the floor.
    world.pivot = {0, 1};
    world.sizeDelta = {0, kWorldHeight};
    world.anchoredPosition = {0, kWorldTop};
    world.addComponent<FigureNoticeReceiver>();
    world.addComponent<DepthOrder>();
    return world;
}

Node& trash(Node& root, SpriteLibrary& sprites) {
    Node& node = root.createChild("Trash");
    node.anchorMin = node.anchorMax = {1, 0};
    // The middle is 250 above the screen's bottom edge and the picture 160 high, which leaves 20
    // units between it and the palette.
    node.anchoredPosition = {-110, kPaletteHeight + 110};
    node.sizeDelta = {160, 160};
    auto& image = node.addComponent<platform::Image>();
    image.sprite = sprites.sprite(kUi, "trash");
    image.raycastTarget = false;
    return node;
}

ShapeListDragger& palette(Node& root, const std::shared_ptr<ShapeModel>& model,
                          SpriteLibrary& sprites) {
    Node& node = root.createChild("Palette");
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 0};
    node.pivot = {0, 0.5f};
    // The width is the screen's less 40; with the pivot on the left edge, the offset of 20 leaves
    // the same margin on both sides.
    node.sizeDelta = {-40, kPaletteHeight};
    node.anchoredPosition = {20, kPaletteHeight * 0.5f + 10};
    node.addComponent<platform::Image>().sprite = sprites.sprite(kUi, "palette_panel");
    // Cuts off the part of the row that reaches past the panel.
    node.addComponent<platform::RectMask>();
    Node& row = node.createChild("Row");
    row.anchorMin = row.anchorMax = {0, 0.5f};
    row.pivot = {0, 0.5f};
    auto& dragger = node.addComponent<ShapeListDragger>();
    dragger.Content = &row;
    // A figure without a puzzle can never be unlocked: it has no item, but keeps its entry
    // (empty), so that Items[i] stays figure i.
    dragger.Items.assign(static_cast<std::size_t>(model->count()), nullptr);
    // Counts the places taken, apart from the figure's number `i`, so a skipped figure leaves no
    // gap. If figure 1 of three has no puzzle, figures 0 and 2 are centred at 10 + 65 = 75 and 10
    // + 195 = 205.
    int placed = 0;
    for (int i = 0; i < model->count(); ++i) {
        if (!model->data[i].hasPuzzle()) {
            continue;
        }
        Node& item = row.createChild("Item" + std::to_string(i));
        item.anchorMin = item.anchorMax = {0, 0.5f};
        item.anchoredPosition = {10 + kItemWidth * (placed++ + 0.5f), 0};
        item.sizeDelta = {kItemWidth, kPaletteHeight};
        Node& icon = item.createChild("Icon");
        icon.sizeDelta = {kIconSize, kIconSize};
        auto& picture = icon.addComponent<platform::Image>();
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        auto& listItem = item.addComponent<ListItem>();
        listItem.model = model;
        listItem.index = i;
        listItem.Icon = &picture;
        dragger.Items[static_cast<std::size_t>(i)] = &item;
    }
    // Ten units are left free at each end: two items make 2 * 130 + 20 = 280.
    row.sizeDelta = {placed * kItemWidth + 20, kPaletteHeight};
    return dragger;
}

Node& dragHolder(Node& root) {
    Node& holder = root.createChild("DragItem");
    // Small, so a figure pulled out of the palette hangs just below the finger.
    holder.sizeDelta = {0, 60};
    holder.pivot = {0.5f, 0};
    return holder;
}

// A window one picture in size over a strip of six. The window stays in place and masks the strip,
// which the selector moves through `moveRect`: one kStep up brings the next picture into view.
WeatherDrag& weatherSelector(Node& root, SpriteLibrary& sprites) {
    Node& window = root.createChild("WeatherDrag");
    // Left of the sound buttons in the top right corner.
    window.anchorMin = window.anchorMax = screen::kTopRight;
    window.anchoredPosition = {-screen::kCornerMargin - screen::kCornerButton - 50,
                               -screen::kCornerMargin};
    window.sizeDelta = {WeatherDrag::kStep, WeatherDrag::kStep};
    // Draws nothing, but gives the window a surface for touches, as the strip's picture takes
    // none.
    window.addComponent<platform::Image>().color = platform::Color::clear();
    window.addComponent<platform::RectMask>();
    Node& strip = window.createChild("Strip");
    strip.sizeDelta = {WeatherDrag::kStep, 6 * WeatherDrag::kStep};
    // The strip's pivot is the middle of its top picture, so its y counts pictures from the top.
    strip.pivot = {0.5f, 1 - 0.5f / 6};
    auto& picture = strip.addComponent<platform::Image>();
    picture.sprite = sprites.sprite(kUi, "weather_strip");
    picture.raycastTarget = false;
    auto& selector = window.addComponent<WeatherDrag>();
    selector.moveRect = &strip;
    return selector;
}

platform::ParticleEmitter& unlockBurst(Node& root, SpriteLibrary& sprites) {
    Node& node = screen::area(root, "UnlockParticles", {0, 0}, {40, 40});
    auto& burst = node.addComponent<platform::ParticleEmitter>();
    // Nothing here starts the burst; the page gets the emitter as `Particles`.
    burst.burst = 60;
    burst.duration = 0.1f;
    burst.lifetimeMin = 0.6f;
    burst.lifetimeMax = 1.4f;
    burst.speedMin = 200;
    burst.speedMax = 450;
    burst.gravity = {0, -400};
    burst.sizeMin = 14;
    burst.sizeMax = 28;
    burst.sprite = sprites.sprite(kUi, "sparkle");
    // The last colour has alpha 0, so a sparkle fades away instead of vanishing at the end of its
    // life.
    burst.colorOverLife = {{0, screen::rgb(0xf0e442)},
                           {0.5f, screen::rgb(0xe69f00)},
                           {1, platform::Color{0.8f, 0.47f, 0.65f, 0}}};
    return burst;
}

} // namespace

// `model` must not be null: the palette reads its figures at once. The page and every palette item
// share it.
ShapeWord& build(Node& parent, std::shared_ptr<ShapeModel> model) {
    SpriteLibrary sprites;
    Node& root = screen::fill(parent, "ShapeWord");
    // Inactive before any component is added, so that each has its fields and pointers set by the
    // time it comes alive.
    root.setActive(false);
    auto& page = root.addComponent<ShapeWord>();
    page.model = model;

    landscape(root, page, sprites);
    weatherEffects(root, page, sprites);
    page.trash = page.trashRectangle = &trash(root, sprites);
    page.WordContainer = &worldContainer(root);
    page.depths = kDepths;
    page.listDragger = &palette(root, model, sprites);
    // The operation is found by its name, so the text must match the one the page offers. The last
    // argument passes the event's own value on to it.
    screen::wire(page.listDragger->StartDrag, page, "StartDrag", true);
    page.DragItem = &dragHolder(root);
    page.weatherDrag = &weatherSelector(root, sprites);
    screen::wire(page.weatherDrag->WeatherChanged, page, "WeatherChanged", true);
    page.weatherSounds = &buildEffectPlayer(root, "weatherSounds");

    // Both buttons lie on the same spot and call the same operation; only name and picture differ.
    // The page gets a pointer to each node, so it can tell them apart.
    for (bool on : {true, false}) {
        auto& button = screen::pictureButton(
            root, on ? "MusicOnButton" : "MusicOffButton", screen::kTopRight,
            {-screen::kCornerMargin, -screen::kCornerMargin}, screen::kCornerButton,
            sprites.sprite(kUi, on ? "sound_on" : "sound_off"));
        screen::wire(button.Clicked, page, "ToggleWeatherMusic");
        (on ? page.MusicOnButton : page.MusicOffButton) = &button.node();
    }
    page.Particles = &unlockBurst(root, sprites);
    return page;
}

} // namespace world_screen
