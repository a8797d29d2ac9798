/*
 * Feeds broken or incomplete JSON to the loaders of sounds, voices and their players, then checks
 * what survives and what is logged. Some tests hand parsed JSON straight to a bank's fromJson;
 * others write files into the test's data directory, point the asset root there and let
 * buildSounds read them together. The asset root and the Translation object are shared by the
 * whole process, so the fixture resets them around a test. The captured log is the other half of
 * the checks: a fault is to be named at the right moment, and its good neighbours are to keep
 * their values.
 */
#include "audio/SoundsData.h"
#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "localisation/TrSoundsData.h"
#include "localisation/Translation.h"
#include "localisation/UITrSound.h"
#include "platform/assets/assets.h"
#include "platform/files/files.h"
#include "scenes/SoundsBuilder.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using platform::LogLevel;

// Content files with a field of the wrong type: each loader keeps that field's default, names
// the file and the field in one warning, and reads the rest.
class ContentLoadingTest : public testsupport::EngineTest {
protected:
    // Drops a Translation object left by an earlier test, so that a language chosen there cannot
    // decide which voices are looked up here.
    ContentLoadingTest() { Translation::DestroyInstance(); }
    // Assets outlives the test, so the root goes back to the value saved in previousRoot. The
    // cache is emptied as well, or a later test could be given content read from this test's
    // directory.
    ~ContentLoadingTest() override {
        platform::Assets::instance().setRoot(previousRoot);
        platform::Assets::instance().clearCache();
        Translation::DestroyInstance();
    }

    // Writes a file below the data directory under the name the loaders use for it. The parent
    // directories are made first, because a name such as "audio/voices/es_damaged.ogg" lies two
    // levels deep.
    void writeAsset(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(
            std::filesystem::path(dataDir() + "/" + name).parent_path());
        platform::files::writeAtomic(dataDir() + "/" + name, text);
    }

    // Member initialisers run before the constructor body and the test body, so this holds the
    // root from before a test calls setRoot.
    const std::string previousRoot = platform::Assets::instance().root();
};

TEST_F(ContentLoadingTest, EffectAndVoiceBanksKeepGoingPastAFieldOfTheWrongType) {
    const auto effects = SoundsData::fromJson(
        json::parse(R"({"sounds": [{"name": 3}, {"name": "clack"}]})"), "banks/effects.json");
    ASSERT_TRUE(effects);
    // The record with the bad name still takes up its position. Players refer to sounds by index,
    // so dropping it would move "clack" from 1 to 0.
    ASSERT_EQ(effects->sounds.size(), 2u);
    EXPECT_EQ(effects->sounds[0].name, "");
    EXPECT_EQ(effects->sounds[1].name, "clack");
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "banks/effects.json, sound 0: \"name\" is not a text"));

    const auto voices =
        TrSoundsData::fromJson(json::parse(R"({"useLanguage": null, "voicesCollection": [
            {"languageId": "es", "narrations": [{"stringId": 4}, {"stringId": "one"}]}]})"),
                               "banks/voices.json");
    ASSERT_TRUE(voices);
    EXPECT_EQ(voices->useLanguage, "") << "the voices follow the selected language";
    ASSERT_EQ(voices->voicesCollection.size(), 1u);
    // The narration whose stringId is a number is kept too, so "one" is still the second of the
    // two.
    ASSERT_EQ(voices->voicesCollection[0].narrations.size(), 2u);
    EXPECT_EQ(voices->voicesCollection[0].narrations[1].stringId, "one");
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "banks/voices.json: \"useLanguage\" is not a text"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "banks/voices.json, language 0, narration 0"));
}

