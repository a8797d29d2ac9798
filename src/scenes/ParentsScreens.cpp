/*
 * Builds the grown-ups' corner inside the options popup, its page about what the child knows, and
 * the rest screen. Small helpers make the labels, sliders, switches and buttons; each control is
 * wired by name to an operation of ParentsCorner, so renaming an operation there means changing
 * the string here too. `buildCorner` needs the options popup with its panel to exist already, and
 * `askBeforeStartOver` needs both the corner and the question popup. The rest screen is separate:
 * its one button goes to the navigator, not to the corner.
 */
#include "scenes/ParentsScreens.h"

#include "app/navigator/Main.h"
#include "content/ShapeModel.h"
#include "localisation/TrText.h"
#include "parents/ParentsSettings.h"
#include "parents/corner/ChildKnowsPage.h"
#include "parents/corner/LevelSlider.h"
#include "parents/corner/ParentsCorner.h"
#include "parents/corner/RestTime.h"
#include "parents/corner/ToggleSwitch.h"
#include "platform/graphics/image.h"
#include "platform/graphics/slider.h"
#include "platform/scene/node.h"
#include "platform/ui/line_primitive.h"
#include "platform/ui/vector_shape.h"
#include "scenes/Popups.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"
#include "widgets/IconFrameButton.h"

#include <cmath>

