/*
 * Gives a test that needs a display a second run of the same binary, filtered to that one test,
 * and copies the result back.
 */
#include "support/xvfb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace testsupport {

void rerunUnderXvfb(const std::string& folder) {
    // GTEST_SKIP returns only from this function, so the calling test goes on unless it returns
    // itself.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no display, and xvfb-run (Debian package xvfb) is not installed";
    }
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    const std::string output = folder + "/" + name + ".xvfb.txt";
    // The GL driver keeps memory past its unloading, out of the leak checker's sight.
    const std::string command =
        "SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 "
        "640x480x24' '" +
        std::filesystem::read_symlink("/proc/self/exe").string() + "' --gtest_filter=" + name +
        " > '" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked before the status, because a run whose only test was skipped exits with 0 and would
    // otherwise count as passed.
    if (log.find("[  SKIPPED ]") != std::string::npos) {
        GTEST_SKIP() << log;
    }
    EXPECT_EQ(status, 0) << log;
}

} // namespace testsupport