// Every language of the table is voiced: a bank with no record for one says so once, as it is
// read, and stays silent there without another word (the narration's pause stands in).
TEST_F(ContentLoadingTest, AVoiceBankWithNoRecordForAVoicedLanguageIsNamedOnceAsItIsRead) {
    // The bank is set to French and the loop below gives a record to the other languages of the
    // table, which leaves French as the one gap.
    json bank = {{"useLanguage", "fr"}, {"voicesCollection", json::array()}};
    for (std::int32_t language = Translation::LNG_ES; language < Translation::LNG_SIZE;
         ++language) {
        if (language != Translation::LNG_FR) {
            bank["voicesCollection"].push_back(
                {{"languageId", Translation::languageCode(language)},
                 {"narrations", json::array({{{"stringId", "one"}}})}});
        }
    }
    // A record for a code outside the table must neither fill the gap nor add a second warning.
    bank["voicesCollection"].push_back({{"languageId", "xx"}, {"narrations", json::array()}});
    const auto voices = TrSoundsData::fromJson(bank, "banks/voices.json");
    ASSERT_TRUE(voices);
    EXPECT_EQ(log.count("has no record"), 1) << "only French, whatever else the bank holds";
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Voice bank \"banks/voices.json\" has no record "
                                                "for \"fr\"; its voices there are silent pauses"));
    // Empties the log after loading, so the check below sees only what the two lookups write.
    log.clear();
    // The first id is known in the other languages and the second in none; both lookups must be
    // equally silent.
    EXPECT_FALSE(voices->getAudioClip("one"));
    EXPECT_FALSE(voices->getAudioClip("two"));
    EXPECT_TRUE(log.lines().empty()) << "named at load, not at each voice";
}

// A page receives the other languages' voices after the game has started: a voice whose file is
// not there yet is a quiet silence, and is heard once its file has arrived; a file that is there
// but unreadable is warned of.
TEST_F(ContentLoadingTest, AVoiceThatArrivesAfterTheBankIsReadIsFoundWhenAskedFor) {
    // The root has to be set before fromJson, which already looks for the voice files and reports
    // on them.
    platform::Assets::instance().setRoot(dataDir());
    // The file exists but its bytes are no audio. That separates the unreadable case from the
    // missing one, es_one.wav, which is written only further down.
    writeAsset("audio/voices/es_damaged.ogg", "not a sound");
    const auto voices = TrSoundsData::fromJson(json::parse(R"({"useLanguage": "es",
        "voicesCollection": [{"languageId": "es", "narrations": [
            {"stringId": "one", "voice": "audio/voices/es_one.wav"},
            {"stringId": "damaged", "voice": "audio/voices/es_damaged.ogg"}]}]})"));
    ASSERT_TRUE(voices);
    EXPECT_FALSE(voices->getAudioClip("one"));
    EXPECT_EQ(log.count("es_one"), 0) << "a voice still on its way is no fault";
    EXPECT_TRUE(log.contains(LogLevel::Info, "voices are not there yet"))
        << "but an install without them says so";
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "\"audio/voices/es_damaged.ogg\" is not an Ogg Vorbis or WAV file"));

    // Plays the part of the late download: the bank was read before this file existed, and it is
    // not read again.
    testsupport::writeWav(dataDir() + "/audio/voices", "es_one", 0.5f);
    const auto arrived = voices->getAudioClip("one");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->name, "es_one");
    // The same clip object must come back, which shows that the second lookup did not load the
    // file anew.
    EXPECT_EQ(voices->getAudioClip("one"), arrived) << "found once, kept";
    EXPECT_FALSE(voices->getAudioClip("damaged"));
    // Asked for twice on purpose: together with the load that makes three chances to warn, and the
    // count below allows one.
    EXPECT_FALSE(voices->getAudioClip("damaged"));
    EXPECT_EQ(log.count("es_damaged"), 1) << "an unreadable voice is named once";
}

