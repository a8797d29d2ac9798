/*
 * Plays sprite ranges on a packed image and checks which sprites appear, when, and which events
 * follow. Each test fills in the animations while the figure is inactive and then activates it,
 * which starts the first one. The run() helper steps the game frame by frame and merges sprite
 * changes with the loop and end events into one journal, so that their order can be compared as a
 * single list. The player ticks 12 times a second while the game runs at 25 frames a second, so a
 * sprite stays up for two or three game frames.
 */
#include "spriteanim/PacketImage.h"
#include "spriteanim/SimplePackedAnimation.h"

#include "platform/scene/node.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

class PackedAnimationTest : public testsupport::EngineTest {
protected:
    PackedAnimationTest() {
        frames(1);
        figure.setActive(false);
        figure.sizeDelta = {100, 100};
        image = &figure.createChild("Frame").addComponent<PacketImage>();
        // From here on this local name hides the fixture's frames() in the constructor, so the
        // call that runs a game frame has to stand above it.
        auto frames = std::make_shared<TexturePackerFrame>();
        for (int i = 0; i < 10; ++i) {
            auto s = std::make_shared<Sprite>();
            s->name = std::to_string(i);
            sprites.push_back(s);
        }
        // The single "*" entry serves all ten sprites, whose names are 0 to 9. It places a 50 by
        // 50 piece in a 100 by 100 whole, so the image takes half the figure's width and height.
        frames->frames.push_back({"*", {0, 0, 50, 50}, {100, 100}});
        image->setTexturePacker(frames);
        player = &figure.addComponent<SimplePackedAnimation>();
        player->Sprites = sprites;
        player->image = image;
        player->AnimationLoop.addListener([this] { journal.push_back("loop"); });
        player->AnimationEnded.addListener([this] { journal.push_back("ended"); });
    }

    // Runs frames and writes each newly shown sprite into the journal with its time.
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            const SpriteRef before = image->sprite;
            const std::size_t noted = journal.size();
            frames(1);
            if (image->sprite != before) {
                // Listeners may already have written into the journal during this frame. The
                // sprite is inserted at the earlier end of the list, so a frame that shows 7 and
                // completes a pass reads "7", "loop" and not the reverse.
                journal.insert(journal.begin() + static_cast<long>(noted), image->sprite->name);
                shownAt.push_back(now());
            }
        }
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& entry : journal) {
            if (entry != "loop" && entry != "ended") {
                out.push_back(entry);
            }
        }
        return out;
    }

    Node& figure = root().createChild("Figure");
    PacketImage* image = nullptr;
    SimplePackedAnimation* player = nullptr;
    std::vector<SpriteRef> sprites;
    std::vector<std::string> journal;
    std::vector<double> shownAt;
};

TEST_F(PackedAnimationTest, FinitePassesShowTheRangeThenStopOnItsLastFrame) {
    // The values are name, first sprite, last sprite and number of passes; 0 passes means endless.
    // Here 4 to 7 twice gives eight sprites.
    player->animations = {{"idle", 4, 7, 2}};
    const double enabledAt = now();
    figure.setActive(true);
    run(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"4", "5", "6", "7", "loop", "4", "5", "6", "7",
                                                 "loop", "ended"}));
    // Each frame shows on the first frame of the game at or after its 1/12 s tick.
    ASSERT_EQ(shownAt.size(), 8u);
    for (std::size_t i = 0; i < shownAt.size(); ++i) {
        const double due = enabledAt + static_cast<double>(i) / 12;
        EXPECT_GE(shownAt[i], due - 1e-6) << i;
        // A tick can be late by at most one game frame, 0.04 s: the fourth sprite is due 0.25 s
        // after the start and must be up before 0.29 s.
        EXPECT_LT(shownAt[i], due + 0.04 + 1e-6) << i;
    }
    EXPECT_EQ(image->sprite->name, "7");
    EXPECT_FALSE(player->isInvoking("AdvanceAnimation"));
    EXPECT_EQ(image->node().sizeDelta, Vec2(50, 50)) << "placed by the frame table";
}

TEST_F(PackedAnimationTest, EndlessAnimationReportsEveryPassAndNeverEnds) {
    player->animations = {{"idle", 4, 7, 0}};
    figure.setActive(true);
    run(25 * 3);
    const auto loops = std::count(journal.begin(), journal.end(), "loop");
    // The first tick comes at the start itself. A tenth pass would need the 40th tick, at 3.25 s,
    // so a tick falling right on the 3 s border cannot change the count.
    EXPECT_EQ(loops, 9) << "36 ticks in 3 s, one pass every fourth";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ended"), 0);
    EXPECT_TRUE(player->isInvoking("AdvanceAnimation"));
}

