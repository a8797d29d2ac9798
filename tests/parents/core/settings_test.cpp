/*
 * Checks how the grown-ups' settings are turned into JSON and back, and how the store keeps them
 * in a file. Reading is forgiving key by key: a damaged value falls back to its default and is
 * named, while text that is no JSON object is refused as a whole. The store reads the file on
 * first use, hands out a reference to edit, and writes and notifies when changed() is called.
 * Resetting the process state plays the part of a restart.
 */
#include "parents/ParentsSettings.h"
#include "parents/ParentsStore.h"
#include "platform/core/process_state.h"
#include "platform/files/files.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;

ParentsSettings someSettings() {
    ParentsSettings s;
    s.musicLevel = 25;
    s.voiceLevel = 0;
    s.effectsLevel = 80;
    s.narration = false;
    s.leftHanded = true;
    s.playTimeLimit = 20;
    s.placed = {1, 2, 3, 4, 5, 6, 7};
    s.traced = {0, 1, 0, 1, 0, 1, 0};
    s.playSeconds = {{"2027-01-03", 61.5}, {"2027-01-04", 600}};
    s.restLiftedOn = "2027-01-03";
    return s;
}

// Compares what the two would be written as, which covers the fields that toJson writes.
void expectSame(const ParentsSettings& a, const ParentsSettings& b) {
    EXPECT_EQ(parents_json::toJson(a), parents_json::toJson(b));
}

TEST(ParentsSettings, WhatIsWrittenReadsBackTheSame) {
    std::string faults;
    const auto read = parents_json::fromJson(parents_json::toJson(someSettings()), faults);
    ASSERT_TRUE(read);
    expectSame(*read, someSettings());
    EXPECT_EQ(faults, "");
}

// Each damaged key keeps its default and is named; the others are read.
TEST(ParentsSettings, ADamagedKeyKeepsItsDefaultAndTheRestIsRead) {
    // Besides wrong types and plain range errors, 15 minutes is refused though 20 reads back in
    // the test above, a list of three is too short for the seven shapes, and "2027-02-30" has the
    // form of a date but is no real day.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {R"({"musicLevel": 101, "leftHanded": true})", "musicLevel"},
        {R"({"voiceLevel": -1, "leftHanded": true})", "voiceLevel"},
        {R"({"effectsLevel": "loud", "leftHanded": true})", "effectsLevel"},
        {R"({"playTimeLimit": 15, "leftHanded": true})", "playTimeLimit"},
        {R"({"narration": 1, "leftHanded": true})", "narration"},
        {R"({"placed": [1, 2, 3], "leftHanded": true})", "placed"},
        {R"({"traced": [1, 2, 3, 4, 5, 6, -7], "leftHanded": true})", "traced"},
        {R"({"playSeconds": {"yesterday": 5}, "leftHanded": true})", "playSeconds"},
        {R"({"playSeconds": {"2027-02-30": 5}, "leftHanded": true})", "playSeconds"},
    };
    for (const auto& c : cases) {
        std::string faults;
        const auto read = parents_json::fromJson(c.json, faults);
        ASSERT_TRUE(read) << c.json;
        EXPECT_EQ(faults, c.fault) << c.json;
        // leftHanded stands after the damaged key in each text, so this shows that reading went on
        // past the fault.
        EXPECT_TRUE(read->leftHanded) << c.json;
        ParentsSettings expected;
        expected.leftHanded = true;
        expectSame(*read, expected);
    }
}

TEST(ParentsSettings, TextThatIsNoJsonObjectIsNotRead) {
    // "[1, 2]" is valid JSON but no object, so it is refused just like the empty, cut-off and
    // unreadable texts.
    for (const char* text : {"", "[1, 2]", "{\"musicLevel\": ", "\x01\x02"}) {
        std::string faults;
        EXPECT_FALSE(parents_json::fromJson(text, faults)) << text;
    }
}

TEST(ParentsSettings, OnlyTheLastTwoWeeksOfPlayAreKept) {
    ParentsSettings s;
    s.playSeconds = {{"2026-12-21", 1}, {"2026-12-22", 2}, {"2027-01-04", 3}, {"2027-01-05", 4}};
    s.keepRecentDays("2027-01-04");
    EXPECT_EQ(s.playSeconds, (std::map<std::string, double>{{"2026-12-22", 2}, {"2027-01-04", 3}}))
        << "14 days up to today: 22 December is the first; a day past today is a wrong clock's";
}

class ParentsStoreTest : public testsupport::EngineTest {
protected:
    std::string file() const { return dataDir() + ParentsStore::kFileName; }
    int warnings() const {
        int n = 0;
        for (const auto& line : log.lines()) {
            // The comparison counts as 1 or 0, so this adds one for each warning line.
            n += line.level == platform::LogLevel::Warning;
        }
        return n;
    }
};

TEST_F(ParentsStoreTest, AMissingFileStartsFromTheDefaultsWithoutAWarning) {
    // The first call to settings() is what looks for the file.
    expectSame(ParentsStore::settings(), ParentsSettings{});
    EXPECT_EQ(warnings(), 0);
    EXPECT_FALSE(platform::files::exists(file())) << "nothing is written before a change";
}

TEST_F(ParentsStoreTest, ADamagedFileStartsFromTheDefaultsWithOneWarningAndIsKeptAside) {
    // Has to come before the first call to settings(), since the file is read only once in a
    // process.
    ASSERT_TRUE(platform::files::writeAtomic(file(), "{\"musicLevel\": 3"));
    expectSame(ParentsStore::settings(), ParentsSettings{});
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "Parents.json is damaged"));
    // The damaged text is kept byte for byte under another name, because the next change writes
    // the settings file anew.
    EXPECT_EQ(platform::files::readAll(file() + ".bad"), "{\"musicLevel\": 3");
    ParentsStore::settings().leftHanded = true;
    ParentsStore::changed();
    EXPECT_EQ(warnings(), 1) << "read once a process";
}

TEST_F(ParentsStoreTest, AChangeIsWrittenAtOnceAndReadByTheNextProcess) {
    int heard = 0;
    ParentsStore::onChanged().addListener([&] { ++heard; });
    // Assigning through the reference tells nobody; the listener runs, and the file is written,
    // only with the changed() below.
    ParentsStore::settings() = someSettings();
    ParentsStore::changed();
    EXPECT_EQ(heard, 1);
    // Drops the settings in memory, so the comparison below is against what was read from the
    // file.
    platform::resetProcessState();
    expectSame(ParentsStore::settings(), someSettings());
    // Pins the written form too, with a space after the colon.
    EXPECT_THAT(*platform::files::readAll(file()), HasSubstr("\"leftHanded\": true"));
}

} // namespace
