/*
 * Checks what the grown-ups' settings do to the rest of the game, and the controls tied to them.
 * Sound levels are turned into channel volumes, the left-handed layout mirrors a screen when the
 * settings store announces a change, the counter adds to per-shape totals in that store, and the
 * slider turns finger positions into levels. Settings edited through the store take effect on the
 * layout once changed() is called.
 */
#include "audio/SSoundManager.h"
#include "parents/LearningCounter.h"
#include "parents/LeftHandedLayout.h"
#include "parents/ParentsStore.h"
#include "parents/SoundLevels.h"
#include "parents/corner/LevelSlider.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace {

using SoundManager::SSoundManager;

class SoundLevelsTest : public testsupport::EngineTest {
protected:
    platform::AudioClipRef clip = testsupport::makeClip(dataDir(), "clip", 2);
    SSoundManager& manager = SSoundManager::GetInstance();
};

TEST_F(SoundLevelsTest, EachKindPlaysAtItsOwnLevel) {
    ParentsSettings s;
    s.musicLevel = 50;
    s.voiceLevel = 25;
    s.effectsLevel = 80;
    parents::applySoundLevels(s);
    manager.playSoundFX(clip, false, 0.5f);
    manager.playVoice(clip, false, 1);
    EXPECT_FLOAT_EQ(manager.effectChannel(0).volume(), 0.4f) << "80 % of the effect's own 0.5";
    // A voice shares the effect channels but takes its own level: 1 times 25 % is 0.25, whatever
    // the effects level is.
    EXPECT_FLOAT_EQ(manager.effectChannel(1).volume(), 0.25f);
    manager.playMusic(clip, true);
    frames(30);
    EXPECT_LT(manager.musicChannel().volume(), 0.5f) << "ducked under the voice";
    // The 2 s voice is over within these 3 s, so the music has time to come back to its full 50 %.
    seconds(3);
    EXPECT_FLOAT_EQ(manager.musicChannel().volume(), 0.5f);
    s.musicLevel = 10;
    // Nothing is played again here: the new level has to reach music that is already running.
    parents::applySoundLevels(s);
    EXPECT_FLOAT_EQ(manager.musicChannel().volume(), 0.1f) << "the music follows at once";
}

TEST_F(SoundLevelsTest, WithNarrationOffVoicesAreSilentButEffectsPlay) {
    ParentsSettings s;
    s.narration = false;
    parents::applySoundLevels(s);
    // The voice is asked for first, so finding the effect on channel 0 shows that a silenced voice
    // takes up no channel.
    manager.playVoice(clip, false, 1);
    manager.playSoundFX(clip, false, 1);
    EXPECT_EQ(heard(), (std::vector<std::string>{"clip"})) << "only the effect";
    EXPECT_TRUE(manager.effectChannel(0).isPlaying());
    EXPECT_FALSE(manager.effectChannel(1).isPlaying());
}

class CornerTest : public testsupport::InputTest {};

TEST_F(CornerTest, TheLayoutMirrorsAtOnceAndBackAndStaysMirroredWhenShownAgain) {
    platform::Node& screen = root().createChild("Screen");
    platform::Node& tray = screen.createChild("Tray");
    tray.anchoredPosition = {400, -75};
    platform::Node& hand = screen.createChild("Hand");
    auto& layout = screen.addComponent<LeftHandedLayout>();
    layout.mirrored = {&tray};
    layout.flipped = {&hand};
    // Runs the layout once while the setting is still off, which must leave the tray at its own
    // 400.
    frames(1);
    EXPECT_EQ(tray.anchoredPosition.x, 400);

    ParentsStore::settings().leftHanded = true;
    ParentsStore::changed();
    EXPECT_EQ(tray.anchoredPosition.x, -400) << "at once";
    // A flipped node is turned over by its scale, while a mirrored one moves to the other side by
    // its x.
    EXPECT_EQ(hand.localScale.x, -1);
    // Hiding and showing is where a layout that negated the current x each time would go wrong:
    // -400 would turn into 400 again.
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_EQ(tray.anchoredPosition.x, -400) << "showing it again does not turn it back";
    EXPECT_EQ(tray.anchoredPosition.y, -75);

    ParentsStore::settings().leftHanded = false;
    ParentsStore::changed();
    EXPECT_EQ(tray.anchoredPosition.x, 400);
    EXPECT_EQ(hand.localScale.x, 1);
}

TEST_F(CornerTest, TheCounterCountsEachShapeAndIgnoresWhatIsNoShape) {
    auto& counter = root().createChild("Counter").addComponent<LearningCounter>();
    // Shape types run from 1 to 7 and are stored at type minus one, so type 1 raises placed[0] and
    // the two calls with 7 bring placed[6] to 2.
    counter.CountPlaced(1);
    counter.CountPlaced(7);
    counter.CountPlaced(7);
    counter.CountTraced(7);
    // 0 and 8 lie just outside either end; each is logged once and changes no total.
    counter.CountPlaced(0);
    counter.CountTraced(8);
    const ParentsSettings& s = ParentsStore::settings();
    EXPECT_EQ(s.placed, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(s.traced, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(log.count("Not a shape type to count"), 2);
}

TEST_F(CornerTest, ASliderFollowsTheFingerInStepsAndIsChosenWhenItLifts) {
    platform::Node& node = root().createChild("Level");
    node.sizeDelta = {400, 40};
    node.addComponent<platform::Image>();
    auto& slider = node.addComponent<LevelSlider>();
    std::vector<int> changed;
    std::vector<int> chosen;
    slider.LevelChanged.addListener([&](int level) { changed.push_back(level); });
    slider.LevelChosen.addListener([&](int level) { chosen.push_back(level); });
    frames(1);
    const platform::Rect area = node.rect();
    const platform::Vec2 centre = testsupport::At(node).point;
    // Positions are measured from the centre: -0.26 of the width is 24 % along, which rounds to
    // 25; +0.3 is 80 %; +0.9 would be 140 % and is held at 100.
    press(centre + platform::Vec2(-area.width * 0.26f, 0));
    move(centre + platform::Vec2(area.width * 0.3f, 0));
    move(centre + platform::Vec2(area.width * 0.9f, 0));
    // Lifting where the finger already was adds no fourth change and reports the final level once.
    release(centre + platform::Vec2(area.width * 0.9f, 0));
    EXPECT_EQ(changed, (std::vector<int>{25, 80, 100})) << "in steps of 5 %, held at the end";
    EXPECT_EQ(chosen, (std::vector<int>{100}));
    EXPECT_EQ(slider.level(), 100);
}

} // namespace
