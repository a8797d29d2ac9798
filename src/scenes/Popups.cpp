/*
 * Builds four popups as hidden node trees: a sum for a grown-up to answer, a list of options, a
 * grid of languages and a yes/no question. Each builder starts from the same dimmed root and
 * panel, fills the panel, and returns the root or, for the question, a struct that refers to it.
 * Where a popup has a logic component, that sits on the root. Taps and answers reach these
 * components, the navigator and the sounds through operations wired by name, so renaming an
 * operation means changing the string here too.
 */
#include "scenes/Popups.h"

#include "app/gates/AskGrownUp.h"
#include "app/gates/ParentalCtrl.h"
#include "app/menus/LanguagePopup.h"
#include "app/menus/OptionsPopup.h"
#include "app/navigator/Main.h"
#include "audio_cues/Sounds.h"
#include "localisation/TrSoundsData.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/input_field.h"
#include "scenes/Chrome.h"
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenParts.h"
#include "widgets/IconButton.h"
#include "widgets/IconFrameButton.h"

namespace popups {

using platform::Node;
using platform::Vec2;

namespace {

const platform::Color kInk = screen::rgb(0x37474f);
// Wide enough for the web entries and the parents' corner beside them.
const Vec2 kOptionsPanel{1240, 770};

// A hidden popup root that dims the screen and swallows touches, with a rounded panel.
Node& popupPanel(Node& parent, const std::string& name, Vec2 size) {
    Node& root = screen::fill(parent, name);
    // Inactive from the start, so nothing of the popup shows while its builder is still filling
    // it.
    root.setActive(false);
    // This image covers the whole root and stays a touch target, unlike the decorative images
    // below, so touches beside the panel stop here.
    screen::panel(root, platform::Color{0, 0, 0, 0.45f});
    Node& panel = screen::area(root, "Panel", {0, 0}, size);
    screen::softPanel(panel, size, 40, screen::rgb(0xfffaf0));
    // Callers get the inner panel and reach the root through parent(), so the panel must stay a
    // direct child of the root.
    return panel;
}

// The label gets no text here, just a translation key on the same node, so new wording belongs in
// the translation data and not in the calls below.
void caption(Node& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize,
             const std::string& key) {
    Node& node = screen::area(parent, name, at, size);
    screen::label(node, fontSize, kInk);
    node.addComponent<TrText>().stringId = key;
}

platform::InputField& answerField(Node& panel) {
    Node& node = screen::area(panel, "AnswerInput", {320, -20}, {220, 140});
    screen::panel(node, screen::rgb(0xffffff)).sprite = screen::interfacePicture("tile");
    Node& typed = screen::fill(node, "Text");
    auto& text = screen::label(typed, 90, kInk);
    Node& hint = screen::fill(node, "Placeholder");
    screen::label(hint, 90, screen::rgb(0xb0bec5)).setText("?");
    auto& field = node.addComponent<platform::InputField>();
    field.textComponent = &text;
    field.placeholder = &hint;
    field.characterLimit = 12;
    return field;
}

// The language's flag with its own name in its own script beneath, so that whoever cannot tell
// the flags apart still finds their language; the name alone where no flag is drawn.
void flagAndName(Node& button, platform::SpriteRef flag, std::int32_t language) {
    // Ordered by language number, which starts at 1: language 4 reads index 3, "中文". The index is
    // not checked, so a new language needs its name added at the matching place.
    static constexpr const char* kOwnNames[] = {"Español", "English", "Português", "中文",
                                                "日本語",  "한국어",  "Français",  "Italiano",
                                                "Deutsch", "Русский", "Türkçe",    "हिन्दी"};
    // With a flag, the name spans -55 to -21 in height and the flag -17 to 51, which leaves a gap
    // of 4 and keeps both inside the button's white filler, 57 either way from the centre.
    Node& name = flag ? screen::area(button, "Name", {0, -38}, {160, 34})
                      : screen::area(button, "Name", {0, 0}, {150, 100});
    auto& label = screen::label(name, flag ? 26 : 34, kInk);
    label.wrap = false;
    // The code is that of the language named, not the one in use, because it decides the face and
    // each name needs a face with its own script.
    label.languageCode = Translation::languageCode(language);
    label.setText(kOwnNames[language - 1]);
    if (flag) {
        auto& image =
            screen::area(button, "Flag", {0, 17}, {102, 68}).addComponent<platform::Image>();
        image.raycastTarget = false;
        // Moved from only at the end, since the tests above still read the flag.
        image.sprite = std::move(flag);
    }
}

} // namespace

Node& buildGate(Node& parent, Main& main, Sounds& cues) {
    Node& panel = popupPanel(parent, "ParentalControl", {900, 520});
    Node& root = *panel.parent();

    Node& picture = screen::area(panel, "GrownUp", {-340, -20}, {180, 180});
    auto& image = picture.addComponent<platform::Image>();
    image.sprite = screen::interfacePicture("grown_up_and_child");
    image.preserveAspect = true;
    image.raycastTarget = false;
    picture.addComponent<AskGrownUp>().voice = cues.interfaceFx;
    // The key is AskGrownUp's own constant, so the caption follows if that key changes.
    caption(picture, "AskGrownUp", {0, -125}, {220, 70}, 26, AskGrownUp::kVoiceKey);

    caption(panel, "Title", {60, 180}, {620, 80}, 48, "parental_title");
    caption(panel, "Question", {60, 115}, {620, 60}, 34, "parental_question");
    Node& problem = screen::area(panel, "ProblemText", {-20, -20}, {420, 140});
    auto& problemText = screen::label(problem, 84, kInk);
    problemText.bold = true;
    // Digits and signs only, alike in every language: the Latin face has all of them, "×" too.
    problemText.languageCode = "en";
    caption(panel, "Hint", {0, -190}, {800, 60}, 34, "parental_type");

    auto& gate = root.addComponent<ParentalCtrl>();
    gate.Popup = &panel;
    gate.ProblemText = &problemText;
    gate.answerInput = &answerField(panel);
    // A submitted answer goes to CheckAnswer on the gate. From there Success leads to the
    // navigator and Fail to a sound, so the gate needs to know neither.
    screen::wire(gate.answerInput->onSubmit, gate, "CheckAnswer", true);
    screen::wire(gate.Success, main, "ParentalAnswerCorrect");
    screen::wire(gate.Fail, cues, "buttonPlayBack");
    chrome::closeButton(panel, main);
    return root;
}

Node& buildOptions(Node& parent, Main& main, std::shared_ptr<const WebAddresses> addresses) {
    Node& panel = popupPanel(parent, "Options", kOptionsPanel);
    Node& root = *panel.parent();
    auto& options = root.addComponent<OptionsPopup>();
    options.addresses = std::move(addresses);
    caption(panel, "Title", {-440, 320}, {340, 70}, 44, "options_title");

    struct Entry {
        // Serves both as the node's name and as the operation called on OptionsPopup, so it must
        // match an operation there exactly.
        const char* operation;
        const char* text;
    };
    constexpr Entry kEntries[] = {
        {"TermAndConditions", "options_terms"}, {"PrivacyPolicy", "options_privacy"},
        {"MoreApps", "options_more_apps"},      {"Web", "options_web"},
        {"Facebook", "options_facebook"},       {"Twitter", "options_twitter"},
        {"Tutorial", "options_tutorial"},
    };
    // One column on the left; the parents' corner takes the rest of the panel.
    for (int i = 0; i < static_cast<int>(std::size(kEntries)); ++i) {
        // Buttons 70 high stand 82 apart, from 235 down to -257 for the seventh. An eighth would
        // end at -374, just inside the panel's lower edge at -385.
        const Vec2 at{-440, 235.0f - i * 82.0f};
        Node& node = screen::area(panel, kEntries[i].operation, at, {320, 70});
        screen::wire(screen::faceButton(node, "button_entry").Clicked, options,
                     kEntries[i].operation);
        caption(node, "Label", {0, 0}, {300, 62}, 30, kEntries[i].text);
    }
    chrome::closeButton(panel, main);
    return root;
}

Node& buildLanguages(Node& parent, Main& main, Sounds& cues, Node& translationRoot,
                     const std::vector<platform::SpriteRef>& flags,
                     std::shared_ptr<TrSoundsData> voices) {
    Node& panel = popupPanel(parent, "Languages", {1000, 700});
    Node& root = *panel.parent();
    auto& popup = root.addComponent<LanguagePopup>();
    popup.TranslationRoot = &translationRoot;
    popup.voices = std::move(voices);

    constexpr int kColumns = 4;
    // The frame's three layers are rounded tiles the button tints.
    const platform::SpriteRef tile = screen::interfacePicture("tile");
    for (int i = 0; i < LanguagePopup::kButtonCount; ++i) {
        const auto& entry = LanguagePopup::buttonLanguages()[static_cast<std::size_t>(i)];
        // The row relies on whole-number division: button 5 is in column 1 of row 1, at x = 220 -
        // 330 = -110 and y = 150 - 170 = -20.
        const Vec2 at{(i % kColumns) * 220.0f - 330, 150.0f - (i / kColumns) * 170.0f};
        Node& node = screen::area(panel, std::string(entry.name), at, {190, 140});
        auto& outer = screen::panel(node, screen::rgb(0x0072b2));
        Node& inner = screen::area(node, "InerBorder", {0, 0}, {176, 126});
        auto& innerImage = screen::panel(inner, screen::rgb(0x0072b2));
        // The two inner layers let touches through, so the outer one takes taps over the full 190
        // x 140.
        innerImage.raycastTarget = false;
        Node& filler = screen::area(node, "Filler", {0, 0}, {164, 114});
        auto& fillerImage = screen::panel(filler, platform::Color::white());
        fillerImage.raycastTarget = false;
        for (platform::Image* layer : {&outer, &innerImage, &fillerImage}) {
            layer->sprite = tile;
        }
        // A language beyond the end of the flags gets a null flag and so shows its name alone.
        const auto flagIndex = static_cast<std::size_t>(entry.language - 1);
        flagAndName(node, flagIndex < flags.size() ? flags[flagIndex] : nullptr, entry.language);

        auto& button = screen::frameChoice(node, outer, innerImage, fillerImage);
        // The place in buttonLanguages(), not the language number; the flag and the name go by the
        // number.
        button.index = i;
        // Wired ahead of the voice cue, which has to find the new language already set.
        screen::wire(button.OnClicked, popup, "OnLanguageChanged", true);
        // Said in the language just chosen.
        screen::wire(button.OnClicked, cues, "interfaceSelectLang");
        screen::answerWithSound(button.OnClicked);
        // Stored under the same number as button.index, so the popup can go from an index to its
        // button.
        popup.LanguageButtons[static_cast<std::size_t>(i)] = &button;
    }
    chrome::closeButton(panel, main);
    return root;
}

YesNo buildYesNo(Node& parent, Main& main) {
    Node& panel = popupPanel(parent, "YesNoPopup", {760, 500});
    Node& root = *panel.parent();
    // Only the parents' corner asks, before it starts over.
    caption(panel, "Question", {0, 170}, {680, 80}, 42, "parents_start_over_question");
    caption(panel, "Detail", {0, 85}, {680, 90}, 28, "parents_start_over_detail");
    const struct {
        const char* name;
        float x;
        const char* face;
    } kButtons[] = {{"Yes", -150, "button_yes"}, {"No", 150, "button_no"}};
    // `yes` stays null until the loop reaches the entry named "Yes", so that name and the test
    // below must change together.
    YesNo popup{root, nullptr};
    for (const auto& entry : kButtons) {
        Node& node = screen::area(panel, entry.name, {entry.x, -90}, {200, 200});
        IconButton& button = screen::faceButton(node, entry.face);
        // Either answer closes the popup; whoever asks wires what a yes does.
        screen::wire(button.Clicked, main, "GoBack");
        // Compared as a std::string because == on two char pointers would compare addresses, not
        // letters.
        if (std::string(entry.name) == "Yes") {
            popup.yes = &button;
        }
    }
    return popup;
}

} // namespace popups
