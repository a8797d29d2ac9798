/*
 * Checks the SDL side of the platform without a real window, touch screen or sound card. The input
 * tests build SDL events by hand, pass them through one SdlInput into one InputQueue, then begin a
 * queue frame and read back pointer events, text edits or the back key. Both objects keep their
 * state between the frames of a test. Locale lists are turned into a language code and that code
 * into the game's language. The audio test needs the game's asset folder and plays its shortest
 * sound in real time.
 */
#include "platform/assets/assets.h"
#include "platform/backend/input_queue.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class SdlInputTest : public ::testing::Test {
protected:
    // A 640x400 point window shown at 1280x800 pixels (a high-density screen).
    SdlInputTest() { input.setScreen({2, 2}, {1280, 800}); }

    // Drops the AppEvent that translate returns; the lifecycle test calls translate itself to see
    // it.
    void send(const SDL_Event& e) { input.translate(e, queue); }
    // SDL_Event is a union, so the type decides whether the motion or the button member is filled.
    // A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, counted from the top left, and not in
    // points like the mouse. On this screen (0.5, 0.25) is 640 across and 200 down, which is 600
    // from the bottom.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        return e;
    }
    // Events sent so far are read only after beginFrame, so the tests that read the queue directly
    // call this too. The list is returned by value and stays valid when the next frame begins.
    std::vector<PointerInput> frame() {
        queue.beginFrame({0, {1280, 800}, 160});
        return queue.pointerEvents();
    }

    SdlInput input;
    InputQueue queue;
};

TEST_F(SdlInputTest, MousePointsBecomeScreenPixelsCountedFromTheBottom) {
    // Two pixels per point make (100, 50) into (200, 100), and counting from the bottom of 800
    // turns that into (200, 700).
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    send(mouse(SDL_MOUSEMOTION, 110, 60));
    send(mouse(SDL_MOUSEBUTTONUP, 110, 60));
    const auto events = frame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].action, PointerAction::Down);
    EXPECT_EQ(events[0].position, Vec2(200, 700));
    EXPECT_EQ(events[2].action, PointerAction::Up);
    EXPECT_EQ(events[2].position, Vec2(220, 680));
}

TEST_F(SdlInputTest, ATouchCountsOnceAndAThumbOnTheEdgeLeavesTheOtherFingersHeard) {
    // A thumb on the left edge, then a tap in the middle. SDL makes the first finger a mouse
    // too, and tells of the mouse first: those copies are skipped.
    send(mouse(SDL_MOUSEMOTION, 5, 200, SDL_TOUCH_MOUSEID));
    send(mouse(SDL_MOUSEBUTTONDOWN, 5, 200, SDL_TOUCH_MOUSEID));
    // 0.0078125 of 1280 pixels is 10, so this press lies 10 pixels from the left edge.
    send(finger(SDL_FINGERDOWN, 7, 0.0078125f, 0.5f));
    send(finger(SDL_FINGERDOWN, 8, 0.5f, 0.25f));
    send(finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f));
    send(finger(SDL_FINGERUP, 8, 0.5f, 0.5f));
    send(mouse(SDL_MOUSEBUTTONUP, 5, 200, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERUP, 7, 0.0078125f, 0.5f));
    const auto events = frame();
    // Five events remain: the thumb's press and its cancel, then the second finger's press, move
    // and lift. The three mouse copies and the thumb's own lift at the end add nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].action, PointerAction::Down);
    EXPECT_EQ(events[0].position, Vec2(10, 400));
    EXPECT_EQ(events[1].action, PointerAction::Cancel) << "the thumb's press chooses nothing";
    EXPECT_EQ(events[2].action, PointerAction::Down);
    EXPECT_EQ(events[2].position, Vec2(640, 600));
    EXPECT_EQ(events[3].action, PointerAction::Move);
    EXPECT_EQ(events[4].action, PointerAction::Up);
    EXPECT_EQ(events[4].position, Vec2(640, 400));
}

TEST_F(SdlInputTest, LosingFocusOrGoingToTheBackgroundLetsGoOfEveryFinger) {
    // The passes share one input and one queue, so a finger still held after one pass would upset
    // the events of the next. The window code matters only for SDL_WINDOWEVENT; the two app events
    // carry 0.
    for (const auto& [type, window] :
         {std::pair{Uint32(SDL_WINDOWEVENT), Uint8(SDL_WINDOWEVENT_FOCUS_LOST)},
          std::pair{Uint32(SDL_APP_WILLENTERBACKGROUND), Uint8(0)},
          std::pair{Uint32(SDL_APP_DIDENTERBACKGROUND), Uint8(0)}}) {
        // Finger 7 gets no lift event in any pass; only the event sent next can end its press.
        send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
        SDL_Event lost{};
        lost.type = type;
        lost.window.event = window;
        send(lost);
        // The lift happened where the game could not see it; the next touch is heard at once.
        send(finger(SDL_FINGERDOWN, 9, 0.25f, 0.5f));
        send(finger(SDL_FINGERUP, 9, 0.25f, 0.5f));
        const auto events = frame();
        // The four are finger 7's press and cancel, then finger 9's press and lift. A quarter of
        // 1280 puts finger 9 at x = 320.
        ASSERT_EQ(events.size(), 4u) << type;
        EXPECT_EQ(events[1].action, PointerAction::Cancel) << type;
        EXPECT_EQ(events[2].action, PointerAction::Down) << type;
        EXPECT_EQ(events[2].position, Vec2(320, 400)) << type;
        EXPECT_EQ(events[3].action, PointerAction::Up) << type;
    }
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKeyAndTypingReachesTextFields) {
    send(key(SDLK_ESCAPE));
    frame();
    EXPECT_TRUE(queue.backPressed());
    send(key(SDLK_AC_BACK));
    frame();
    EXPECT_TRUE(queue.backPressed());
    // A frame without a key event shows that the press lasts for one frame only.
    frame();
    EXPECT_FALSE(queue.backPressed());

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "7");
    send(typed);
    send(key(SDLK_BACKSPACE));
    send(key(SDLK_RETURN));
    frame();
    // Edits sent within one frame are all kept, in the order they were typed.
    ASSERT_EQ(queue.textEdits().size(), 3u);
    EXPECT_EQ(queue.textEdits()[0].text, "7");
    EXPECT_EQ(queue.textEdits()[1].kind, TextEdit::Kind::Backspace);
    EXPECT_EQ(queue.textEdits()[2].kind, TextEdit::Kind::Submit);
}

