/*
 * Checks which strings isWebAddress accepts, and that the device's openURL applies such a test
 * before anything reaches the headless opener. A refused address must leave no entry in openedURLs
 * and a warning in the log.
 */
#include "platform/device/web_address.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(WebAddress, OnlyTheCharactersOfAnAddressPass) {
    // These cover both schemes, a percent escape, the reserved punctuation, and an IPv6 host with
    // a port.
    for (const char* good :
         {"https://example.test", "http://example.test/apps",
          "https://example.test/store/apps/developer?id=Little%20Shapes",
          "https://example.test/a-b_c.d~e/!$&'()*+,;=:@/?#frag", "https://[2001:db8::1]:8080/"}) {
        EXPECT_TRUE(isWebAddress(good)) << good;
    }
    // The first group has no host or another scheme, the middle one holds characters that must be
    // written as escapes, and the last three have a percent sign without two hex digits after it.
    const char* bad[] = {
        "",
        "https://",
        "https:///path",
        "https://?id=1",
        "ftp://example.test",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "example.test",
        "https://example.test/a b",
        "https://example.test/\"quoted\"",
        "https://example.test/`id`",
        "https://example.test/<tag>",
        "https://example.test/a|b",
        "https://example.test/a\\b",
        "https://example.test/{x}^",
        "https://example.test/\n",
        "https://example.test/\x1b[2J",
        "https://example.test/caf\xc3\xa9",
        "https://example.test/100%",
        "https://example.test/%4",
        "https://example.test/%zz",
    };
    for (const char* address : bad) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

class DeviceURLTest : public testsupport::EngineTest {};

TEST_F(DeviceURLTest, AnythingButAWebAddressNeverReachesTheOpener) {
    HeadlessDevice& device = backend.headlessDevice();
    EXPECT_FALSE(device.openURL("https://example.test/x\";rm -rf ~;\x1b[2J"));
    EXPECT_TRUE(device.openedURLs.empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is not a web address"));
    EXPECT_FALSE(log.contains(LogLevel::Warning, "\x1b")) << "the log shows it escaped";
    EXPECT_TRUE(device.openURL("https://example.test/apps"));
    // Comparing the whole list also shows that the refused address was not added later.
    EXPECT_EQ(device.openedURLs, std::vector<std::string>{"https://example.test/apps"});
}

} // namespace
