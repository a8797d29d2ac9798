#include "localisation/Translation.h"

#include "localisation/EnglishTexts.h"
#include "localisation/TrImage.h"
#include "localisation/TrString.h"
#include "localisation/TrText.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/graphics/text.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"
#include "platform/text/text_language.h"

#include <array>
#include <cstdio>

using platform::SystemLanguage;

namespace {

// Indexed by `Language`, so the order must match that enum. These codes are also what table
// languages and voice bank records are matched against.
constexpr std::array<const char*, Translation::LNG_SIZE> kCodes = {
    "none", "es", "en", "pt", "zh", "ja", "ko", "fr", "it", "de", "ru", "tk", "hi"};

// Without an engine there is no device to ask; `Unknown` then leads to English in
// `languageFromSystem`.
SystemLanguage deviceLanguage() {
    return platform::Engine::exists() ? platform::services::device().systemLanguage()
                                      : SystemLanguage::Unknown;
}

// Both ends are excluded, so "none" and the save's -1 count as no choice.
bool isChosen(std::int32_t language) {
    return language > Translation::LNG_NULL && language < Translation::LNG_SIZE;
}

} // namespace

Translation::Translation() {
    translationData = platform::Assets::instance().hasDataAsset("languages")
                          ? platform::Assets::instance().load<TranslationData>("languages")
                          : nullptr;
    if (!translationData) {
        // The screens fall back on the few English texts built in: an error, not a notice.
        platform::Log::error("Translations: Try create without TranslationData");
    }
}

Translation& Translation::GetInstance() {
    return platform::ProcessSingleton<Translation>::get();
}

void Translation::DestroyInstance() {
    platform::ProcessSingleton<Translation>::destroy();
}

// An index outside the table gives an empty code instead of reading past the array.
std::string Translation::languageCode(std::int32_t language) {
    return language >= 0 && language < LNG_SIZE ? kCodes[language] : "";
}

Translation::Language Translation::languageFromSystem(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::French:
        return LNG_FR;
    case SystemLanguage::German:
        return LNG_DE;
    case SystemLanguage::Hindi:
        return LNG_HI;
    case SystemLanguage::Italian:
        return LNG_IT;
    case SystemLanguage::Japanese:
        return LNG_JA;
    case SystemLanguage::Korean:
        return LNG_KO;
    case SystemLanguage::Portuguese:
        return LNG_PT;
    case SystemLanguage::Russian:
        return LNG_RU;
    case SystemLanguage::Spanish:
        return LNG_ES;
    case SystemLanguage::Turkish:
        return LNG_TK;
    case SystemLanguage::ChineseSimplified:
        return LNG_CH;
    default:
        // Catches `Unknown` and each system language without a case above.
        return LNG_EN;
    }
}

std::string Translation::languageToString(SystemLanguage language) {
    return kCodes[languageFromSystem(language)];
}

void Translation::SetSelectedLanguage(std::int32_t language) {
    SelectedLanguage = language;
    if (!isChosen(language)) {
        // Called for its side effect: it replaces the invalid value with the device's language. It
        // has to run before the code is read below: -1 on a French device becomes `LNG_FR`, and
        // "fr" is passed on.
        getSystemLanguage();
    }
    // Labels are shaped in the script of the language they show.
    platform::setTextLanguage(languageCode(SelectedLanguage));
    if (platform::Engine::exists()) {
        platform::services::device().setSpokenLanguage(languageCode(SelectedLanguage));
    }
    // Comes last, so listeners that fetch texts already get the new language. Choosing the same
    // language again also notifies them.
    if (LanguageChanged.listenerCount() > 0) {
        LanguageChanged.invoke();
    }
}