TEST_F(SdlInputTest, LifecycleEventsAreReported) {
    struct Case {
        Uint32 type;
        AppEvent expected;
    };
    for (const Case c : {Case{SDL_QUIT, AppEvent::Quit},
                         Case{SDL_APP_WILLENTERBACKGROUND, AppEvent::WillEnterBackground},
                         Case{SDL_APP_DIDENTERBACKGROUND, AppEvent::EnteredBackground},
                         Case{SDL_APP_DIDENTERFOREGROUND, AppEvent::EnteredForeground},
                         Case{SDL_APP_LOWMEMORY, AppEvent::LowMemory}}) {
        SDL_Event e{};
        e.type = c.type;
        // The kind of app event comes back as the return value, not through the queue.
        EXPECT_EQ(input.translate(e, queue), c.expected) << c.type;
    }
}

TEST(SdlDevice, PreferredLocalesMapToTheGamesSystemLanguages) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage expected;
    };
    for (const Case c :
         {Case{"zh", "CN", SystemLanguage::ChineseSimplified},
          Case{"zh", "TW", SystemLanguage::ChineseTraditional},
          Case{"zh", nullptr, SystemLanguage::Chinese},
          Case{"id", "ID", SystemLanguage::Indonesian}, Case{"fr", "CA", SystemLanguage::French},
          Case{nullptr, nullptr, SystemLanguage::Unknown}}) {
        // SDL ends a locale list with an entry whose language is null. The last case therefore
        // stands for an empty list, since its first entry is already the end.
        const SDL_Locale list[] = {{c.language, c.country}, {nullptr, nullptr}};
        EXPECT_EQ(systemLanguageFromCode(preferredLocaleCode(list)), c.expected)
            << (c.language ? c.language : "none");
    }
    // SDL returns a null list when it cannot tell the locales, so null has to give a code too.
    EXPECT_EQ(preferredLocaleCode(nullptr), "und");
}

TEST(SdlAudio, ChannelsPlayPauseAndEndThroughTheMixer) {
    // Must be set before SdlAudio is constructed, because SDL picks its sound driver when audio is
    // initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The shortest sound of the game.
    AudioClipRef shortest;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Assets::instance().pathOf("audio"))) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        const std::string relative =
            std::filesystem::relative(entry.path(), Assets::instance().root()).string();
        // A sound that does not load is passed over, and the first one that loads is taken without
        // a comparison because `shortest` is still null then.
        if (AudioClipRef clip = Assets::instance().clip(relative);
            clip && (!shortest || clip->length < shortest->length)) {
            shortest = clip;
        }
    }
    // Stops the test when nothing was found, before the next line reads the length through the
    // pointer.
    ASSERT_TRUE(shortest) << "no sounds under " << Assets::instance().root();
    // Keeps the real-time wait below short: less than 3 seconds of sound plus 2 seconds of grace.
    ASSERT_LT(shortest->length, 3.0f);

    SdlAudio audio;
    ASSERT_TRUE(audio.opened());
    const int voice = audio.createVoice();
    audio.play(voice, shortest, false, 0.5f);
    EXPECT_TRUE(audio.isPlaying(voice));
    audio.pause(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    EXPECT_TRUE(audio.isPaused(voice));
    audio.resume(voice);
    EXPECT_TRUE(audio.isPlaying(voice));
    // A one-shot voice ends on its own.
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(shortest->length * 1000) + 2000;
    // The deadline keeps a voice that does not end from hanging the test. A sound of half a second
    // gets 2500 ms.
    while (audio.isPlaying(voice) && SDL_GetTicks64() < deadline) {
        SDL_Delay(20);
        audio.poll();
    }
    EXPECT_FALSE(audio.isPlaying(voice));

    // Looped this time, so the voice cannot end by itself before stop is called.
    audio.play(voice, shortest, true, 1);
    EXPECT_TRUE(audio.isPlaying(voice));
    audio.stop(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    EXPECT_FALSE(audio.isPaused(voice));
    audio.releaseIdleClips();
    const int second = audio.createVoice();
    // A stopped voice still owns its number; only destroyVoice frees it for the next createVoice.
    EXPECT_NE(second, voice);
    audio.destroyVoice(voice);
    EXPECT_EQ(audio.createVoice(), voice);
}

} // namespace
