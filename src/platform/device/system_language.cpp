/*
 * Maps locale codes to system languages, and languages back to names, by scanning one table. A
 * code is first normalised and split at its first dash; the part before the dash picks the
 * language, and the remainder matters only for Chinese. The two Chinese variants and Unknown have
 * no row in the table, so toString answers them before it scans. A code that matches nothing
 * becomes Unknown.
 */
#include "platform/device/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {
namespace {

// Links a primary language code to a language and its name; the views point at string literals, so
// they stay valid for the whole run.
struct Entry {
    std::string_view code;
    SystemLanguage language;
    std::string_view name;
};

// Several codes may share a language, as "nb", "nn" and "no" do. Such rows should carry the same
// name, because toString returns the first match. Apart from the Chinese variants, a language
// without a row here can't be reached from a code and prints as "Unknown".
constexpr std::array kLanguages{
    Entry{"af", SystemLanguage::Afrikaans, "Afrikaans"},
    Entry{"ar", SystemLanguage::Arabic, "Arabic"},
    Entry{"eu", SystemLanguage::Basque, "Basque"},
    Entry{"be", SystemLanguage::Belarusian, "Belarusian"},
    Entry{"bg", SystemLanguage::Bulgarian, "Bulgarian"},
    Entry{"ca", SystemLanguage::Catalan, "Catalan"},
    Entry{"zh", SystemLanguage::Chinese, "Chinese"},
    Entry{"cs", SystemLanguage::Czech, "Czech"},
    Entry{"da", SystemLanguage::Danish, "Danish"},
    Entry{"nl", SystemLanguage::Dutch, "Dutch"},
    Entry{"en", SystemLanguage::English, "English"},
    Entry{"et", SystemLanguage::Estonian, "Estonian"},
    Entry{"fo", SystemLanguage::Faroese, "Faroese"},
    Entry{"fi", SystemLanguage::Finnish, "Finnish"},
    Entry{"fr", SystemLanguage::French, "French"},
    Entry{"de", SystemLanguage::German, "German"},
    Entry{"el", SystemLanguage::Greek, "Greek"},
    Entry{"he", SystemLanguage::Hebrew, "Hebrew"},
    Entry{"hi", SystemLanguage::Hindi, "Hindi"},
    Entry{"hu", SystemLanguage::Hungarian, "Hungarian"},
    Entry{"is", SystemLanguage::Icelandic, "Icelandic"},
    Entry{"id", SystemLanguage::Indonesian, "Indonesian"},
    Entry{"in", SystemLanguage::Indonesian, "Indonesian"},
    Entry{"it", SystemLanguage::Italian, "Italian"},
    Entry{"ja", SystemLanguage::Japanese, "Japanese"},
    Entry{"ko", SystemLanguage::Korean, "Korean"},
    Entry{"lv", SystemLanguage::Latvian, "Latvian"},
    Entry{"lt", SystemLanguage::Lithuanian, "Lithuanian"},
    Entry{"nb", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"nn", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"no", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"pl", SystemLanguage::Polish, "Polish"},
    Entry{"pt", SystemLanguage::Portuguese, "Portuguese"},
    Entry{"ro", SystemLanguage::Romanian, "Romanian"},
    Entry{"ru", SystemLanguage::Russian, "Russian"},
    Entry{"sh", SystemLanguage::SerboCroatian, "SerboCroatian"},
    Entry{"hr", SystemLanguage::SerboCroatian, "SerboCroatian"},
    Entry{"sr", SystemLanguage::SerboCroatian, "SerboCroatian"},
    Entry{"sk", SystemLanguage::Slovak, "Slovak"},
    Entry{"sl", SystemLanguage::Slovenian, "Slovenian"},
    Entry{"es", SystemLanguage::Spanish, "Spanish"},
    Entry{"sv", SystemLanguage::Swedish, "Swedish"},
    Entry{"th", SystemLanguage::Thai, "Thai"},
    Entry{"tr", SystemLanguage::Turkish, "Turkish"},
    Entry{"uk", SystemLanguage::Ukrainian, "Ukrainian"},
    Entry{"vi", SystemLanguage::Vietnamese, "Vietnamese"},
};

// Brings a code to the one form the comparisons expect, so "zh_TW" becomes "zh-tw".
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// Chinese is told apart by script, or by the regions that write each script.
SystemLanguage chineseVariant(const std::string& rest) {
    if (rest.empty()) {
        return SystemLanguage::Chinese;
    }
    // Regions are matched only at the start of the remainder, so a script written first wins:
    // "hans-hk" is simplified although "hk" alone is traditional.
    if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg" ||
        rest.starts_with("cn-") || rest.starts_with("sg-")) {
        return SystemLanguage::ChineseSimplified;
    }
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo" ||
        rest.starts_with("tw-") || rest.starts_with("hk-") || rest.starts_with("mo-")) {
        return SystemLanguage::ChineseTraditional;
    }
    // A remainder that names neither a known script nor a known region leaves the variant open.
    return SystemLanguage::Chinese;
}

} // namespace

SystemLanguage systemLanguageFromCode(std::string_view code) {
    const std::string c = lower(code);
    const auto dash = c.find('-');
    const std::string primary = c.substr(0, dash);
    // Without a dash the primary part is already the whole code. The remainder has to be set empty
    // by hand, because npos + 1 wraps to 0 and substr would copy the whole code again.
    const std::string rest = dash == std::string::npos ? "" : c.substr(dash + 1);
    // Chinese is settled before the scan, so the table's "zh" row serves only toString.
    if (primary == "zh") {
        return chineseVariant(rest);
    }
    for (const auto& e : kLanguages) {
        if (e.code == primary) {
            return e.language;
        }
    }
    return SystemLanguage::Unknown;
}

std::string_view toString(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    case SystemLanguage::Unknown:
        return "Unknown";
    default:
        break;
    }
    for (const auto& e : kLanguages) {
        if (e.language == language) {
            return e.name;
        }
    }
    return "Unknown";
}

} // namespace platform
