/*
 * Runs systemLanguageFromCode over a table of locale codes written with dashes, underscores or an
 * encoding suffix, and compares the language it picks.
 */
#include "platform/device/system_language.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(SystemLanguage, LocaleCodesMapToTheLanguagesTheGameTellsApart) {
    // Chinese is split by script (Hans, Hant) or by region (CN, TW). With neither it stays plain
    // Chinese, and "und" gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"fr", SystemLanguage::French},
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"id", SystemLanguage::Indonesian},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"tr", SystemLanguage::Turkish},
        {"und", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(systemLanguageFromCode(code), language) << code;
    }
}

} // namespace
