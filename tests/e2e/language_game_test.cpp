/*
 * Plays one scripted game that picks Spanish and then French, and counts in its trace which
 * languages' voice clips were started.
 */
#include "support/game_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using e2e::GameRun;

namespace {

int linesWith(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

TEST(LanguageGame, AChosenFlagIsSaidInItsLanguageWhenThatOneIsVoiced) {
    const GameRun run("wait 1\ntap LanguageButton\nwait 0.5\ntap EsBtn\nwait 2\n"
                      "tap LanguageButton\nwait 0.5\ntap FrBtn\nwait 2\n",
                      {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    // The leading space ties the language code to the start of a clip's name. A count of one over
    // the whole run also shows that choosing French did not repeat the Spanish clip.
    EXPECT_EQ(linesWith(trace, " es_language_chosen"), 1) << "Spanish says it was chosen";
    EXPECT_EQ(linesWith(trace, " fr_"), 0) << "French has no voices";
    EXPECT_EQ(linesWith(trace, " en_language_chosen"), 0);
}

} // namespace
