/*
 * Drives number labels, sliders and a shake through frames of 0.04 s, and checks what is shown,
 * where the next run starts and which calls are refused. For the number label, PlayTween runs from
 * StartValue to the value it is given, a completed run moves StartValue to its end, and a run in
 * progress blocks another. StartValue goes on display when the node is enabled, so tests set it
 * while the node is hidden, or hide and show the node again.
 */
#include "tween/NumberFormat.h"
#include "tween/UINumberTween.h"
#include "tween/UIShakeTween.h"
#include "tween/UISliderTween.h"

#include "platform/graphics/slider.h"
#include "platform/graphics/text.h"

#include "tween_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ValueTweenTest : public TweenTest {
protected:
    // The texts the label showed, without repeats, while the frames ran.
    std::vector<std::string> shownDuring(const Text& label, int count) {
        // Seeded with the text on display at the call, so back() is valid in the loop and the
        // first entry is the state before any frame.
        std::vector<std::string> shown{label.text()};
        for (int i = 0; i < count; ++i) {
            frames(1);
            if (shown.back() != label.text()) {
                shown.push_back(label.text());
            }
        }
        return shown;
    }
};

TEST_F(ValueTweenTest, NumberCountsToTheEndAndStartsTheNextRunThere) {
    auto& label = node.addComponent<Text>();
    auto& counter = node.addComponent<UINumberTween>();
    counter.ForceInteger = true;
    counter.Duration = 1;
    node.setActive(true);
    EXPECT_EQ(label.text(), "0");

    counter.PlayTween(10);
    frames(5);
    // Five of 25 frames are done, so 10 * 5 / 25 = 2 is on display. Had the 99 been accepted, the
    // list would not end at 10.
    counter.PlayTween(99); // refused: a run is under way
    const auto shown = shownDuring(label, 25);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(counter.StartValue, 10);

    counter.AddPlayTween(5);
    frames(1);
    const auto more = shownDuring(label, 26);
    EXPECT_EQ(more.front(), "10");
    EXPECT_EQ(more.back(), "15");
}

TEST_F(ValueTweenTest, NumberTextFollowsItsFormat) {
    struct Case {
        float value;
        bool forceInteger;
        std::string format;
        std::string shown;
    };
    // ForceInteger rounds down, not towards zero, so -2.3 gives -3. An empty format shows the bare
    // number. A doubled brace stands for one literal brace, so {{{0}}} with 7 reads as a brace,
    // the number and a brace: {7}.
    const Case cases[] = {
        {2.7f, true, "", "2"},
        {-2.3f, true, "", "-3"},
        {7.9f, true, "{0} points", "7 points"},
        {2.5f, false, "", "2.5"},
        {10, false, "", "10"},
        {3.14159f, false, "{0:F2}", "3.14"},
        {1234567, true, "{0:N0}", "1,234,567"},
        {-1234.5f, false, "{0:N1} km", "-1,234.5 km"},
        {7, true, "x{0:D3}", "x007"},
        {7, true, "[{0,4}]", "[   7]"},
        {7, true, "[{0,-4}]", "[7   ]"},
        {3.14159f, false, "{0:00.0}", "03.1"},
        {7, true, "{{{0}}}", "{7}"},
    };
    auto& label = node.addComponent<Text>();
    auto& counter = node.addComponent<UINumberTween>();
    node.setActive(true);
    for (const Case& c : cases) {
        counter.ForceInteger = c.forceInteger;
        counter.StringFormat = c.format;
        counter.StartValue = c.value;
        node.setActive(false);
        node.setActive(true); // showing it displays the start value
        EXPECT_EQ(label.text(), c.shown) << c.format << " of " << c.value;
    }
}

TEST_F(ValueTweenTest, UnreadableFormatShowsTheBareNumberAndIsReportedOnce) {
    // In turn: an index other than 0, a missing closing brace, an unknown format letter, a closing
    // brace on its own, and a width that is no number.
    for (const char* bad : {"{1}", "{0", "{0:Q}", "total }", "{0,x}"}) {
        EXPECT_EQ(formatComposite(bad, 4, true), std::nullopt) << bad;
    }
    auto& label = node.addComponent<Text>();
    auto& counter = node.addComponent<UINumberTween>();
    counter.StringFormat = "{1} apples";
    counter.ForceInteger = true;
    counter.Duration = 0.2f;
    node.setActive(true);
    counter.PlayTween(4);
    frames(6);
    EXPECT_EQ(label.text(), "4");
    EXPECT_EQ(log.count("UINumberTween on \"Tweened\" cannot read the format \"{1} apples\"; it "
                        "shows the bare number"),
              1);
}

