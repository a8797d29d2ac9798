/*
 * Exercises the navigator that decides which screen or popup is visible, what the back key does
 * and which tune plays. The fixture builds bare nodes for the screens and popups, runs operations
 * by name as buttons would, and reads the outcome from node visibility, the trace lines and the
 * music channel. A build comes first in each test, and it ends with one frame and an emptied
 * trace, so only later effects are seen. Time passes in whole frames at 25 a second, which the
 * checks on fades and pauses rely on.
 */
#include "app/gates/ParentalCtrl.h"
#include "app/navigator/Main.h"
#include "app/tutorial/Tutorial.h"
#include "audio/SSoundManager.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/trace.h"
#include "platform/files/files.h"
#include "platform/scene/node.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace {

using platform::Node;

// Stands in for the world page: counts the unlock the navigator asks for.
class WorldStandIn : public platform::ComponentOf<WorldStandIn> {
public:
    int unlocks = 0;
    void UnlockElement() { ++unlocks; }
    const platform::OperationTable& operations() const override {
        // The table ties the method to its string name, so it can be run by name without the
        // caller knowing this type. The name has to match the one asked for exactly.
        static const auto table = platform::OperationTable::of<WorldStandIn>(
            {{"UnlockElement", &WorldStandIn::UnlockElement}});
        return table;
    }
};

class NavigatorTest : public testsupport::EngineTest {
protected:
    NavigatorTest() {
        SGamePackageSave::DestroyInstance();
        SGamePackageSave::GetInstance();
        SPermanetVariables::Reset();
        // The sink is global and holds this fixture's address. The destructor clears it before the
        // members go, because a line traced during the engine's teardown would otherwise be
        // written into a destroyed list.
        platform::Trace::setSink([this](const std::string& line) { trace.push_back(line); });
    }
    ~NavigatorTest() override {
        platform::Trace::setSink(nullptr);
        SGamePackageSave::DestroyInstance();
        SPermanetVariables::Reset();
    }

    // The navigator and its eight nodes; `mainFirst` puts the navigator before the popups in
    // the tree, so its frame hook runs before theirs.
    void build(bool mainFirst = true) {
        Node* mainNode = mainFirst ? &root().createChild("Navigator") : nullptr;
        for (const char* name : {"MainMenu", "ShapeList", "ShapePage", "ShapeWord",
                                 "ParentalControl", "Options", "Languages", "YesNoPopup"}) {
            // The order is fixed: the wiring below and the tests address nodes by position, for
            // example 2 for the puzzle page and 4 for the gate, and the list of visible names
            // follows it too.
            nodes.push_back(&root().createChild(name));
        }
        if (!mainFirst) {
            mainNode = &root().createChild("Navigator");
        }
        // Sits on the world's node, where an unlock can be counted.
        world = &nodes[3]->addComponent<WorldStandIn>();
        main = &mainNode->addComponent<Main>();
        main->MainMenu = nodes[0];
        main->ShapeList = nodes[1];
        main->ShapePage = nodes[2];
        main->ShapeWord = nodes[3];
        main->ParentalControl = nodes[4];
        main->Options = nodes[5];
        main->Languages = nodes[6];
        main->YesNoPopup = nodes[7];
        main->music = testsupport::makeClip(dataDir(), "music_main", 30);
        // One frame lets the navigator show its first screen and start the music. The lines that
        // this traces are then dropped, so they cannot satisfy a later check.
        frames(1);
        trace.clear();
    }
    // The step is set after the tutorial has had its first frame, so each test starts from the
    // step it asked for whatever start-up did. No screens are assigned to the steps here.
    Tutorial& tutorialAt(int step) {
        Node& node = root().createChild("Tutorial");
        auto& tutorial = node.addComponent<Tutorial>();
        for (int i = 0; i < 10; ++i) {
            tutorial.Steps.push_back(&node.createChild("Step" + std::to_string(i)));
        }
        frames(1);
        tutorial.CurrentStep = step;
        return tutorial;
    }
    // Looks at each node's own switch and answers in the order of the node list, so a screen comes
    // before the popup over it.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const Node* node : nodes) {
            if (node->activeSelf()) {
                names.push_back(node->name());
            }
        }
        return names;
    }
    void run(const std::string& operation) { main->runOperation(operation, {}); }
    // The press is only queued; the frame that follows is what delivers it.
    void backKey() {
        backend.input().pushBack();
        frames(1);
    }
    // Long enough without a back for the next one on the menu to quit.
    void pauseBeforeBack() { seconds(Main::kQuitPauseSeconds); }
    const platform::AudioSource& music() const {
        return SoundManager::SSoundManager::GetInstance().musicChannel();
    }
    // The effect has to be the end of a line and follow a space. "save" therefore matches a line
    // ending in " save" but not one ending in "autosave".
    bool traced(const std::string& effect) const {
        return std::any_of(trace.begin(), trace.end(),
                           [&](const std::string& l) { return l.ends_with(" " + effect); });
    }

    std::vector<Node*> nodes;
    Main* main = nullptr;
    WorldStandIn* world = nullptr;
    std::vector<std::string> trace;
};

