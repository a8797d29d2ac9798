#pragma once

#include "platform/scene/component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class IconFrameButton;
struct TrSoundsData;
namespace platform {
class Node;
}

// The popup of twelve flag buttons: a choice changes the game's language, its texts and its
// voices, is saved at once, and closes the popup.
class LanguagePopup : public platform::ComponentOf<LanguagePopup> {
public:
    static constexpr int kButtonCount = 12;
    // Button indices, in the order the flags are laid out.
    static constexpr int EnBtn = 0;
    static constexpr int EsBtn = 1;
    static constexpr int FrBtn = 2;
    static constexpr int ItBtn = 3;
    static constexpr int JaBtn = 4;
    static constexpr int PtBtn = 5;
    static constexpr int RuBtn = 6;
    static constexpr int ZhBtn = 7;
    static constexpr int HiBtn = 8;
    static constexpr int TrBtn = 9;
    static constexpr int KoBtn = 10;
    static constexpr int DeBtn = 11;

    struct ButtonLanguage {
        std::string_view name;
        std::int32_t language;
    };
    // What each button selects, by button index.
    static const std::array<ButtonLanguage, kButtonCount>& buttonLanguages();
    // The voice bank's language for a language number: its own code, "unknown" for no language.
    static std::string voiceCodeOf(std::int32_t language);

    platform::Node* TranslationRoot = nullptr;
    std::array<IconFrameButton*, kButtonCount> LanguageButtons{};
    std::shared_ptr<TrSoundsData> voices;

    void OnLanguageChanged(int index);

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void onEnable() override;
};
