#pragma once

#include "localisation/TranslationData.h"
#include "platform/device/system_language.h"
#include "platform/scene/event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Node;
class Text;
template <class T> class ProcessSingleton;
} // namespace platform

// The game's one localisation service: the translation table and the selected language.
class Translation {
public:
    enum Language : std::int32_t {
        LNG_NULL = 0,
        LNG_ES,
        LNG_EN,
        LNG_PT,
        LNG_CH,
        LNG_JA,
        LNG_KO,
        LNG_FR,
        LNG_IT,
        LNG_DE,
        LNG_RU,
        LNG_TK,
        LNG_HI,
        LNG_SIZE
    };

    static Translation& GetInstance();
    // Ends the singleton as a process exit does (tests and restarts).
    static void DestroyInstance();

    // Invoked at the end of every SetSelectedLanguage.
    platform::Event<> LanguageChanged;
    // 1 to 12 once resolved; 0 or below means follow the system language.
    std::int32_t SelectedLanguage = -1;

    // Resolves the choice, and tells the device the language the game now speaks.
    void SetSelectedLanguage(std::int32_t language);
    // The code lookups use now: the selected language's, or "en" when the table lacks it.
    std::string getSystemLanguage();
    void getString(platform::Text& label, const std::string& str);
    std::string getString(const std::string& str);
    std::string getStringByLanguage(const std::string& str, platform::SystemLanguage sysLanguage);
    static std::string languageToString(platform::SystemLanguage language);
    bool isTranslatedString(const std::string& stringId) const;
    std::string getOriginalString(const std::string& stringId) const;
    // Refreshes every localised component under `root`.
    void resetLanguage(platform::Node& root);
    static std::string NextStringId();

    // The code of a language number ("es" for 1 ... "hi" for 12, "none" for 0); empty otherwise.
    static std::string languageCode(std::int32_t language);
    // The language a system language selects when none is chosen.
    static Language languageFromSystem(platform::SystemLanguage language);

private:
    friend class platform::ProcessSingleton<Translation>;
    Translation();

    bool hasTable() const { return translationData && translationData->Languages.has_value(); }

    std::shared_ptr<TranslationData> translationData;
};
