/*
 * Checks which language's recording is chosen for a narration key and how a voice starts, repeats
 * and stops. The fixture fills one shared bank with Spanish and English clips under the same three
 * keys and gives it to a player component. Tests set the language on the bank, start a voice from
 * the player or from an animator state, then look at the effect channels or at the headless
 * backend's list of started sounds.
 */
#include "audio/SSoundManager.h"
#include "localisation/TrSoundStateMachine.h"
#include "localisation/UITrSound.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "support/clips.h"
#include "translation_fixture.h"

namespace {

class VoiceTest : public TranslationTest {
protected:
    VoiceTest() {
        bank = std::make_shared<TrSoundsData>();
        TrSoundsData::Narration es{"es", {}};
        TrSoundsData::Narration en{"en", {}};
        for (const char* key : {"one", "two", "three"}) {
            // The clips last 0.5 s in Spanish and 0.8 s in English, so a clip length also tells
            // which language was picked.
            es.narrations.push_back(
                {key, testsupport::makeClip(dataDir(), std::string("es_") + key, 0.5f)});
            en.narrations.push_back(
                {key, testsupport::makeClip(dataDir(), std::string("en_") + key, 0.8f)});
        }
        // The braces copy both records, so they must be filled before this point.
        bank->voicesCollection = {es, en};
        player.soundData = bank;
        player.soundId = {"one", "two", "three"};
    }

    // Gives "-" for a silent channel and reads the clip's name only while something plays.
    std::string playing(int channel) {
        const auto& fx = SoundManager::SSoundManager::GetInstance().effectChannel(channel);
        return fx.isPlaying() ? fx.clip->name : "-";
    }

    std::shared_ptr<TrSoundsData> bank;
    UITrSound& player = root().createChild("voice").addComponent<UITrSound>();
};

TEST_F(VoiceTest, BankFollowsTheCurrentLanguageUntilToldOtherwise) {
    tr().SetSelectedLanguage(Translation::LNG_EN);
    EXPECT_EQ(bank->getAudioClip("one")->name, "en_one");
    tr().SetSelectedLanguage(Translation::LNG_FR); // no "fr" record in the table: "en"
    EXPECT_EQ(bank->getAudioClip("one")->name, "en_one");
    bank->useLanguage = "es";
    EXPECT_EQ(bank->getAudioClip("two")->name, "es_two");
    EXPECT_EQ(bank->getAudioClip("Two"), nullptr) << "keys are case-sensitive";
    bank->useLanguage = TrSoundsData::no_language;
    EXPECT_EQ(bank->getAudioClip("one"), nullptr) << "silenced though every language has it";
    bank->useLanguage = "ja";
    EXPECT_EQ(bank->getAudioClip("one"), nullptr);
}

TEST_F(VoiceTest, PlaySetsTheClipLengthEvenWhenNoChannelIsFree) {
    bank->useLanguage = "es";
    auto& manager = SoundManager::SSoundManager::GetInstance();
    auto busy = testsupport::makeClip(dataDir(), "busy", 5);
    // Loops: a voice takes over from a short effect, never from a loop.
    for (int i = 0; i < 3; ++i) {
        manager.playSoundFX(busy, true, 1);
    }
    // Index 2 is the last of the three ids; the 3 used below is one past the end.
    player.Play(2);
    EXPECT_FLOAT_EQ(player.AudioClipLength, 0.5f);
    EXPECT_EQ(backend.headlessAudio().started().back().clip, "busy") << "nothing heard";
    player.Play(3);
    EXPECT_FLOAT_EQ(player.AudioClipLength, 0.5f) << "out of range changes nothing";
}

TEST_F(VoiceTest, StopCutsTheVoiceThisPlayerStartedAndZeroesItsLength) {
    bank->useLanguage = "en";
    player.Play(0);
    EXPECT_EQ(playing(0), "en_one");
    player.Stop();
    EXPECT_EQ(playing(0), "-");
    EXPECT_FLOAT_EQ(player.AudioClipLength, 0.0f);
}

TEST_F(VoiceTest, RestartTwiceLeavesOneSchedule) {
    bank->useLanguage = "en";
    player.Repeat = 1;
    player.Restart();
    player.Restart();
    // The extra 0.1 s lets the repeat due at 2 s start; a second schedule left running would push
    // the count past three.
    seconds(2.1);
    EXPECT_EQ(backend.headlessAudio().started().size(), 3u) << "at 0, 1 and 2 s, not doubled";
}

TEST_F(VoiceTest, VoiceStateStopsAtExitByDefault) {
    bank->useLanguage = "es";
    auto& animator = root().createChild("anim").addComponent<platform::Animator>();
    auto hook = std::make_unique<TrSoundStateMachine>();
    hook->soundData = bank;
    // The hook is set up before it is moved into the state, because the pointer is empty
    // afterwards.
    hook->sound = {"three"};
    animator.addState("talk", 2).behaviours.push_back(std::move(hook));
    animator.addState("quiet", 1);
    animator.play("talk");
    EXPECT_EQ(playing(0), "es_three");
    // No time is run between the two states, so the half-second clip is cut by the exit and has
    // not simply ended.
    animator.play("quiet");
    EXPECT_EQ(playing(0), "-");
}

} // namespace