namespace parents_screens {

using platform::Node;
using platform::Vec2;

namespace {

const platform::Color kInk = screen::rgb(0x37474f);
const platform::Color kBlue = screen::rgb(0x0072b2);
const platform::Color kTrack = screen::rgb(0xdfe6ea);
// The corner's share of the options panel, right of the web entries.
constexpr float kLabelX = -130;
// A slider row from left to right: the label covers -250 to -10, the 400 wide slider 50 to 450,
// and its value 460 to 570. Moving one of these centres means checking the other two.
constexpr float kControlX = 250;
// Music, voices and effects, from the top; `buildCorner` picks them by index. The toggles follow
// at 10, which keeps the step of 75.
constexpr float kLevelRows[] = {235, 160, 85};

platform::Text& text(Node& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
                     platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter) {
    return screen::label(screen::area(parent, name, at, size), fontSize, kInk, alignment);
}

// A label whose words come from the translations: only the key is set here, and TrText on the same
// node supplies the text. Use `text` instead for numbers and other strings the code sets itself.
void translated(Node& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
                const std::string& key,
                platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter) {
    auto& label = text(parent, name, at, size, fontSize, alignment);
    label.node().addComponent<TrText>().stringId = key;
}

// A panel that shows the shared "tile" picture in the given colour. It is left as a raycast
// target, so callers switch that off for parts that only decorate a control.
platform::Image& tile(Node& node, platform::Color color) {
    auto& image = screen::panel(node, color);
    image.sprite = screen::interfacePicture("tile");
    return image;
}

// A labelled entry button wired to `operation` of the corner.
IconButton& entry(Node& panel, ParentsCorner& corner, const std::string& name,
                  const std::string& operation, Vec2 at, const std::string& key) {
    Node& node = screen::area(panel, name, at, {390, 72});
    IconButton& button = screen::faceButton(node, "button_entry");
    screen::wire(button.Clicked, corner, operation);
    translated(node, "Label", {0, 0}, {370, 64}, 28, key);
    return button;
}

// A level's row: label, slider and value. Both events run the same `operation`, so the level is
// applied on a change as well as on the final choice; `KeepLevels` hangs on `LevelChosen` alone,
// so that a drag does not call it at every step.
LevelSlider& levelSlider(Node& panel, ParentsCorner& corner, const std::string& name, float y,
                         const std::string& key, const std::string& operation) {
    translated(panel, name + "Label", {kLabelX, y}, {240, 60}, 30, key,
               platform::TextAlignment::MiddleLeft);
    Node& node = screen::area(panel, name, {kControlX, y}, {400, 44});
    tile(node, kTrack);
    // The fill gets no area of its own, as it is handed to the slider as its `fillRect`. It takes
    // no raycasts, so that a press on the filled part still reaches the slider under it.
    Node& fill = node.createChild("Fill");
    tile(fill, kBlue).raycastTarget = false;
    auto& bar = node.addComponent<platform::Slider>();
    bar.fillRect = &fill;
    auto& slider = node.addComponent<LevelSlider>();
    slider.bar = &bar;
    auto& value = text(panel, name + "Value", {kControlX + 265, y}, {110, 50}, 28);
    // The value is set by code and not translated, so its language is fixed here.
    value.languageCode = "en";
    slider.valueText = &value;
    screen::wire(slider.LevelChanged, corner, operation, true);
    screen::wire(slider.LevelChosen, corner, operation, true);
    screen::wire(slider.LevelChosen, corner, "KeepLevels");
    return slider;
}

// `at` is the middle of the pair, not of the switch: the label's centre lies 130 to the left and
// the switch's 70 to the right. With `at.x` 0 the label lines up with those of the sliders; with
// 420 the label covers 170 to 410 and the switch 435 to 545.
ToggleSwitch& toggle(Node& panel, ParentsCorner& corner, const std::string& name, Vec2 at,
                     const std::string& key, const std::string& operation) {
    translated(panel, name + "Label", {at.x - 130, at.y}, {240, 60}, 30, key,
               platform::TextAlignment::MiddleLeft);
    Node& node = screen::area(panel, name, {at.x + 70, at.y}, {110, 60});
    auto& track = tile(node, kTrack);
    Node& knob = screen::area(node, "Knob", {0, 0}, {48, 48});
    tile(knob, platform::Color::white()).raycastTarget = false;
    auto& toggle = node.addComponent<ToggleSwitch>();
    toggle.track = &track;
    toggle.knob = &knob;
    // With the knob 25 off the middle its edge is at 25 + 24 = 49 of the track's half width of 55.
    // That leaves 6 at the end, the same as above and below the knob (60 - 48, halved).
    toggle.knobTravel = 25;
    toggle.onColor = screen::rgb(0x009e73);
    toggle.offColor = screen::rgb(0xb0bec5);
    screen::wire(toggle.Clicked, corner, operation);
    return toggle;
}

// One play time button, made of three nested tiles of 112 x 64, 104 x 56 and 96 x 48, so that the
// outer and inner borders each show as a ring 4 wide. Only the outermost takes raycasts, which
// keeps the whole button one target.
IconFrameButton& choice(Node& panel, ParentsCorner& corner, int minutes, Vec2 at,
                        const std::string& key) {
    Node& node = screen::area(panel, "PlayTime" + std::to_string(minutes), at, {112, 64});
    auto& outer = tile(node, kTrack);
    Node& inner = screen::area(node, "InerBorder", {0, 0}, {104, 56});
    auto& innerImage = tile(inner, kTrack);
    innerImage.raycastTarget = false;
    Node& filler = screen::area(node, "Filler", {0, 0}, {96, 48});
    auto& fillerImage = tile(filler, platform::Color::white());
    fillerImage.raycastTarget = false;
    translated(node, "Label", {0, 0}, {92, 44}, 24, key);
    auto& button = screen::frameChoice(node, outer, innerImage, fillerImage);
    // The index holds the minutes themselves, not the button's place in the row.
    button.index = minutes;
    screen::wire(button.OnClicked, corner, "SetPlayTimeLimit", true);
    return button;
}

void playTimeChoices(Node& panel, ParentsCorner& corner, float y) {
    translated(panel, "PlayTimeLabel", {kLabelX, y}, {240, 60}, 30, "parents_play_time",
               platform::TextAlignment::MiddleLeft);
    Node& limits = screen::area(panel, "PlayTimeLimit", {kControlX + 60, y}, {500, 70});
    // Matched by position with `ParentsSettings::kLimits`: a limit added or moved there needs its
    // key added or moved here, or a button shows the wrong words.
    static constexpr const char* kKeys[] = {"parents_play_time_off", "parents_minutes_10",
                                            "parents_minutes_20", "parents_minutes_30"};
    // Four buttons stand at -186, -62, 62 and 186; the step of 124 leaves 12 between buttons 112
    // wide.
    for (std::size_t i = 0; i < ParentsSettings::kLimits.size(); ++i) {
        corner.PlayTimeButtons[i] = &choice(limits, corner, ParentsSettings::kLimits[i],
                                            {-186 + 124.0f * static_cast<float>(i), 0}, kKeys[i]);
    }
}

// By shape: its outline, its name, and the two counts.
void shapeRows(Node& page, ChildKnowsPage& knows) {
    // The shapes' keys, and the names of their rows.
    static constexpr const char* kShapes[] = {"triangle", "square",  "rectangle", "diamond",
                                              "pentagon", "hexagon", "circle"};
    // These name the nodes only and are not shown; the words come from `kShapes`. Both lists are
    // read with the same index, which is also the place of the counts in `PlacedTexts` and
    // `TracedTexts`, so the three orders must agree.
    static constexpr const char* kRows[] = {"Triangle", "Square",  "Rectangle", "Diamond",
                                            "Pentagon", "Hexagon", "Circle"};
    translated(page, "PlacedTitle", {-215, 250}, {150, 40}, 22, "knows_placed");
    translated(page, "TracedTitle", {-80, 250}, {150, 40}, 22, "knows_traced");
    for (int i = 0; i < ParentsSettings::kShapeTypes; ++i) {
        // Rows go down by 62 from 200, so the seventh lies at -172.
        const float y = 200.0f - i * 62.0f;
        Node& row = screen::area(page, std::string("Shape") + kRows[i], {-390, y}, {260, 56});
        translated(row, "Name", {0, 0}, {250, 50}, 28, kShapes[i],
                   platform::TextAlignment::MiddleLeft);
        auto& placed = text(page, std::string("Placed") + kRows[i], {-215, y}, {120, 50}, 30);
        auto& traced = text(page, std::string("Traced") + kRows[i], {-80, y}, {120, 50}, 30);
        placed.languageCode = traced.languageCode = "en";
        knows.PlacedTexts[static_cast<std::size_t>(i)] = &placed;
        knows.TracedTexts[static_cast<std::size_t>(i)] = &traced;
    }
}

// Prepares two areas in the same place: an empty one for the figures and a line of text for when
// there are none. Both are handed to ChildKnowsPage, and neither is hidden here.
void figuresBuilt(Node& page, ChildKnowsPage& knows) {
    translated(page, "FiguresTitle", {300, 250}, {560, 44}, 28, "knows_figures");
    Node& figures = screen::area(page, "Figures", {300, 130}, {560, 180});
    knows.Figures = &figures;
    Node& none = screen::area(page, "NoFigures", {300, 150}, {560, 60});
    // Built by hand rather than with `translated`, which has no way to give the grey colour.
    screen::label(none, 26, screen::rgb(0x78909c));
    none.addComponent<TrText>().stringId = "knows_no_figures";
    knows.NoFigures = &none;
}

// Lays out one bar for each day, with its minutes above and its day below. The bars are made 2
// high as a start; the page holds pointers to them and to both rows of text, all under the same
// index.
void playChart(Node& page, ChildKnowsPage& knows) {
    translated(page, "ChartTitle", {300, 5}, {580, 44}, 26, "knows_play_time");
    constexpr float kBottom = -240;
    constexpr float kStep = 40;
    // The tallest bar ends at -240 + 170 = -70. The minutes are centred 22 above that and reach up
    // to -35, which stays below the chart's title, whose area ends at -17. A larger height would
    // run into it.
    knows.BarMaxHeight = 170;
    Node& axis = screen::area(page, "Axis", {300, kBottom}, {ChildKnowsPage::kDays * kStep, 3});
    screen::panel(axis, screen::rgb(0x90a4ae)).raycastTarget = false;
    for (int i = 0; i < ChildKnowsPage::kDays; ++i) {
        // Centres the bars on 300, the middle of the axis. Dividing by 2.0f keeps the half step
        // that an even number of days needs.
        const float x = 300 + (i - (ChildKnowsPage::kDays - 1) / 2.0f) * kStep;
        Node& bar = screen::area(page, "Bar" + std::to_string(i), {x, kBottom}, {28, 2});
        // The pivot is the middle of the bottom edge, so that a change of height makes the bar
        // grow up from the axis and not both ways.
        bar.pivot = {0.5f, 0};
        tile(bar, screen::rgb(0x56b4e9)).raycastTarget = false;
        knows.Bars[static_cast<std::size_t>(i)] = &bar;
        // The minutes stand at one fixed height above the tallest possible bar, so they stay in
        // line whatever the bars show.
        auto& minutes = text(page, "Minutes" + std::to_string(i),
                             {x, kBottom + knows.BarMaxHeight + 22}, {40, 26}, 18);
        auto& day = text(page, "Day" + std::to_string(i), {x, kBottom - 22}, {40, 28}, 20);
        minutes.languageCode = day.languageCode = "en";
        knows.BarMinutes[static_cast<std::size_t>(i)] = &minutes;
        knows.BarDays[static_cast<std::size_t>(i)] = &day;
    }
}

// The page is a child of the options popup and not of its panel, and at 1240 x 770 it nearly fills
// the 1280 x 800 reference area. It is filled first and made inactive last; its back button runs
// the corner's `HideChildKnows`.
Node& childKnowsPage(Node& options, ParentsCorner& corner, std::shared_ptr<ShapeModel> model) {
    const Vec2 size{1240, 770};
    Node& page = screen::area(options, "ChildKnows", {0, 0}, size);
    screen::softPanel(page, size, 40, screen::rgb(0xfffaf0));
    translated(page, "Title", {0, 330}, {800, 70}, 44, "parents_child_knows");
    auto& knows = page.addComponent<ChildKnowsPage>();
    knows.model = std::move(model);
    shapeRows(page, knows);
    figuresBuilt(page, knows);
    playChart(page, knows);
    Node& back = screen::corner(page, "BackButton", {0, 1}, {75, -65}, {90, 90});
    screen::wire(screen::faceButton(back, "button_back").Clicked, corner, "HideChildKnows");
    page.setActive(false);
    return page;
}

// Basic shapes of the game, asleep under a blanket, with a moon and a few stars.
void sleepingFigure(Node& root) {
    // Everything is placed relative to this node, so the whole figure moves with it. The order
    // matters: later parts are drawn over earlier ones, so the blanket has to come after the
    // shapes it overlaps.
    Node& figure = screen::area(root, "SleepingFigure", {0, -120}, {0, 0});
    screen::picture(figure, {icons::roundedRect({520, 60}, 30)}, screen::rgb(0xa1887f))
        .node()
        .anchoredPosition = {0, -95};
    screen::picture(figure, {icons::roundedRect({150, 90}, 40)}, platform::Color::white())
        .node()
        .anchoredPosition = {-170, -30};
    // A corner radius of half the side turns the rounded square into a disc: 65 for a side of 130.
    screen::picture(figure, {icons::roundedRect({130, 130}, 65)}, screen::rgb(0xe69f00))
        .node()
        .anchoredPosition = {-170, 20};
    screen::picture(figure, {{{-60, 0}, {60, 0}, {0, 90}}}, screen::rgb(0xcc79a7))
        .node()
        .anchoredPosition = {-200, 70};
    screen::picture(figure, {icons::roundedRect({340, 120}, 40)}, screen::rgb(0x009e73))
        .node()
        .anchoredPosition = {60, -30};
    // The eyes lie 30 to each side of the orange disc's centre at -170, so they must move with it.
    for (float x : {-200.0f, -140.0f}) {
        Node& eye = screen::area(figure, "Eye", {x, 30}, {0, 0});
        auto& line = eye.addComponent<platform::LinePrimitive>();
        for (int k = 0; k <= 8; ++k) {
            // Half a turn in eight steps draws a closed lid, a curve that sags: from (-14, 0)
            // through (0, -8) at k = 4 to (14, 0).
            const float a = 3.14159f * static_cast<float>(k) / 8;
            line.Points.push_back({-14 * std::cos(a), -8 * std::sin(a)});
        }
        line.LineThickness = 6;
        line.color = screen::rgb(0x5d4037);
        line.raycastTarget = false;
    }
    // Each z is higher, further right and larger than the one before, so they seem to float away
    // from the sleeper.
    const std::pair<Vec2, int> kZs[] = {{{-60, 110}, 44}, {{-10, 170}, 56}, {{50, 240}, 70}};
    for (const auto& [at, size] : kZs) {
        auto& z = text(figure, "Z", at, {80, 80}, size);
        z.color = screen::rgb(0xfff6e0);
        z.languageCode = "en";
        z.setText("z");
    }
}

// Added before the rest of the screen, so that the sky lies behind it.
void nightSky(Node& root) {
    Node& sky = screen::fill(root, "Sky");
    screen::panel(sky, screen::rgb(0x2b3a67)).raycastTarget = false;
    Node& moon = screen::area(root, "Moon", {430, 230}, {0, 0});
    screen::picture(moon, {icons::roundedRect({160, 160}, 80)}, screen::rgb(0xf0e442));
    // Cuts the moon to a crescent by covering part of it with a smaller disc in the colour of the
    // sky. It must follow the bright disc, and its colour must change whenever the sky's does.
    screen::picture(moon, {icons::roundedRect({140, 140}, 70)}, screen::rgb(0x2b3a67))
        .node()
        .anchoredPosition = {45, 25};
    // Clear of the words at the top.
    const Vec2 kStars[] = {{-520, 280}, {-330, 360}, {560, 340}, {300, 120},
                           {-560, 60},  {540, 20},   {-420, 140}};
    for (const Vec2& at : kStars) {
        Node& star = screen::area(root, "Star", at, {0, 0});
        screen::picture(star, {{{0, 14}, {10, 0}, {0, -14}, {-10, 0}}}, screen::rgb(0xfff6e0));
    }
}

} // namespace

// Adds the corner to the options popup and fills the popup's panel from the top down. `options`
// must already have a child named "Panel", since the result of `find` is used at once. The corner
// keeps pointers to the controls made here, to `main` and to the panel.
ParentsCorner& buildCorner(Node& options, Main& main, std::shared_ptr<ShapeModel> model,
                           ColouringWriter colouring) {
    Node& panel = *options.find("Panel");
    auto& corner = options.addComponent<ParentsCorner>();
    corner.main = &main;
    corner.SettingsPanel = &panel;
    corner.writeColouringPages = std::move(colouring);
    translated(panel, "ParentsTitle", {170, 320}, {700, 70}, 44, "parents_title");

    corner.MusicLevel =
        &levelSlider(panel, corner, "MusicLevel", kLevelRows[0], "parents_music", "SetMusicLevel");
    corner.VoiceLevel =
        &levelSlider(panel, corner, "VoiceLevel", kLevelRows[1], "parents_voices", "SetVoiceLevel");
    corner.EffectsLevel = &levelSlider(panel, corner, "EffectsLevel", kLevelRows[2],
                                       "parents_effects", "SetEffectsLevel");
    corner.NarrationToggle =
        &toggle(panel, corner, "NarrationToggle", {0, 10}, "parents_narration", "ToggleNarration");
    corner.LeftHandedToggle = &toggle(panel, corner, "LeftHandedToggle", {420, 10},
                                      "parents_left_handed", "ToggleLeftHanded");
    playTimeChoices(panel, corner, -70);
    // The entries form two columns, centred on -40 and 380. Being 390 wide, they leave 30 between
    // the columns.
    entry(panel, corner, "ReplayTutorial", "ReplayTutorial", {-40, -165},
          "parents_replay_tutorial");
    entry(panel, corner, "StartOver", "StartOver", {380, -165}, "parents_start_over");
    entry(panel, corner, "WhatMyChildKnows", "ShowChildKnows", {-40, -255}, "parents_child_knows");
    // Asks the corner's own member, because the parameter has been moved from by now. An empty
    // writer means the build cannot draw the pages, and then there is no entry for them.
    if (corner.writeColouringPages) {
        entry(panel, corner, "ColouringPages", "ColouringPages", {380, -255},
              "parents_colouring_pages");
    }
    // Made even when the colouring entry is not, so the corner has this label to write to in
    // either case.
    auto& status = text(panel, "ColouringStatus", {170, -320}, {820, 40}, 24);
    corner.ColouringStatus = &status;
    translated(panel, "OnDevice", {170, -355}, {820, 36}, 22, "parents_on_device");

    // Last, because this hands over the model: `model` must not be used after it.
    corner.ChildKnows = &childKnowsPage(options, corner, std::move(model));
    return corner;
}

// Connects the popup's yes button to the corner's `ConfirmStartOver`, while the panel's own entry
// runs `StartOver`. It is a separate step because the question popup is built after the corner.
// Without a yes button nothing is wired.
void askBeforeStartOver(const popups::YesNo& question, ParentsCorner& corner) {
    if (question.yes) {
        screen::wire(question.yes->Clicked, corner, "ConfirmStartOver");
    }
}

// Builds the rest screen hidden, from back to front: sky, sleeping figure, words, then the
// grown-ups' button. RestTime goes on the root and is given the navigator.
Node& buildRest(Node& parent, Main& main) {
    Node& root = screen::fill(parent, "RestTime");
    root.setActive(false);
    nightSky(root);
    sleepingFigure(root);
    // The titles here are made without `translated`, whose dark ink would be hard to read against
    // the night sky.
    Node& title = screen::area(root, "Title", {0, 280}, {900, 100});
    screen::label(title, 72, screen::rgb(0xfff6e0));
    title.addComponent<TrText>().stringId = "rest_title";
    Node& later = screen::area(root, "SeeYou", {0, 190}, {900, 70});
    screen::label(later, 44, screen::rgb(0xfff6e0));
    later.addComponent<TrText>().stringId = "rest_see_you";
    // Only a grown-up leads past the rest, through the gate, from the corner the main menu
    // keeps its own gate in.
    Node& gate = screen::corner(root, "OptionsButton", screen::kTopLeft,
                                {screen::kCornerMargin, -screen::kCornerMargin},
                                {screen::kCornerButton, screen::kCornerButton});
    screen::wire(screen::faceButton(gate, "button_options").Clicked, main,
                 "ShowParentalForOptions");
    root.addComponent<RestTime>().main = &main;
    return root;
}

} // namespace parents_screens
