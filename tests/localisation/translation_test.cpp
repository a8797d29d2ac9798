/*
 * Checks how a text key becomes a shown string through the selected language's record, the
 * original text and the key itself. The fixture's tests drive one singleton, rebuilt from a small
 * table file, while a headless device supplies the system language. An unchosen language is
 * resolved on first use, so the device language has to be set before the first lookup. The sample
 * texts differ by source: "Hello" is the original text and "Hello!" the English record, so a
 * result shows which path answered.
 */
#include "platform/core/log.h"
#include "platform/graphics/text.h"
#include "translation_fixture.h"

#include <cctype>
#include <string>
#include <vector>

using platform::LogLevel;
using platform::SystemLanguage;

namespace {

TEST_F(TranslationTest, LookupFallsBackFromLanguageToOriginalTextToTheKey) {
    tr().SetSelectedLanguage(Translation::LNG_ES);
    EXPECT_EQ(tr().getString("hello"), "Hola") << "the first matching row wins";
    EXPECT_EQ(tr().getString("gap"), "Gap") << "missing in Spanish: original text";
    EXPECT_EQ(tr().getString("blank"), "") << "an empty original text is still the result";
    EXPECT_EQ(tr().getString("nothing"), "nothing");
    EXPECT_EQ(tr().getString("mixed"), "mixed") << "keys are compared exactly";

    // The German record has both rows, one empty and one null, and neither may hide the original
    // text. The second answer is "Hello" and not "Hello!", so this path does not go through the
    // English record.
    tr().SetSelectedLanguage(Translation::LNG_DE);
    EXPECT_EQ(tr().getString("gap"), "Gap") << "an empty translation falls back";
    EXPECT_EQ(tr().getString("hello"), "Hello") << "so does a null one";
    platform::Text label;
    tr().getString(label, "hello");
    EXPECT_EQ(label.text(), "Hello");
}

TEST_F(TranslationTest, LanguageWithoutARecordLooksUpEnglishButKeepsTheSelection) {
    // Writing the field directly bypasses SetSelectedLanguage, so the fallback has to come from
    // the calls below. With no Japanese record the English one answers.
    tr().SelectedLanguage = Translation::LNG_JA;
    EXPECT_EQ(tr().getSystemLanguage(), "en");
    EXPECT_EQ(tr().SelectedLanguage, Translation::LNG_JA);
    EXPECT_EQ(tr().getString("hello"), "Hello!");
}

TEST_F(TranslationTest, UnchosenLanguageIsResolvedFromTheSystemOnFirstUse) {
    // The system language, the game language it selects, that language's code, and the code
    // that lookups use with the fixture's table (Spanish, English, German and Hindi only).
    const std::tuple<SystemLanguage, Translation::Language, const char*, const char*> cases[] = {
        {SystemLanguage::Spanish, Translation::LNG_ES, "es", "es"},
        {SystemLanguage::English, Translation::LNG_EN, "en", "en"},
        {SystemLanguage::Portuguese, Translation::LNG_PT, "pt", "en"},
        {SystemLanguage::ChineseSimplified, Translation::LNG_CH, "zh", "en"},
        {SystemLanguage::Japanese, Translation::LNG_JA, "ja", "en"},
        {SystemLanguage::Korean, Translation::LNG_KO, "ko", "en"},
        {SystemLanguage::French, Translation::LNG_FR, "fr", "en"},
        {SystemLanguage::Italian, Translation::LNG_IT, "it", "en"},
        {SystemLanguage::German, Translation::LNG_DE, "de", "de"},
        {SystemLanguage::Russian, Translation::LNG_RU, "ru", "en"},
        {SystemLanguage::Turkish, Translation::LNG_TK, "tk", "en"},
        {SystemLanguage::Hindi, Translation::LNG_HI, "hi", "hi"},
        // Everything else is English.
        {SystemLanguage::Indonesian, Translation::LNG_EN, "en", "en"},
        {SystemLanguage::ChineseTraditional, Translation::LNG_EN, "en", "en"},
        {SystemLanguage::Chinese, Translation::LNG_EN, "en", "en"},
        {SystemLanguage::Dutch, Translation::LNG_EN, "en", "en"},
        {SystemLanguage::Unknown, Translation::LNG_EN, "en", "en"},
    };
    for (const auto& [system, selected, code, lookedUp] : cases) {
        SCOPED_TRACE(std::string(platform::toString(system)));
        // A new singleton brings the selection back to -1; otherwise the language resolved for the
        // previous case would still be selected.
        useTable(kTable);
        deviceLanguage(system);
        EXPECT_EQ(tr().SelectedLanguage, -1);
        // Called for its side effect, which turns -1 into a language. For Portuguese it selects
        // LNG_PT with the code pt, yet lookups use en because the table has no pt record.
        tr().getString("hello");
        EXPECT_EQ(tr().SelectedLanguage, selected);
        EXPECT_EQ(Translation::languageToString(system), code);
        EXPECT_EQ(tr().getSystemLanguage(), lookedUp);
    }
}

TEST_F(TranslationTest, SettingNoLanguageFollowsTheSystemAndNotifiesOnce) {
    deviceLanguage(SystemLanguage::German);
    int notices = 0;
    tr().LanguageChanged.addListener([&] { ++notices; });
    tr().SetSelectedLanguage(0);
    EXPECT_EQ(tr().SelectedLanguage, Translation::LNG_DE);
    EXPECT_EQ(notices, 1);
    // 42 is resolved from the German device just as 0 was. The notice count is checked before this
    // call, so it covers the first setting only.
    tr().SetSelectedLanguage(42);
    EXPECT_EQ(tr().SelectedLanguage, Translation::LNG_DE) << "past the table counts as none";
}

// A page fetches the voices of the language it is told first, so it must hear every setting,
// the one resolved from the system included.
TEST_F(TranslationTest, TheDeviceIsToldTheLanguageSpokenEachTimeItIsSet) {
    deviceLanguage(SystemLanguage::German);
    tr().SetSelectedLanguage(0);
    tr().SetSelectedLanguage(Translation::LNG_ES);
    // The table has no zh or tk record, but the device is told the selected language's own code,
    // not the en that lookups fall back to.
    tr().SetSelectedLanguage(Translation::LNG_CH);
    tr().SetSelectedLanguage(Translation::LNG_TK);
    EXPECT_EQ(backend.headlessDevice().spokenLanguages,
              (std::vector<std::string>{"de", "es", "zh", "tk"}));
}

TEST_F(TranslationTest, ByLanguageLookupDoesNotTouchTheSelection) {
    tr().SetSelectedLanguage(Translation::LNG_ES);
    // getString turns this same empty German row into "Gap"; the lookup by language does not go on
    // to the original text.
    EXPECT_EQ(tr().getStringByLanguage("gap", SystemLanguage::German), "gap")
        << "an empty row gives the key here";
    EXPECT_EQ(tr().getStringByLanguage("hello", SystemLanguage::German), "Hello!")
        << "a row without text falls back to English first";
    EXPECT_EQ(tr().getStringByLanguage("hello", SystemLanguage::English), "Hello!");
    EXPECT_EQ(tr().getStringByLanguage("gap", SystemLanguage::English), "Gap");
    EXPECT_EQ(tr().getStringByLanguage("zzz", SystemLanguage::English), "zzz");
    EXPECT_EQ(tr().SelectedLanguage, Translation::LNG_ES);
}

TEST_F(TranslationTest, OriginalTextQueries) {
    EXPECT_TRUE(tr().isTranslatedString("gap"));
    EXPECT_FALSE(tr().isTranslatedString("Gap"));
    EXPECT_EQ(tr().getOriginalString("hello"), "Hello");
    EXPECT_EQ(tr().getOriginalString("absent"), "absent");
}

// Without a table a child still reads the names built in, in English; every other key is shown
// as it is.
TEST_F(TranslationTest, MissingTableIsAnErrorAndLookupsFallBackOnTheBuiltInEnglish) {
    // The fixture has already built a singleton, so the log is emptied first and the error found
    // must come from the rebuild without a file.
    log.clear();
    useTable("");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Translations: Try create without TranslationData"));
    deviceLanguage(SystemLanguage::French);
    EXPECT_EQ(tr().getString("hello"), "hello");
    EXPECT_EQ(tr().getString("game_title"), "Little Shapes");
    EXPECT_EQ(tr().getStringByLanguage("figure_cat", SystemLanguage::French), "Cat");
    EXPECT_EQ(tr().SelectedLanguage, Translation::LNG_FR);
    EXPECT_EQ(tr().getSystemLanguage(), "en");
    EXPECT_FALSE(tr().isTranslatedString("hello"));

    useTable(R"({"OriginalText": {"languageId": "en", "translations": []}})");
    EXPECT_EQ(tr().getString("hello"), "hello") << "no Languages list counts as no table";
    EXPECT_EQ(tr().getString("triangle"), "Triangle");
    // Text that does not parse ends like an absent file: unknown keys come back as they are,
    // built-in names in English.
    useTable("{ not json");
    EXPECT_EQ(tr().getString("hello"), "hello");
    EXPECT_EQ(tr().getString("side_3"), "Side 3");
}

TEST(NextStringId, IsLowerCaseHexAndDiffersBetweenCalls) {
    const std::string a = Translation::NextStringId();
    const std::string b = Translation::NextStringId();
    EXPECT_NE(a, b);
    for (const std::string& id : {a, b}) {
        EXPECT_FALSE(id.empty());
        EXPECT_LE(id.size(), 16u);
        // With no leading zero the ids are not padded, so their length may vary up to 16 digits,
        // the most a 64-bit number needs in hex.
        EXPECT_NE(id.front(), '0');
        for (char c : id) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'))
                << id;
        }
    }
}

} // namespace