TEST_F(NavigatorTest, EachScreenOperationShowsOneScreenAndNoPopupAndTracesIt) {
    build();
    EXPECT_EQ(shown(), std::vector<std::string>{"MainMenu"}) << "the first screen";
    struct Case {
        const char* operation;
        int screen;
        const char* shown;
        bool returnsToWorld;
    };
    // One navigator runs the cases in order. The way back to the world is set by opening the
    // puzzle from there and is still set on the collection after it; the remaining three cases
    // expect it cleared.
    for (const Case c : {Case{"GotoShapePageFromWord", 2, "ShapePage", true},
                         Case{"GotoShapeList", 1, "ShapeList", true},
                         Case{"GotoShapePageFromList", 2, "ShapePage", false},
                         Case{"GotoShapeWord", 3, "ShapeWord", false},
                         Case{"GotoMainMenu", 0, "MainMenu", false}}) {
        // A popup is opened before each operation to show that changing the screen closes it. The
        // trace is emptied afterwards, so the screen line must come from the operation itself.
        run("ShowOptions");
        trace.clear();
        run(c.operation);
        EXPECT_EQ(main->currentScreen(), c.screen) << c.operation;
        EXPECT_EQ(shown(), std::vector<std::string>{c.shown}) << c.operation;
        EXPECT_EQ(main->returnsToWorld(), c.returnsToWorld) << c.operation;
        EXPECT_TRUE(traced(std::string("screen ") + c.shown)) << c.operation;
    }
}

TEST_F(NavigatorTest, PopupsShowOneAtATimeOverTheScreen) {
    build();
    run("GotoShapeList");
    run("ShowParentalForOptions");
    EXPECT_EQ(shown(), (std::vector<std::string>{"ShapeList", "ParentalControl"}));
    run("ShowLanguage");
    EXPECT_EQ(shown(), (std::vector<std::string>{"ShapeList", "Languages"}));
    EXPECT_TRUE(traced("screen Languages"));
    // The gate has to be shown again, since the language popup took its place. A correct answer
    // then replaces it with the options it was guarding.
    run("ShowParentalForOptions");
    run("ParentalAnswerCorrect");
    EXPECT_EQ(shown(), (std::vector<std::string>{"ShapeList", "Options"}));
    run("ShowYesNoPopup");
    EXPECT_EQ(shown(), (std::vector<std::string>{"ShapeList", "YesNoPopup"}));
    // Popups lie over a screen and do not count as one, so the collection is still the current
    // screen after all of them.
    EXPECT_EQ(main->currentScreen(), Main::SCREEN_LIST);
}