TEST_F(ValueTweenTest, SliderStartIsKeptInTheSlidersRange) {
    auto& slider = node.addComponent<Slider>();
    auto& fill = node.addComponent<UISliderTween>();
    fill.StartValue = 1.5f;
    node.setActive(true);
    // The slider stops at its maximum of 1, and the clamped value is written back to StartValue,
    // so the field agrees with what is shown.
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(fill.StartValue, 1.0f);
}

TEST_F(ValueTweenTest, SliderReachesItsMaximumAndTheRunEndsThere) {
    auto& slider = node.addComponent<Slider>();
    auto& fill = node.addComponent<UISliderTween>();
    fill.Duration = 2;
    node.setActive(true);
    fill.PlayTween(2);
    // The run aims at 2 over fifty frames, so thirteen give 2 * 13 / 50 = 0.52 and 25 reach 1.
    // StartValue becomes the 1 the slider could hold, not the 2 asked for.
    frames(13);
    EXPECT_NEAR(slider.value(), 0.52f, 1e-5);
    frames(12);
    EXPECT_EQ(slider.value(), 1.0f);
    frames(30);
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(fill.StartValue, 1.0f);
}

TEST_F(ValueTweenTest, SliderToStartsWhereTheSliderStoodOrTheLastRunEnded) {
    auto& slider = node.addComponent<Slider>();
    slider.setValue(0.25f);
    auto& fill = node.addComponent<UISliderToTween>();
    fill.Duration = 0.4f;
    node.setActive(true);
    slider.setValue(0.9f); // moved by something else after the enable: not the start
    fill.PlayTween(0.75f);
    frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.3f) << "a tenth of the way from 0.25";
    frames(10);
    EXPECT_EQ(slider.value(), 0.75f);

    fill.PlayTween(0);
    frames(5);
    EXPECT_NEAR(slider.value(), 0.375f, 1e-5) << "from 0.75, where the last run ended";
}

TEST_F(ValueTweenTest, CompletedListenerCannotStartAnotherRun) {
    node.addComponent<Text>();
    auto& counter = node.addComponent<UINumberTween>();
    counter.Duration = 0.2f;
    int completed = 0;
    counter.OnCompleted.addListener([&] {
        ++completed;
        // Refused when called from inside the event. The twenty frames below would leave room for
        // several runs of five, so an accepted call would show in the count.
        counter.PlayTween(100);
    });
    node.setActive(true);
    counter.PlayTween(1);
    frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(counter.StartValue, 1.0f);
}

TEST_F(ValueTweenTest, HidingForgetsARunCutShort) {
    auto& label = node.addComponent<Text>();
    auto& counter = node.addComponent<UINumberTween>();
    counter.ForceInteger = true;
    counter.Duration = 1;
    node.setActive(true);
    counter.PlayTween(10);
    frames(10);
    node.setActive(false);
    // The run got ten of its 25 frames and leaves StartValue at 0, since being cut short does not
    // move it.
    node.setActive(true);
    EXPECT_EQ(label.text(), "0");
    EXPECT_EQ(counter.StartValue, 0);
    counter.PlayTween(5);
    EXPECT_EQ(running(), 1u) << "no longer playing";
}

TEST_F(ValueTweenTest, ShakeStartsOnlyItsActiveTracksOncePerEnable) {
    auto& shake = node.addComponent<UIShakeTween>();
    shake.AutoStart = true;
    shake.rotation.isActive = true;
    shake.rotation.Ammount = {0, 0, 15};
    shake.rotation.Duration = 0.2f;
    // isActive is not set for this track, so it has amounts and a duration but must raise no event
    // and leave the position at zero.
    shake.position.Ammount = {10, 10, 0};
    shake.position.Duration = 0.2f;
    note(shake.rotation.OnStart, "rotation start");
    note(shake.rotation.OnCompleted, "rotation complete");
    note(shake.position.OnStart, "position start");
    note(shake.position.OnCompleted, "position complete");
    node.setActive(true);
    frames(1);
    EXPECT_EQ(running(), 1u);
    frames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"rotation start", "rotation complete"}));
    EXPECT_EQ(node.localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(node.localRotation, Quat(1, 0, 0, 0));

    node.setActive(false);
    node.setActive(true);
    frames(10);
    EXPECT_EQ(countOf("rotation start"), 2);
}

} // namespace