TEST_F(ContentLoadingTest, PlayerRecordsKeepGoingPastAFieldOfTheWrongType) {
    // Two of the three fields are wrong. "Volumen" comes last, so reading 0.5 shows that the
    // loader went on after both faults.
    writeAsset("banks/effect_players.json", R"({"players": {
        "puzzleFx": {"soundIndex": [4, "5"], "PlayOnLoop": "yes", "Volumen": 0.5}}})");
    writeAsset("banks/voice_players.json",
               R"({"players": {"shapeFx": {"soundId": ["triangle", 2], "Volumen": null}}})");
    platform::Assets::instance().setRoot(dataDir());
    // No figure catalogue is needed here, so none is passed; the two players under test take their
    // settings from the files just written.
    buildSounds(root(), nullptr);
    ASSERT_TRUE(Sounds::instance());
    const UISound& puzzle = *Sounds::instance()->puzzleFx;
    // One element of the wrong type costs the whole list: the valid 4 is not kept beside the text
    // "5".
    EXPECT_TRUE(puzzle.soundIndex.empty());
    EXPECT_FALSE(puzzle.PlayOnLoop);
    EXPECT_FLOAT_EQ(puzzle.Volumen, 0.5f);
    const UITrSound& shapes = *Sounds::instance()->shapeFx;
    EXPECT_TRUE(shapes.soundId.empty());
    // A null counts as a wrong type as well, so the volume stays at its default of 1.
    EXPECT_FLOAT_EQ(shapes.Volumen, 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "banks/effect_players.json, player puzzleFx: "
                                                "\"PlayOnLoop\" is not a boolean"));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "banks/voice_players.json, player shapeFx: \"soundId\""));
}

// What would play nothing without a word is named once each, as the content is read: an effect
// that is no record, a player's index outside its bank, a volume out of 0 to 1, a voice language
// that is no record.
TEST_F(ContentLoadingTest, SilentEffectsAndVoicesAreNamedOnceEachAsTheyAreRead) {
    // The text "pop" is no record but keeps position 1, so the bank has three sounds and "clack"
    // is sound 2.
    writeAsset("banks/effects.json",
               R"({"sounds": [{"name": "click"}, "pop", {"name": "clack"}]})");
    // With three sounds the valid indices are 0 to 2. Of the four listed only 2 is valid; 3 is the
    // nearest miss above and -1 the nearest below.
    writeAsset("banks/effect_players.json", R"({"players": {
        "puzzleFx": {"soundIndex": [2, 1000000, -1, 3], "Volumen": 1e308}}})");
    // The number 7 takes up position 0, which is why the warnings below speak of the Spanish
    // record as language 1.
    writeAsset("banks/voices.json", R"({"voicesCollection": [7, {"languageId": "es",
        "narrations": [null, {"stringId": "one"}]}]})");
    platform::Assets::instance().setRoot(dataDir());
    buildSounds(root(), nullptr);
    ASSERT_TRUE(Sounds::instance());
    const UISound& puzzle = *Sounds::instance()->puzzleFx;
    EXPECT_EQ(puzzle.soundIndex, (std::vector<int>{2, 1000000, -1, 3}))
        << "the positions of the list stay the player's own";
    // A volume outside 0 to 1 is replaced by the default and not clamped or passed on; 1e308 would
    // not even fit a float.
    EXPECT_FLOAT_EQ(puzzle.Volumen, 1);
    const char* named[] = {
        "banks/effects.json, sound 1 is not a record",
        "banks/effect_players.json, player puzzleFx, \"soundIndex\": 1000000 is no sound of the 3",
        "banks/effect_players.json, player puzzleFx, \"soundIndex\": -1 is no sound",
        "banks/effect_players.json, player puzzleFx, \"soundIndex\": 3 is no sound",
        "banks/effect_players.json, player puzzleFx: \"Volumen\" is 1e+308",
        "banks/voices.json, language 0 is not a record",
        "banks/voices.json, language 1, a narration is not a record",
    };
    // A count of exactly one catches both a fault that goes unnamed and one that is reported again
    // by a second reader of the same content.
    for (const char* line : named) {
        EXPECT_EQ(log.count(line), 1) << line;
    }
}

} // namespace
