/*
 * Runs the start-up component inside a real engine scene and checks the language it settles on,
 * the device settings it applies, when progress is saved and on which frame the main scene takes
 * over. A test puts a system language and sometimes a stored save in place first, then loads the
 * start scene and steps whole frames, because start-up reads both as the scene comes alive. The
 * save and the translation are process-wide singletons, so a second start in one test has to
 * destroy them first. The device classification test at the end needs no engine.
 */
#include "app/Intro.h"
#include "app/TamberUtils.h"
#include "audio/SSoundManager.h"
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "localisation/TrSoundsData.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/core/base64.h"
#include "platform/files/files.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

// Remembers the frame on which the main scene came alive.
class FirstSeen : public platform::ComponentOf<FirstSeen> {
public:
    explicit FirstSeen(long& frame) : frame_(&frame) {}

protected:
    void awake() override { *frame_ = platform::Time::frameCount(); }

private:
    // Points into the fixture, which has to outlive the scene that holds this component.
    long* frame_;
};

class IntroTest : public testsupport::EngineTest {
protected:
    IntroTest() {
        // Shared with the start-up component, so a test can read here the voice language that
        // start-up chose.
        voices = std::make_shared<TrSoundsData>();
        engine.scenes().registerScene(10, "Start", [this](platform::Scene& s) {
            s.root().createChild("Intro").addComponent<Intro>().voices = voices;
        });
        engine.scenes().registerScene(1, "Main", [this](platform::Scene& s) {
            s.root().createChild("Main").addComponent<FirstSeen>(mainFrame);
        });
    }

    // A stored language of 0 means no save file at all, which is the first-run case. Otherwise the
    // file is written before the scene loads, as base64 text around a small JSON object: 12 gives
    // {"langSelected":12}.
    void start(platform::SystemLanguage system, int storedLanguage = 0) {
        backend.headlessDevice().language = system;
        if (storedLanguage != 0) {
            const std::string json = "{\"langSelected\":" + std::to_string(storedLanguage) + "}";
            platform::files::writeAtomic(dataDir() + "/SaveGame.dat",
                                         platform::base64::encode(json));
        }
        engine.scenes().loadScene(10);
    }

    std::shared_ptr<TrSoundsData> voices;
    // Stays -1 until the main scene awakes, so -1 reads as "not switched yet".
    long mainFrame = -1;
};

TEST_F(IntroTest, FirstRunOnAFrenchDeviceSelectsFrenchAndItsVoices) {
    start(platform::SystemLanguage::French);
    frames(1);
    EXPECT_EQ(SGamePackageSave::GetInstance().langSelected, Translation::LNG_FR);
    EXPECT_EQ(voices->useLanguage, "fr");
    EXPECT_NE(SoundManager::SSoundManager::existing(), nullptr);
    EXPECT_EQ(backend.headlessDevice().targetFrameRate, 25);
    EXPECT_EQ(backend.headlessDevice().vSyncCount, 0);
    EXPECT_FALSE(backend.headlessDevice().multiTouch);
    // Picking a language on the first run changes only the save in memory; no file exists after
    // the first frame.
    EXPECT_FALSE(platform::files::exists(dataDir() + "/SaveGame.dat")) << "reaches the file later";
}

TEST_F(IntroTest, TheStartScreensTextsShowTheSavedLanguageFromTheFirstFrame) {
    platform::Text* title = nullptr;
    // The title comes before the start-up component, so it is laid out first.
    engine.scenes().registerScene(11, "Titled", [&](platform::Scene& s) {
        platform::Node& node = s.root().createChild("Title");
        title = &node.addComponent<platform::Text>();
        node.addComponent<TrText>().stringId = "game_title";
        s.root().createChild("Intro").addComponent<Intro>().voices = voices;
    });
    // The device says English while the save says 1, Spanish, so the Spanish title can only have
    // come from the save.
    backend.headlessDevice().language = platform::SystemLanguage::English;
    platform::files::writeAtomic(dataDir() + "/SaveGame.dat",
                                 platform::base64::encode("{\"langSelected\":1}"));
    engine.scenes().loadScene(11);
    frames(1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), Translation::GetInstance().getString("game_title"));
    EXPECT_EQ(title->text(), "Pequeñas formas");
}