TEST_F(NavigatorTest, TheTutorialMovesOnOnlyAtTheStepsItsScreensAskFor) {
    struct Case {
        int step;
        const char* operation;
        int after;
    };
    build();
    // A step moves on only when the operation fits it. The collection takes steps 0 and 1 both to
    // 2, so a child who skips the first hint is not left behind, while at step 3 it changes
    // nothing. At step 2 the puzzle counts only when opened from the collection, not from the
    // world.
    for (const Case c :
         {Case{0, "GotoShapeList", 2}, Case{1, "GotoShapeList", 2}, Case{5, "GotoShapeList", 6},
          Case{3, "GotoShapeList", 3}, Case{2, "GotoShapePageFromList", 3},
          Case{2, "GotoShapePageFromWord", 2}, Case{6, "GotoMainMenu", 7},
          Case{7, "GotoShapeWord", 8}, Case{7, "GotoMainMenu", 7}}) {
        Tutorial& tutorial = tutorialAt(c.step);
        run(c.operation);
        EXPECT_EQ(tutorial.CurrentStep, c.after) << c.operation << " at step " << c.step;
        // The old tutorial has to be gone before the next case builds its own, or two would be in
        // the tree at once.
        platform::destroy(tutorial.node());
        frames(1);
    }
}

TEST_F(NavigatorTest, AStepsHintShowsOnlyOnItsOwnScreenAndComesBackWithIt) {
    build();
    Tutorial& tutorial = tutorialAt(2);
    // Gives each of the ten steps a slot without a screen; the two that matter are filled in
    // below.
    tutorial.StepScreens.assign(10, nullptr);
    tutorial.StepScreens[3] = nodes[2]; // the puzzle page
    tutorial.StepScreens[4] = nodes[1]; // the collection
    platform::Node& step3 = *tutorial.Steps[3];
    // Starting at step 2, opening the puzzle from the collection both moves the tutorial to step 3
    // and shows the screen that step 3 belongs to.
    run("GotoShapePageFromList");
    ASSERT_EQ(tutorial.CurrentStep, 3);
    EXPECT_TRUE(step3.activeSelf());
    for (const char* away : {"GotoShapeList", "GotoShapeWord", "GotoMainMenu"}) {
        run(away);
        EXPECT_FALSE(step3.activeSelf()) << away;
    }
    run("GotoShapePageFromWord");
    EXPECT_TRUE(step3.activeSelf()) << "back with its screen";
    EXPECT_EQ(tutorial.CurrentStep, 3);

    // The tutorial can be ahead of the screen: step 4 becomes current while the puzzle is still
    // shown, and its hint waits for the collection.
    tutorial.NextStep();
    EXPECT_FALSE(tutorial.Steps[4]->activeSelf()) << "its screen is not shown";
    run("GotoShapeList");
    EXPECT_TRUE(tutorial.Steps[4]->activeSelf());
}