TEST_F(PackedAnimationTest, BackwardRangeShowsOnlyItsStartOnePassPerTick) {
    // The start lies behind the end, so every tick already completes a pass: three ticks give
    // three loops and then the end.
    player->animations = {{"blink", 5, 2, 3}};
    figure.setActive(true);
    run(25);
    EXPECT_EQ(shown(), std::vector<std::string>{"5"});
    EXPECT_EQ(journal, (std::vector<std::string>{"5", "loop", "loop", "loop", "ended"}));
}

TEST_F(PackedAnimationTest, SwitchingTakesEffectAtTheNextTickWithTheNewPassCount) {
    player->animations = {{"idle", 0, 3, 0}, {"walk", 6, 7, 1}};
    figure.setActive(true);
    run(3);
    player->anim("walk");
    EXPECT_EQ(player->anim(), "walk");
    run(25);
    const auto names = shown();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[names.size() - 2], "6");
    EXPECT_EQ(names.back(), "7");
    // The walk ends only if its own count of one pass replaced the endless count of the idle
    // animation.
    EXPECT_EQ(journal.back(), "ended");

    player->anim("fly"); // unknown: nothing changes
    EXPECT_EQ(player->anim(), "walk");
}

TEST_F(PackedAnimationTest, SwitchingFromALoopListenerToAnEndlessAnimationKeepsPlaying) {
    // The way a figure lands from a single "stop" pass into its endless "walk".
    player->animations = {{"stop", 0, 1, 1}, {"walk", 6, 7, 0}};
    // The switch happens inside the event of the last "stop" pass. After the listeners return, the
    // player has to go by the new animation's endless count; going by the old one, it would stop
    // here.
    player->AnimationLoop.addListener([this] {
        if (player->anim() == "stop") {
            player->anim("walk");
        }
    });
    figure.setActive(true);
    run(25);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ended"), 0);
    const auto names = shown();
    ASSERT_GE(names.size(), 8u) << "the walk goes on";
    // Sprites 0 and 1 belong to "stop", so the third one shown is the first of the walk.
    EXPECT_EQ(names[2], "6");
}

TEST_F(PackedAnimationTest, ShowingAgainRestartsWithTheFullPassCount) {
    player->animations = {{"idle", 0, 3, 1}};
    figure.setActive(true);
    // Six frames last 0.24 s, just short of the fourth sprite at 0.25 s, so the only pass is cut
    // off before it completes.
    run(6);
    figure.setActive(false);
    EXPECT_FALSE(player->isInvoking("AdvanceAnimation"));
    journal.clear();
    figure.setActive(true);
    run(25);
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "1", "2", "3", "loop", "ended"}));
}

TEST_F(PackedAnimationTest, FramesOutsideTheSpritesAreSkippedWithAnError) {
    player->animations = {{"broken", 8, 11, 1}};
    figure.setActive(true);
    run(25);
    // Frames 10 and 11 have no sprite, so the image keeps showing 9 while the ticks go on, and the
    // pass still reaches its end.
    EXPECT_EQ(shown(), (std::vector<std::string>{"8", "9"}));
    EXPECT_EQ(journal.back(), "ended");
    EXPECT_EQ(log.count("SimplePackedAnimation on \"Figure\": frame 10 of \"broken\" is outside "
                        "its 10 sprites; it is skipped"),
              1);
}

TEST_F(PackedAnimationTest, EmptyPlayerDoesNotStart) {
    figure.setActive(true);
    // An explicit Play() with no animations must also leave the player idle.
    player->Play();
    EXPECT_FALSE(player->isInvoking("AdvanceAnimation"));
    EXPECT_EQ(player->anim(), "");
}

TEST_F(PackedAnimationTest, ResizedPlayerHasTheImageMeasureItsParentAgain) {
    // A single endless sprite never changes after the first tick, so the new size below can only
    // come from the resize: half of 300 by 100 is 150 by 50.
    player->animations = {{"idle", 0, 0, 0}};
    figure.setActive(true);
    run(2);
    EXPECT_EQ(image->node().sizeDelta, Vec2(50, 50));
    figure.sizeDelta = {300, 100};
    run(1);
    EXPECT_EQ(image->node().sizeDelta, Vec2(150, 50));
}

} // namespace