// Returns the code of the selected language; the device decides only while no valid one is
// selected. That answer is stored, so a later change of the device language is not followed.
std::string Translation::getSystemLanguage() {
    // A value past the table (a damaged save, say) is treated as no choice.
    if (!isChosen(SelectedLanguage)) {
        SelectedLanguage = languageFromSystem(deviceLanguage());
    }
    const std::string candidate = kCodes[SelectedLanguage];
    // If the table lacks the language, the answer is "en" but `SelectedLanguage` stays as it was.
    return hasTable() && translationData->findLanguage(candidate) ? candidate : "en";
}

// Tries the current language, then `OriginalText`, then the key itself. An empty translation
// counts as missing, but an `OriginalText` row without text gives an empty string, not the key.
std::string Translation::getString(const std::string& str) {
    const std::string code = getSystemLanguage();
    if (!hasTable()) {
        return builtInEnglish(str).value_or(str);
    }
    if (const auto* language = translationData->findLanguage(code)) {
        if (const auto* row = language->find(str);
            row && row->translation && !row->translation->empty()) {
            return *row->translation;
        }
    }
    if (const auto* row = translationData->OriginalText.find(str)) {
        return row->translation.value_or("");
    }
    return str;
}

void Translation::getString(platform::Text& label, const std::string& str) {
    label.setText(getString(str));
}

// Leaves the selected language alone. Unlike `getString`, a row whose text is present but empty
// gives the key at once, without trying `OriginalText`.
std::string Translation::getStringByLanguage(const std::string& str, SystemLanguage sysLanguage) {
    if (!hasTable()) {
        return builtInEnglish(str).value_or(str);
    }
    const auto rowIn = [&](const std::string& code) -> const TranslationData::TranslationEntry* {
        const auto* language = translationData->findLanguage(code);
        return language ? language->find(str) : nullptr;
    };
    if (const auto* row = rowIn(languageToString(sysLanguage))) {
        if (row->translation) {
            return row->translation->empty() ? str : *row->translation;
        }
        // A row without any text is a missing text: English first, then the authoring text.
        if (const auto* english = rowIn("en");
            english && !english->translation.value_or("").empty()) {
            return *english->translation;
        }
    }
    const auto* row = translationData->OriginalText.find(str);
    return row ? row->translation.value_or("") : str;
}

// Tells only whether `OriginalText` has the key, not whether a given language translates it.
bool Translation::isTranslatedString(const std::string& stringId) const {
    return hasTable() && translationData->OriginalText.find(stringId) != nullptr;
}

std::string Translation::getOriginalString(const std::string& stringId) const {
    if (!isTranslatedString(stringId)) {
        return stringId;
    }
    return translationData->OriginalText.find(stringId)->translation.value_or("");
}

void Translation::resetLanguage(platform::Node& root) {
    // A lambda cannot name itself, so it receives itself as `self`; the recursion needs the
    // explicit `void` return type.
    auto refresh = [](platform::Node& node, auto& self) -> void {
        if (auto* text = node.getComponent<TrText>()) {
            text->initTranslate();
        }
        if (auto* image = node.getComponent<TrImage>()) {
            image->ResetImage();
        }
        if (auto* string = node.getComponent<TrString>()) {
            string->initTranslate();
        }
        // Indexing with a fresh `size()` keeps the loop valid if a refresh adds children to this
        // node.
        for (std::size_t i = 0; i < node.children().size(); ++i) {
            self(*node.children()[i], self);
        }
    };
    refresh(root, refresh);
}

std::string Translation::NextStringId() {
    std::uint64_t product = 1;
    for (const std::uint8_t b : platform::Random::instance().guid()) {
        // Adding 1 keeps a zero byte from turning the whole product into 0: bytes 0, 1 and 2 give
        // 1 * 2 * 3 = 6. Overflow simply wraps, as the type is unsigned.
        product *= static_cast<std::uint64_t>(b) + 1;
    }
    product -= static_cast<std::uint64_t>(platform::services::localClock().localTicks());
    // Room for the 16 hex digits of a 64-bit value and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(product));
    return text;
}