TEST_F(NavigatorTest, BackClosesAPopupFirstThenSavesAndQuitsOnTheMenu) {
    build();
    run("ShowOptions");
    backKey();
    EXPECT_EQ(shown(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(backend.headlessDevice().quitCalled);
    // Closing the popup was itself a back press, and one on the menu right after it would not
    // quit.
    pauseBeforeBack();
    // The window goes at once on a quit: the progress must be on disk by then, and no frame
    // may be drawn after it.
    int windowGone = 0;
    bool savedBeforeWindowWent = false;
    backend.onBeginQuit = [&] {
        ++windowGone;
        // Checked inside the callback, at the moment the window goes; a check after the frames
        // would also accept a save that came too late.
        savedBeforeWindowWent = platform::files::exists(dataDir() + "/SaveGame.dat");
    };
    int drawnAfterQuit = 0;
    // Counts a presented frame only if the engine has already been asked to quit.
    backend.onPresent = [&](platform::Engine& e) { drawnAfterQuit += e.quitRequested() ? 1 : 0; };
    backKey();
    // Two more frames give a late drawing or a second quit the chance to show up in the counters.
    frames(2);
    EXPECT_TRUE(backend.headlessDevice().quitCalled);
    EXPECT_TRUE(traced("save"));
    EXPECT_EQ(windowGone, 1);
    EXPECT_TRUE(savedBeforeWindowWent);
    EXPECT_EQ(drawnAfterQuit, 0);
}

TEST_F(NavigatorTest, MashingBackWalksOutToTheMenuAndQuitsOnlyAfterAPause) {
    build();
    run("GotoShapeList");
    run("GotoShapePageFromList");
    // Each round takes 8 frames, or 0.32 seconds. The first press leads to the collection and the
    // second to the menu; the other six arrive too soon after the one before and must neither quit
    // nor save.
    for (int press = 0; press < 8; ++press) { // about three presses a second
        backKey();
        frames(7);
    }
    EXPECT_EQ(shown(), std::vector<std::string>{"MainMenu"});
    EXPECT_FALSE(backend.headlessDevice().quitCalled);
    EXPECT_FALSE(traced("save"));
    pauseBeforeBack();
    backKey();
    EXPECT_TRUE(backend.headlessDevice().quitCalled);
    EXPECT_TRUE(traced("save"));
}

// The options button sits where the back button was: only a tap right after a back brought the
// menu up is taken for a child's second tap.
TEST_F(NavigatorTest, TheGateStaysClosedOnlyRightAfterABackToTheMenu) {
    struct Case {
        const char* way;
        const char* from;
        bool byBack;
        double after;
        bool opens;
    };
    // The same 0.1 seconds is refused after a back and accepted after the menu's own button, so
    // the way to the menu decides and not the time alone. 0.6 seconds after a back the gate opens
    // again.
    for (const Case c : {Case{"back from the collection", "GotoShapeList", true, 0.1, false},
                         Case{"back from the world", "GotoShapeWord", true, 0.1, false},
                         Case{"back, then a pause", "GotoShapeList", true, 0.6, true},
                         Case{"the menu's own button", "GotoShapeList", false, 0.1, true}}) {
        build();
        run(c.from);
        c.byBack ? backKey() : run("GotoMainMenu");
        seconds(c.after);
        run("ShowParentalForOptions");
        EXPECT_EQ(nodes[4]->activeSelf(), c.opens) << c.way;
        // The pointers are dropped before their nodes are destroyed. The frame at the end lets the
        // destruction finish before the next case builds a new tree.
        nodes.clear();
        for (const auto& child : root().children()) {
            platform::destroy(*child);
        }
        frames(1);
    }
}

TEST_F(NavigatorTest, BackFromEachScreenGoesWhereTheChildCameFrom) {
    build();
    struct Case {
        const char* from;
        const char* to;
    };
    // The puzzle appears twice because its way back depends on where it was opened: the collection
    // in one case, the world in the other.
    for (const Case c :
         {Case{"GotoShapeList", "MainMenu"}, Case{"GotoShapeWord", "MainMenu"},
          Case{"GotoShapePageFromList", "ShapeList"}, Case{"GotoShapePageFromWord", "ShapeWord"}}) {
        run(c.from);
        backKey();
        EXPECT_EQ(shown(), std::vector<std::string>{c.to}) << "back after " << c.from;
    }
    EXPECT_EQ(world->unlocks, 1) << "only the puzzle opened from the world shows its unlock";
    // Entering the world by its own operation must not ask for the unlock again, so the count
    // stays at 1.
    run("GotoMainMenu");
    run("GotoShapeWord");
    EXPECT_EQ(world->unlocks, 1) << "and only once";
    EXPECT_FALSE(backend.headlessDevice().quitCalled);
}

TEST_F(NavigatorTest, MusicPlaysOnEveryScreenButTheWorldAndFollowsTheToggle) {
    build();
    EXPECT_TRUE(music().isPlaying());
    frames(10);
    trace.clear();
    // Both operations want the tune that is already playing. No play line may appear, as that
    // would mean it had jumped back to its start.
    run("EnableMusic");
    run("GotoShapeList");
    EXPECT_FALSE(traced("music play music_main")) << "a playing tune is not restarted";
    run("GotoShapeWord");
    EXPECT_FALSE(music().isPlaying());
    run("GotoMainMenu");
    // The check above found no play line before the world was entered, so this one comes from the
    // return to the menu.
    EXPECT_TRUE(traced("music play music_main"));

    trace.clear();
    run("ToggleMusic");
    EXPECT_FALSE(SPermanetVariables::musicOn);
    EXPECT_FALSE(music().isPlaying());
    // A change of screen asks for music as well, and the switch has to win over it.
    run("GotoShapeList");
    EXPECT_FALSE(music().isPlaying()) << "music stays off while it is switched off";
    run("ToggleMusic");
    EXPECT_TRUE(SPermanetVariables::musicOn);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(traced("music play music_main")) << "from its beginning";
}

// The collection and the puzzle with tunes of their own, the menu with the navigator's `music`.
class TuneFamilyTest : public NavigatorTest {
protected:
    void buildWithTunes() {
        build();
        // Set after the build, so the menu's tune is already playing and its start is no longer in
        // the trace. What the tests find there are later starts only.
        main->ShapeListMusic = testsupport::makeClip(dataDir(), "music_collection", 30);
        main->ShapePageMusic = testsupport::makeClip(dataDir(), "music_puzzle", 30);
    }
    // Lists the tunes in the order they started. The text searched for is 11 characters long, so a
    // line ending in "music play music_puzzle" gives "music_puzzle".
    std::vector<std::string> tunesStarted() const {
        std::vector<std::string> tunes;
        for (const auto& line : trace) {
            if (const auto at = line.find("music play "); at != std::string::npos) {
                tunes.push_back(line.substr(at + 11));
            }
        }
        return tunes;
    }
    std::string playing() const { return music().isPlaying() ? music().clip->name : "nothing"; }
};

TEST_F(TuneFamilyTest, AChangeOfScreenFadesTheOldTuneOutAndTheNewOneIn) {
    buildWithTunes();
    run("GotoShapeList");
    EXPECT_EQ(playing(), "music_main") << "no hard cut: the menu's tune fades out first";
    int fadeFrames = 1;
    // The counter equals the number of frames stepped so far, and leaving through the break skips
    // the increment, so it ends as the frame on which the new tune took over. The limit of 50
    // frames, two seconds, keeps a fade that never ends from hanging the test.
    for (float before = music().volume(); fadeFrames < 50; ++fadeFrames) {
        frames(1);
        if (playing() != "music_main") {
            break;
        }
        EXPECT_LT(music().volume(), before) << "frame " << fadeFrames;
        before = music().volume();
    }
    // The tolerance is a little more than one frame, which lasts 0.04 seconds, since the change
    // can only fall on a frame.
    EXPECT_NEAR(fadeFrames / 25.0, MusicFader::kFadeOutSeconds, 0.05);
    EXPECT_EQ(tunesStarted(), std::vector<std::string>{"music_collection"});
    EXPECT_LT(music().volume(), 0.1f) << "the new tune starts silent";
    const float previous = music().volume();
    frames(10);
    EXPECT_GT(music().volume(), previous) << "and rises";
    seconds(MusicFader::kFadeInSeconds);
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);

    run("GotoShapePageFromList");
    // Two seconds let the fade out and the fade in both finish, so each of these changes starts
    // from a settled tune.
    seconds(2);
    run("GotoShapeList");
    seconds(2);
    run("GotoMainMenu");
    seconds(2);
    EXPECT_EQ(tunesStarted(), (std::vector<std::string>{"music_collection", "music_puzzle",
                                                        "music_collection", "music_main"}));
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

TEST_F(TuneFamilyTest, ATuneThatTheNextScreenSharesPlaysOnWithoutARestart) {
    buildWithTunes();
    // With no tune of its own, the puzzle falls back to the navigator's general one, which is
    // already playing.
    main->ShapePageMusic = nullptr;
    run("GotoShapePageFromList");
    seconds(2);
    EXPECT_TRUE(tunesStarted().empty()) << "a screen without a tune of its own plays the menu's";
    EXPECT_EQ(playing(), "music_main");

    // Back on the menu while its tune was fading out towards the collection's: it comes back.
    run("GotoShapeList");
    frames(5);
    const float faded = music().volume();
    // Makes sure the fade was under way. If the volume were still full, the checks below would
    // prove nothing about recovering from it.
    ASSERT_LT(faded, 1.0f);
    run("GotoMainMenu");
    seconds(2);
    EXPECT_TRUE(tunesStarted().empty());
    EXPECT_EQ(playing(), "music_main");
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
}

TEST_F(TuneFamilyTest, SwitchedOffTheMusicStaysSilentOnEveryScreenAndComesBackWithTheScreensTune) {
    buildWithTunes();
    run("GotoShapeList");
    frames(5);
    // Switched off in the middle of the fade, when the menu's tune is on its way out and the
    // collection's is waiting to follow.
    run("ToggleMusic");
    for (const char* screen : {"GotoShapePageFromList", "GotoMainMenu", "GotoShapeList"}) {
        run(screen);
        seconds(2);
        EXPECT_EQ(playing(), "nothing") << screen;
    }
    EXPECT_TRUE(tunesStarted().empty()) << "no tune the fade had lined up starts later";
    // The loop ended on the collection, so that is the tune to start, and at full volume with no
    // fade because nothing was playing before it.
    run("ToggleMusic");
    EXPECT_EQ(tunesStarted(), std::vector<std::string>{"music_collection"});
    EXPECT_FLOAT_EQ(music().volume(), 1.0f) << "a switch starts the tune at once";

    // The world stops the music in the middle of a fade; the menu then starts its tune whole.
    run("GotoShapePageFromList");
    frames(5);
    run("GotoShapeWord");
    EXPECT_EQ(playing(), "nothing");
    seconds(2);
    run("GotoMainMenu");
    EXPECT_EQ(playing(), "music_main");
    EXPECT_FLOAT_EQ(music().volume(), 1.0f);
    // The puzzle's tune is missing from the list: it was waiting for the fade when the world
    // stopped the music, and it was dropped.
    EXPECT_EQ(tunesStarted(), (std::vector<std::string>{"music_collection", "music_main"}));
}

// Whichever of the two sees the key first, one press closes the gate and does nothing else.
class GateBackTest : public NavigatorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GateBackTest, OneBackPressWithTheTypedGateShownOnlyClosesTheGate) {
    // The parameter decides whose frame hook runs first. With the navigator first it must leave
    // the press to the gate; with the gate first, the gate is already closed when the navigator
    // looks, and the press must still count as used.
    build(GetParam());
    Node& gateNode = *nodes[4];
    auto& gate = gateNode.addComponent<ParentalCtrl>();
    int events = 0;
    // Closing by the back key is neither a right nor a wrong answer, so both events feed one
    // counter that has to stay at 0.
    gate.Success.addListener([&] { ++events; });
    gate.Fail.addListener([&] { ++events; });
    // A press that got through to the navigator would show differently on each screen: it would
    // leave the collection for the menu, and on the menu it could quit.
    for (const char* screen : {"GotoShapeList", "GotoMainMenu"}) {
        run(screen);
        run("ShowParentalForOptions");
        // Gives the gate a frame on screen before the key arrives.
        frames(1);
        const int before = main->currentScreen();
        backKey();
        EXPECT_FALSE(gateNode.activeSelf()) << screen;
        EXPECT_EQ(main->currentScreen(), before) << screen;
        // Only the screen may remain visible; a second name would mean that a popup is still open.
        EXPECT_EQ(shown().size(), 1u) << screen;
    }
    EXPECT_FALSE(backend.headlessDevice().quitCalled);
    EXPECT_EQ(events, 0);
}

INSTANTIATE_TEST_SUITE_P(NavigatorBeforeOrAfterTheGate, GateBackTest, ::testing::Bool(),
                         [](const auto& info) {
                             // True puts the navigator before the gate in the tree, and the suffix
                             // makes a failing order readable in the test's name.
                             return info.param ? "NavigatorFirst" : "GateFirst";
                         });

} // namespace
