/*
 * Checks how play time is dated, counted, limited and charted. Days are text such as "2027-01-04",
 * converted to and from day numbers for arithmetic, and they key the map of seconds played in the
 * settings. The play clock adds to today's entry, the rest rule compares that entry with the
 * limit, and the chart turns the last fourteen entries into minutes.
 */
#include "parents/LocalDay.h"
#include "parents/ParentsSettings.h"
#include "parents/ParentsStore.h"
#include "parents/PlayClock.h"
#include "parents/corner/ChildKnowsPage.h"
#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalDay, DaysCountAcrossMonthsAndYears) {
    EXPECT_EQ(local_day::ofTicks(0), "0001-01-01");
    // 2027-01-04 12:00, in the clock's 100 ns ticks since 0001-01-01.
    const std::int64_t noon = (739'984LL * 24 + 12) * 36'000'000'000LL;
    EXPECT_EQ(local_day::ofTicks(noon), "2027-01-04");
    const auto day = local_day::number("2027-01-01");
    ASSERT_TRUE(day);
    EXPECT_EQ(local_day::fromNumber(*day - 1), "2026-12-31");
    EXPECT_EQ(local_day::fromNumber(*local_day::number("2028-02-28") + 1), "2028-02-29");
    // "+027-01-04" and "2027-1-004" are ten characters long like a proper date, so checking the
    // length alone would let them through.
    for (const char* bad :
         {"", "2027-1-4", "2027-13-01", "2027-01-04x", "+027-01-04", "2027-1-004", "today"}) {
        EXPECT_FALSE(local_day::number(bad)) << bad;
    }
}

TEST(PlayClock, RestIsDueOnlyOnceTodaysLimitIsReachedAndNotLifted) {
    const std::string today = "2027-01-04";
    // The limit is in minutes and the play in seconds, so 10 is reached at exactly 600.
    const struct {
        int limit;
        std::map<std::string, double> played;
        std::string lifted;
        bool due;
    } cases[] = {
        {0, {{today, 5000}}, "", false}, // no limit
        {10, {{today, 599}}, "", false}, // a second short
        {10, {{today, 600}}, "", true},  // reached
        {30, {{today, 1799}}, "", false},
        {10, {{today, 900}}, today, false},       // a grown-up let the child play on today
        {10, {{today, 900}}, "2027-01-03", true}, // that was yesterday
        {10, {{"2027-01-03", 5000}}, "", false},  // yesterday's play: the day has turned
    };
    for (const auto& c : cases) {
        ParentsSettings s;
        s.playTimeLimit = c.limit;
        s.playSeconds = c.played;
        s.restLiftedOn = c.lifted;
        EXPECT_EQ(PlayClock::restDue(s, today), c.due)
            << c.limit << " min, lifted on '" << c.lifted << "'";
    }
}

class PlayClockTest : public testsupport::EngineTest {};

TEST_F(PlayClockTest, CountsTheGameClockIntoTodayButNotWhileAGrownUpsPopupIsShown) {
    platform::Node& popup = root().createChild("Options");
    popup.setActive(false);
    root().createChild("Clock").addComponent<PlayClock>().notPlayingWhileShown = {&popup};
    seconds(10);
    EXPECT_NEAR(PlayClock::playedToday(), 10, 0.05);
    popup.setActive(true);
    seconds(5);
    EXPECT_NEAR(PlayClock::playedToday(), 10, 0.05) << "a grown-up's time is not play";
    popup.setActive(false);
    // A full saving interval passes here, so at least one save must fall within it.
    seconds(PlayClock::kSaveEverySeconds);
    EXPECT_NEAR(PlayClock::playedToday(), 10 + PlayClock::kSaveEverySeconds, 0.05);
    // Forgets what is held in memory, so the next reading comes from the file and may lack only
    // the time since the last save.
    platform::resetProcessState();
    EXPECT_GE(PlayClock::playedToday(), PlayClock::kSaveEverySeconds - 0.05)
        << "written as it goes, so a crash loses little";
}

TEST(ChildKnowsPage, TheChartShowsTheLastTwoWeeksOldestFirst) {
    ParentsSettings s;
    s.playSeconds = {
        {"2026-12-21", 6000}, {"2026-12-22", 120}, {"2027-01-03", 90}, {"2027-01-04", 30}};
    // Index 0 is 22 December, 12 is 3 January and 13 is today. Seconds become minutes, so 90 gives
    // 1.5; the 6000 of 21 December fall outside, and a day without an entry is 0.
    const auto minutes = ChildKnowsPage::minutesByDay(s, "2027-01-04");
    EXPECT_DOUBLE_EQ(minutes.front(), 2) << "22 December is the first of the fourteen days";
    EXPECT_DOUBLE_EQ(minutes[12], 1.5);
    EXPECT_DOUBLE_EQ(minutes.back(), 0.5) << "today is the last";
    EXPECT_DOUBLE_EQ(minutes[5], 0);
}

} // namespace
