/*
 * Links the flag buttons to the game's language. One table, indexed by button, serves both
 * directions: enabling the popup highlights the button of the saved language, and a choice looks
 * up the language to apply. That choice passes through the save record, the Translation singleton
 * and the shared voice data before it is saved and the popup hides.
 */
#include "app/menus/LanguagePopup.h"

#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "localisation/TrSoundsData.h"
#include "localisation/Translation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "widgets/IconFrameButton.h"

// A row's position is its button index, so the rows must keep the order of the EnBtn to DeBtn
// constants; index 7, for example, gives LNG_CH.
const std::array<LanguagePopup::ButtonLanguage, LanguagePopup::kButtonCount>&
LanguagePopup::buttonLanguages() {
    static const std::array<ButtonLanguage, kButtonCount> table{{
        {"EnBtn", Translation::LNG_EN},
        {"EsBtn", Translation::LNG_ES},
        {"FrBtn", Translation::LNG_FR},
        {"ItBtn", Translation::LNG_IT},
        {"JaBtn", Translation::LNG_JA},
        {"PtBtn", Translation::LNG_PT},
        {"RuBtn", Translation::LNG_RU},
        {"ZhBtn", Translation::LNG_CH},
        {"HiBtn", Translation::LNG_HI},
        {"TrBtn", Translation::LNG_TK},
        {"KoBtn", Translation::LNG_KO},
        {"DeBtn", Translation::LNG_DE},
    }};
    return table;
}

std::string LanguagePopup::voiceCodeOf(std::int32_t language) {
    // Every language of the table has its voices; a value past it (a damaged save) has none.
    if (language <= Translation::LNG_NULL || language >= Translation::LNG_SIZE) {
        return TrSoundsData::no_language;
    }
    return Translation::languageCode(language);
}

void LanguagePopup::onEnable() {
    const std::int32_t stored = SGamePackageSave::GetInstance().langSelected;
    for (int i = 0; i < kButtonCount; ++i) {
        // Empty slots are skipped, and a saved value matching no row leaves every button
        // unselected.
        if (IconFrameButton* button = LanguageButtons[static_cast<std::size_t>(i)]) {
            button->SetSelected(stored == buttonLanguages()[static_cast<std::size_t>(i)].language);
        }
    }
}

void LanguagePopup::OnLanguageChanged(int index) {
    if (index < 0 || index >= kButtonCount) {
        // An index outside the table changes nothing and leaves the popup open.
        return;
    }
    const std::int32_t language = buttonLanguages()[static_cast<std::size_t>(index)].language;
    SGamePackageSave::GetInstance().langSelected = language;
    Translation& translation = Translation::GetInstance();
    // Must come before resetLanguage, which refreshes the texts under the root for the selected
    // language.
    translation.SetSelectedLanguage(language);
    if (TranslationRoot) {
        translation.resetLanguage(*TranslationRoot);
    }
    if (voices) {
        // Changes the shared object in place, so its other holders see the new language too.
        voices->useLanguage = voiceCodeOf(language);
    }
    SSaveLoad::save();
    node().setActive(false);
}

const platform::OperationTable& LanguagePopup::operations() const {
    static const auto table = platform::OperationTable::of<LanguagePopup>(
        {{"OnLanguageChanged", &LanguagePopup::OnLanguageChanged}});
    return table;
}

void LanguagePopup::remapReferences(const platform::CloneMap& map) {
    map.remap(TranslationRoot);
    // Taken by reference, so the remapped pointer lands in the array itself.
    for (IconFrameButton*& button : LanguageButtons) {
        map.remap(button);
    }
}
