/*
 * Tests how outside data gets into the program and back to disk: Base64, UTF-8, JSON fields,
 * locale codes and files. The decoders report bad input in their result, while JsonFields falls
 * back to a default and logs a warning. The file tests swap the write call for a slower or stuck
 * one to reach failures that a healthy disk would not show. They share a fixture with a data
 * folder and a captured log.
 */
#include "platform/assets/json_fields.h"
#include "platform/core/base64.h"
#include "platform/core/utf8.h"
#include "platform/device/system_language.h"
#include "platform/files/files.h"
#include "platform/files/system_calls.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using namespace platform;

namespace {

TEST(Base64, RoundTripsWithPaddingAndRejectsDamage) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe", "//4="}};
    // Both directions are checked from one table, so encode and decode cannot agree on a wrong
    // form.
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64::encode(plain), encoded);
        EXPECT_EQ(base64::decode(encoded), plain);
    }
    // The good part in front must not be returned: "Zg==Zg==" holds two complete encodings and is
    // still refused.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z!==", "=Zm9", "Zm9v-"}) {
        EXPECT_FALSE(base64::decode(bad).has_value()) << bad;
    }
    // White space around and inside is skipped, as common decoders do.
    for (const char* spaced : {"Zm9v\n", "Zm9v\r\n", " Zm\t9v ", "Zm\n9v\n"}) {
        EXPECT_EQ(base64::decode(spaced), "foo") << spaced;
    }
}

TEST(JsonFields, AFieldOfTheWrongTypeKeepsItsDefaultWithOneWarning) {
    // Must exist before the first lookup, as the line counts below include whatever has been
    // logged since.
    LogCapture log;
    // The fields with a "bad" or "huge" name are the seven that must fail. 4294967296 is 2 to the
    // power 32, a whole number too big for a 32-bit int, and 2.5 must not be cut down to 2.
    const auto record = nlohmann::json::parse(R"({"flag": true, "count": 3, "size": 1.5,
        "name": "cat", "ids": [1, 2], "keys": ["a"], "badFlag": 0, "badCount": 2.5,
        "hugeCount": 4294967296, "badSize": null, "badName": 7, "badIds": [1, "2"],
        "badKeys": "a"})");
    const JsonFields fields(record, "figures.json, record 2");
    EXPECT_TRUE(fields.boolean("flag", false));
    EXPECT_EQ(fields.integer("count", 0), 3);
    EXPECT_FLOAT_EQ(fields.number("size", 0), 1.5f);
    EXPECT_FLOAT_EQ(fields.number("count", 0), 3) << "a whole number is a number too";
    EXPECT_EQ(fields.text("name"), "cat");
    EXPECT_EQ(fields.integers("ids"), (std::vector<int>{1, 2}));
    EXPECT_EQ(fields.texts("keys"), std::vector<std::string>{"a"});
    EXPECT_EQ(log.lines().size(), 0u);

    EXPECT_TRUE(fields.boolean("badFlag", true));
    EXPECT_EQ(fields.integer("badCount", -1), -1);
    EXPECT_EQ(fields.integer("hugeCount", -1), -1);
    // A null that is present counts as a wrong type and warns, unlike a field that is absent.
    EXPECT_FLOAT_EQ(fields.number("badSize", 2), 2);
    EXPECT_EQ(fields.text("badName", "dog"), "dog");
    // One wrong element spoils the list: the valid 1 is not returned on its own.
    EXPECT_TRUE(fields.integers("badIds").empty());
    EXPECT_TRUE(fields.texts("badKeys").empty());
    EXPECT_EQ(log.lines().size(), 7u) << "one warning per bad field";
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "figures.json, record 2: \"badFlag\" is not a boolean"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"badSize\" is not a number"));

    EXPECT_EQ(fields.integer("absent", 9), 9);
    // The record is an array and has no named fields at all. That is treated like a missing field:
    // the default comes back and the warning count stays at 7.
    EXPECT_EQ(JsonFields(nlohmann::json::array(), "x").text("name", "none"), "none");
    EXPECT_EQ(log.lines().size(), 7u) << "a missing field is no fault";
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(utf8::isValid("plain"));
    EXPECT_TRUE(utf8::isValid("\xe0\xa4\xb9\xe0\xa4\xbf")); // Devanagari
    EXPECT_TRUE(utf8::isValid("\xf0\x9f\x90\xb1"));         // a four-byte code point
    EXPECT_FALSE(utf8::isValid("\xc0\xaf"));                // overlong
    EXPECT_FALSE(utf8::isValid("\xed\xa0\x80"));            // surrogate
    EXPECT_FALSE(utf8::isValid("\xe0\xa4"));                // cut short
    // The stray byte becomes one U+FFFD and the letters on both sides survive.
    EXPECT_EQ(utf8::decode("a\xffz"), (std::vector<char32_t>{U'a', U'\uFFFD', U'z'}));
}