TEST_F(IntroTest, ClosingTheWindowOrLeavingTheAppSavesTheProgress) {
    start(platform::SystemLanguage::English);
    frames(1);
    const std::string save = dataDir() + "/SaveGame.dat";
    backend.device().onEnterBackground();
    EXPECT_TRUE(platform::files::exists(save));
    // Without removing the file, the one written on entering the background would satisfy the
    // check for the quit request too.
    platform::files::remove(save);
    backend.device().onQuitRequested();
    EXPECT_TRUE(platform::files::exists(save));
    EXPECT_TRUE(backend.headlessDevice().quitCalled);
}

TEST_F(IntroTest, StoredSpanishOrEnglishVoicesTheBank) {
    start(platform::SystemLanguage::French, Translation::LNG_ES);
    frames(1);
    EXPECT_EQ(voices->useLanguage, "es");
    EXPECT_EQ(Translation::GetInstance().SelectedLanguage, Translation::LNG_ES);

    // Both singletons still hold Spanish from the first start. Destroying them makes the second
    // start read the newly written file.
    SGamePackageSave::DestroyInstance();
    Translation::DestroyInstance();
    start(platform::SystemLanguage::French, Translation::LNG_EN);
    frames(1);
    EXPECT_EQ(voices->useLanguage, "en");
}

TEST_F(IntroTest, StoredHindiTheLastLanguageIsKeptOverTheSystemLanguage) {
    // Hindi has the highest language number, so this catches a range check that stops one short
    // and falls back to the device's French.
    start(platform::SystemLanguage::French, Translation::LNG_HI);
    frames(1);
    EXPECT_EQ(Translation::GetInstance().SelectedLanguage, Translation::LNG_HI);
    EXPECT_EQ(SGamePackageSave::GetInstance().langSelected, Translation::LNG_HI);
    EXPECT_EQ(voices->useLanguage, "hi");
}

TEST_F(IntroTest, MainSceneAppearsOnTheFirstFrameWhoseProgressReadsNinetyPercent) {
    start(platform::SystemLanguage::English);
    // Frames are counted from the load: after two the sentinel is still in place, and the third
    // brings the main scene.
    frames(2);
    EXPECT_EQ(mainFrame, -1) << "frame 1 waits, frame 2 starts the load";
    frames(1);
    EXPECT_EQ(mainFrame, 3) << "progress reads 0.9 on frame 3 and the switch happens then";
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Main");
    frames(2);
    EXPECT_EQ(SoundManager::SSoundManager::existing()->node().parent(),
              &engine.scenes().persistentScene().root())
        << "the sound manager survives the switch";
    EXPECT_FALSE(SSaveLoad::loadFinish) << "the start scene's listener is gone with it";
}

TEST(TypeDevice, ClassifiesByTheBannerSizesThatFit) {
    using Tamber::Utils;
    // The first two calls differ only in the last argument: 1280 by 720 is a tablet with 0 and a
    // smartphone with 320. With 320 kept, the wider 1456 by 180 is a tablet again.
    EXPECT_EQ(Utils::typeOfScreen(1280, 720, 0), Utils::TD_Tablet);
    EXPECT_EQ(Utils::typeOfScreen(1280, 720, 320), Utils::TD_Smartphone);
    EXPECT_EQ(Utils::typeOfScreen(1456, 180, 320), Utils::TD_Tablet);
    EXPECT_EQ(Utils::typeOfScreen(600, 90, 320), Utils::TD_Tablet) << "neither fits";
}

} // namespace
