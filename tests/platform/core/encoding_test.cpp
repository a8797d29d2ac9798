/*
 * Checks the Base64 and UTF-8 helpers against tables of input and expected output, including
 * damaged input that must be refused, replaced or escaped.
 */
#include "platform/core/base64.h"
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Base64, RoundTripsWithPaddingAndRejectsDamage) {
    // The plain texts cover each padding length: "f" is 0x66, whose bits split into 25 and 32,
    // giving Z and g, and two signs fill the group of four.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe", "//4="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64::encode(plain), encoded);
        EXPECT_EQ(base64::decode(encoded), plain);
    }
    // In order: a group too short, data after the padding, a foreign character, padding in front,
    // and a fifth character outside the standard alphabet.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z!==", "=Zm9", "Zm9v-"}) {
        EXPECT_FALSE(base64::decode(bad).has_value()) << bad;
    }
    // White space around and inside is skipped, as common decoders do.
    for (const char* spaced : {"Zm9v\n", "Zm9v\r\n", " Zm\t9v ", "Zm\n9v\n"}) {
        EXPECT_EQ(base64::decode(spaced), "foo") << spaced;
    }
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(utf8::isValid("plain"));
    EXPECT_TRUE(utf8::isValid("\xe0\xa4\xb9\xe0\xa4\xbf")); // Devanagari
    EXPECT_TRUE(utf8::isValid("\xf0\x9f\x90\xb1"));         // a four-byte code point
    EXPECT_FALSE(utf8::isValid("\xc0\xaf"));                // overlong
    EXPECT_FALSE(utf8::isValid("\xed\xa0\x80"));            // surrogate
    EXPECT_FALSE(utf8::isValid("\xe0\xa4"));                // cut short
    // One malformed byte becomes one U+FFFD, and decoding goes on with the next character.
    EXPECT_EQ(utf8::decode("a\xffz"), (std::vector<char32_t>{U'a', U'\uFFFD', U'z'}));
}

TEST(Utf8, PrintableEscapesControlCharactersAndMalformedBytesOnly) {
    // Some literals are split after \x9b because a hex escape takes in all the hex digits that
    // follow, so the 1 would become part of it. Backslashes in the text are not doubled.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, quotes ' \" and \\", "plain text, quotes ' \" and \\"},
        {"Chat \xe0\xa4\xb9\xe0\xa4\xbf \xe3\x81\xbe\xe3\x82\x8b",
         "Chat \xe0\xa4\xb9\xe0\xa4\xbf \xe3\x81\xbe\xe3\x82\x8b"},
        {"\x1b[2J\a\t\r\n", "\\x1b[2J\\x07\\x09\\x0d\\x0a"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "1m",
         "\\xc2\\x9b"
         "1m"}, // a C1 control written in UTF-8
        {"\x9b"
         "1m\xff\xc0\xaf\xe0\xa4",
         "\\x9b"
         "1m\\xff\\xc0\\xaf\\xe0\\xa4"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(utf8::printable(text), shown);
    }
}

} // namespace