TEST(SystemLanguage, LocaleCodesMapToTheLanguagesTheGameTellsApart) {
    // Region and encoding suffixes do not matter for French. For Chinese, the script or the region
    // decides between simplified and traditional, and a bare "zh" stays undecided as Chinese.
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

class FilesTest : public testsupport::EngineTest {};

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "first"));
    // The second write meets an existing file, so replacing is tested as well as creating.
    ASSERT_TRUE(files::writeAtomic(path, "second"));
    EXPECT_EQ(files::readAll(path), "second");
    EXPECT_FALSE(files::exists(path + ".tmp"));
    EXPECT_TRUE(files::remove(path));
    EXPECT_FALSE(files::exists(path));
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndLogsAnError) {
    const std::string folder = dataDir() + "/locked";
    ASSERT_TRUE(files::makeDirectories(folder));
    const std::string path = folder + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "kept"));
    // A temporary that cannot be created: a folder is in its place.
    ASSERT_TRUE(files::makeDirectories(path + ".tmp"));
    // The failure comes before the target is touched, which is why the old text can still be read
    // afterwards.
    EXPECT_FALSE(files::writeAtomic(path, "lost"));
    EXPECT_EQ(files::readAll(path), "kept");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Cannot write"));
}

// Writes at most `most` bytes a call: 0 models a disk that takes nothing more.
class TrickleCalls : public files::SystemCalls {
public:
    explicit TrickleCalls(size_t most) : most_(most) {}
    ssize_t write(int fd, const void* data, size_t size) override {
        // A zero return makes no real call and sets no errno. Otherwise the real write gets a
        // smaller size and reports how much it took, as a short write does.
        return most_ ? SystemCalls::write(fd, data, std::min(size, most_)) : 0;
    }

private:
    size_t most_;
};

TEST_F(FilesTest, ShortWritesAreFinishedAndAWriteThatTakesNothingFails) {
    const std::string path = dataDir() + "/file.txt";
    ASSERT_TRUE(files::writeAtomic(path, "kept"));
    {
        // The substitute is declared before its scope, so it outlives the time in which it is
        // installed.
        TrickleCalls trickle(2);
        files::ScopedSystemCalls scope(trickle);
        // The text has 27 bytes, so at least 14 calls are needed, and the last can bring only one
        // byte.
        ASSERT_TRUE(files::writeAtomic(path, "written two bytes at a time"));
    }
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");

    // This one stays installed to the end of the test. Reading still works because only write is
    // overridden.
    TrickleCalls stuck(0);
    files::ScopedSystemCalls scope(stuck);
    EXPECT_FALSE(files::writeAtomic(path, "never")) << "and does not loop for ever";
    EXPECT_EQ(files::readAll(path), "written two bytes at a time");
    EXPECT_FALSE(files::exists(path + ".tmp"));
    // The substitute reports no error code, so a write of 0 bytes must itself be taken as a full
    // disk.
    EXPECT_TRUE(log.contains(LogLevel::Error, "No space left on device"));
}

} // namespace
