/*
 * Checks the launcher's command line options, the parser for its test scripts, and the runner that
 * plays such scripts against a live engine. The option and parser tests work on text alone and
 * look at the returned variant, which holds either the result or an error. The runner tests build
 * a small menu, parse a script, run it to its end or first error, and then compare recorded
 * clicks, frame counts, submitted text or a dumped node tree.
 */
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/input/event_system.h"
#include "platform/launcher/node_target.h"
#include "platform/launcher/options.h"
#include "platform/launcher/script.h"
#include "platform/launcher/script_runner.h"
#include "platform/launcher/tree_dump.h"
#include "platform/scene/node.h"
#include "platform/ui/input_field.h"

#include "support/engine_fixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// A refused command line fails the test with the parser's message, but default options are still
// returned, so the caller's other checks run instead of throwing on the wrong variant member.
Options parsed(std::vector<std::string> args) {
    auto result = parseOptions(args);
    EXPECT_TRUE(std::holds_alternative<Options>(result)) << std::get<OptionsError>(result).message;
    return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

// Returns the error text, or "accepted" when there was no error, so a wrongly accepted option
// shows up as such in the failed match.
std::string refused(std::vector<std::string> args) {
    auto result = parseOptions(args);
    return std::holds_alternative<OptionsError>(result) ? std::get<OptionsError>(result).message
                                                        : "accepted";
}

TEST(Options, EveryOptionIsRead) {
    const Options o = parsed({"--headless",
                              "--windowed",
                              "--size",
                              "640x400",
                              "--dpi",
                              "320",
                              "--data-dir",
                              "d",
                              "--assets",
                              "a",
                              "--system-language",
                              "zh-Hans",
                              "--seed",
                              "42",
                              "--script",
                              "s.txt",
                              "--log",
                              "l.txt",
                              "--trace",
                              "t.txt",
                              "--renderer",
                              "canvas"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.size, Vec2(640, 400));
    EXPECT_EQ(o.dpi, 320.0f);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_EQ(o.systemLanguage, "zh-Hans");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.log, "l.txt");
    EXPECT_EQ(o.trace, "t.txt");
    EXPECT_EQ(o.renderer, WindowRenderer::Canvas);
    // The three renderer choices are each read once: canvas above, accelerated here, and automatic
    // when the option is missing.
    EXPECT_EQ(parsed({"--renderer", "accelerated"}).renderer, WindowRenderer::Accelerated);
    EXPECT_EQ(parsed({}).renderer, WindowRenderer::Automatic);
    EXPECT_TRUE(parsed({"--version"}).version);
    EXPECT_TRUE(parsed({"--help"}).help);
    EXPECT_FALSE(parsed({}).headless);
}

TEST(Options, BadOptionsAreNamed) {
    EXPECT_THAT(refused({"--fullscreen"}), HasSubstr("'--fullscreen'"));
    EXPECT_THAT(refused({"--size"}), HasSubstr("--size needs a value"));
    // Covers a missing "x", a missing height or width, a zero side, a fraction and plain letters.
    // Both sides must be whole numbers above zero.
    for (const char* size : {"1280", "1280x", "x800", "0x800", "12.5x8", "axb"}) {
        EXPECT_THAT(refused({"--size", size}), HasSubstr("--size expects")) << size;
    }
    EXPECT_THAT(refused({"--dpi", "-3"}), HasSubstr("--dpi"));
    EXPECT_THAT(refused({"--seed", "ten"}), HasSubstr("--seed"));
    EXPECT_THAT(refused({"--renderer", "opengl"}), HasSubstr("--renderer expects auto"));
    // An option that takes a value is refused when it comes last, even after a valid one.
    EXPECT_THAT(refused({"--headless", "--script"}), HasSubstr("--script needs a value"));
}

// Parses a script that is expected to be valid. On a mistake the test fails with the parser's
// message and an empty list is returned, so callers that index into the result check its size
// first.
std::vector<ScriptCommand> commands(std::string_view text) {
    auto result = parseScript(text);
    EXPECT_TRUE((std::holds_alternative<std::vector<ScriptCommand>>(result)))
        << std::get<ScriptError>(result).message;
    return std::holds_alternative<std::vector<ScriptCommand>>(result)
               ? std::get<std::vector<ScriptCommand>>(result)
               : std::vector<ScriptCommand>{};
}

TEST(Script, CommandsTargetsAndCommentsAreRead) {
    const auto c = commands("# a comment\n"
                            "wait 1.5\n"
                            "frames 3   # trailing comment\n"
                            "\n"
                            "tap 100,200\n"
                            "hold Menu/Play 2\n"
                            "drag Tray/Piece3 \"Board/Slot 3\"\n"
                            "drag 0,0 10,10 1\n"
                            "key back\n"
                            "key enter\n"
                            "type \"4 2\"\n"
                            "press a\nmove b\nrelease c\n"
                            "screenshot out.png\n"
                            "dump tree.json");
    // The checks below index up to 13, so the test must stop here if a command was lost. The
    // comment line and the blank line give no command.
    ASSERT_EQ(c.size(), 14u);
    using Kind = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].target.point, Vec2(100, 200));
    EXPECT_EQ(c[2].line, 5);
    EXPECT_EQ(c[3].target.path, "Menu/Play");
    EXPECT_EQ(c[3].seconds, 2);
    // Quotes let a path contain a space, and they are not part of the stored path.
    EXPECT_EQ(c[4].to.path, "Board/Slot 3");
    EXPECT_EQ(c[4].seconds, 0.5); // the default drag time
    EXPECT_EQ(c[5].seconds, 1);
    EXPECT_EQ(c[6].kind, Kind::KeyBack);
    EXPECT_EQ(c[7].kind, Kind::KeyEnter);
    EXPECT_EQ(c[8].kind, Kind::Type);
    EXPECT_EQ(c[8].text, "4 2");
    EXPECT_EQ(c[11].kind, Kind::Release);
    EXPECT_EQ(c[12].file, "out.png");
    EXPECT_EQ(c[13].kind, Kind::Dump);
}

TEST(Script, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    for (const Case c :
         {Case{"wait 1\njump 3", 2, "unknown command 'jump'"},
          Case{"tap", 1, "'tap' needs a target"}, Case{"\n\nhold 1,1", 3, "'hold' needs seconds"},
          Case{"wait soon", 1, "expects seconds"}, Case{"frames 2.5", 1, "whole number"},
          Case{"key home", 1, "'back' and 'enter'"}, Case{"type", 1, "needs a text"},
          Case{"tap a b", 1, "too many"}, Case{"tap \"open", 1, "unclosed quote"},
          // Found by fuzzing: counts past the frame counter's range.
          Case{"frames 5555555555555555555555555555", 1, "at most a day"},
          Case{"drag 1,1 2,2 1e300", 1, "at most a day"}}) {
        auto result = parseScript(c.text);
        // Stops the test before std::get, which would throw if the text had been accepted.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(result).line, c.line) << c.text;
        EXPECT_THAT(std::get<ScriptError>(result).message, HasSubstr(c.message)) << c.text;
    }
}

TEST(Script, FingersAreNumberedAndLiftWhereTheyAreUnlessTold) {
    const auto c = commands("finger 1 down 10,400\nfinger 10 move Menu/Play\nfinger 1 up\n"
                            "finger 2 up 5,5");
    ASSERT_EQ(c.size(), 4u);
    using Kind = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, Kind::FingerDown);
    EXPECT_EQ(c[0].finger, 1);
    EXPECT_EQ(c[0].target.point, Vec2(10, 400));
    EXPECT_EQ(c[1].kind, Kind::FingerMove);
    EXPECT_EQ(c[1].finger, 10);
    EXPECT_EQ(c[1].target.path, "Menu/Play");
    EXPECT_EQ(c[2].kind, Kind::FingerUp);
    // A lift without a place is left marked as not given, so the runner can tell it from a lift at
    // a point, such as the one at (5, 5) below.
    EXPECT_FALSE(c[2].target.given());
    EXPECT_EQ(c[3].target.point, Vec2(5, 5));

    // Down and move need a target while up may go without. Finger numbers are whole and run from 1
    // to 10, so 0, 11, 1.5 and "one" are refused. The first entry spells out std::pair so that the
    // list's type can be deduced; the others convert to it.
    for (const auto& [text, message] : {std::pair{"finger", "needs a finger's number"},
                                        {"finger 1", "needs 'down', 'move'"},
                                        {"finger 0 down 1,1", "from 1 to 10, not '0'"},
                                        {"finger 11 up", "from 1 to 10"},
                                        {"finger 1.5 up", "from 1 to 10"},
                                        {"finger one up", "from 1 to 10"},
                                        {"finger 1 press 1,1", "not 'press'"},
                                        {"finger 1 down", "'finger 1 down' needs a target"},
                                        {"finger 2 move", "'finger 2 move' needs a target"},
                                        {"finger 1 up 1,1 2,2", "too many"}}) {
        auto result = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << text;
        EXPECT_THAT(std::get<ScriptError>(result).message, HasSubstr(message)) << text;
    }
}

// Holds two nodes called "Play", of which only the one in the menu is active at first. Click
// handlers record full paths, so the tests can tell which of the two was hit.
class ScriptRunTest : public testsupport::EngineTest {
protected:
    ScriptRunTest() {
        frames(1);
        Node& menu = root().createChild("Menu");
        // Offsets are from the canvas centre: on the 1280 by 800 canvas, Play is centred at (440,
        // 400) and Options at (840, 400).
        button(menu, "Play", {-200, 0});
        button(menu, "Options", {200, 0});
        Node& popup = root().createChild("Popup");
        button(popup, "Play", {0, -300});
        // While the popup is hidden, "Play" has one active match; a test that shows the popup
        // makes the name ambiguous.
        popup.setActive(false);
    }
    Node& button(Node& parent, const std::string& name, Vec2 at) {
        Node& n = parent.createChild(name);
        n.anchoredPosition = at;
        n.sizeDelta = {200, 100};
        n.addComponent<Image>();
        n.addComponent<Text>().setText(name);
        class Counter : public ComponentOf<Counter>, public PointerClickHandler {
        public:
            explicit Counter(std::vector<std::string>& log) : log_(&log) {}
            void onPointerClick(PointerEventData&) override { log_->push_back(node().path()); }

        private:
            std::vector<std::string>* log_;
        };
        n.addComponent<Counter>(clicks);
        return n;
    }
    // Each call makes a new runner and keeps it after the run, so that its error can still be
    // read. The click journal is not emptied, so it gathers over several calls in one test.
    bool play(std::string_view text) {
        runner = std::make_unique<ScriptRunner>(engine, commands(text), "test.txt");
        return runner->run();
    }

    // Declared before the click journal and the runner, so it is destroyed after them.
    EventSystem events{engine};
    std::vector<std::string> clicks;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunTest, TargetsAreTheActiveNodeWhosePathEndsSo) {
    // The three taps cover a bare name, a longer path ending and a point. The point is the centre
    // of Options, so that button is clicked twice in a row.
    EXPECT_TRUE(play("tap Play\ntap Menu/Options\ntap 840,400"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/Play", "Canvas/Menu/Options",
                                                "Canvas/Menu/Options"}));
    root().find("Popup")->setActive(true);
    // With both "Play" nodes active the runner refuses to choose. The first command is there to
    // show that the error names the line that failed, which is 2.
    EXPECT_FALSE(play("frames 1\ntap Play"));
    EXPECT_THAT(runner->error(), HasSubstr("test.txt:2: 'Play' matches 2 active nodes"));
    EXPECT_FALSE(play("tap Menu/Missing"));
    EXPECT_THAT(runner->error(), HasSubstr("test.txt:1: no active node matches 'Menu/Missing'"));
    // Whole names only: "lay" is not "Play".
    EXPECT_FALSE(play("tap lay"));
}

TEST_F(ScriptRunTest, AFingerHeldOnTheEdgeLeavesAnotherFreeToTap) {
    // The first finger rests at x 5, clear of the buttons, and stays down until the last command.
    // Both taps by other fingers must still click while it is held.
    EXPECT_TRUE(play("finger 1 down 5,400\nfinger 2 down Play\nfinger 2 up\nwait 1\n"
                     "finger 3 down Options\nfinger 3 up Options\nfinger 1 up"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/Play", "Canvas/Menu/Options"}));
    // Each finger command is one frame.
    EXPECT_EQ(engine.time().frameCount, 1 + 5 + 25 + 1);

    // State carries over between the commands of one script: finger 5 may lift once but not twice.
    // Each entry uses a finger of its own, and finger 4 is still down when its script stops with
    // an error.
    for (const auto& [text, message] :
         {std::pair{"finger 1 move 1,1", "test.txt:1: finger 1 is not down"},
          {"finger 4 down 1,1\nfinger 4 down 2,2", "test.txt:2: finger 4 is down already"},
          {"finger 5 down 1,1\nfinger 5 up\nfinger 5 up", "test.txt:3: finger 5 is not down"},
          {"finger 6 down Missing", "test.txt:1: no active node matches 'Missing'"}}) {
        EXPECT_FALSE(play(text)) << text;
        EXPECT_THAT(runner->error(), HasSubstr(message)) << text;
    }
}

TEST_F(ScriptRunTest, TimeAdvancesInWholeFrames) {
    const long start = engine.time().frameCount;
    // At 25 frames a second, "wait 1" is 25 frames and "wait 0.01" still takes a whole one. A tap
    // takes two, one to press and one to release. Hold and drag put 0.2 * 25 = 5 frames between
    // those two, which makes 7 each.
    EXPECT_TRUE(
        play("wait 1\nframes 3\ntap Play\nwait 0.01\nhold Play 0.2\ndrag Play Options 0.2"));
    // 25 + 3 + 2 + 1 + (1 + 5 + 1) + (1 + 5 + 1)
    EXPECT_EQ(engine.time().frameCount - start, 45);
}

TEST_F(ScriptRunTest, TypedTextAndEnterReachTheFocusedField) {
    Node& node = root().createChild("Answer");
    node.sizeDelta = {200, 100};
    node.addComponent<Image>();
    auto& field = node.addComponent<InputField>();
    std::vector<std::string> submitted;
    field.onSubmit.addListener([&](std::string text) { submitted.push_back(std::move(text)); });
    frames(1);
    // Text typed before the tap is lost, since no field has the focus yet. After it, " 9 " and "x"
    // are joined by the field, with the quoted spaces kept, and enter submits them once as " 9 x".
    EXPECT_TRUE(play("type ignored\ntap Answer\ntype \" 9 \"\ntype x\nkey enter"));
    EXPECT_EQ(submitted, std::vector<std::string>{" 9 x"}) << "nothing reaches an unfocused field";
}

// The quit comes around frame 5, in the middle of a wait that would take 250 frames. The run still
// counts as a success, and the tap after the wait is not tried; its target does not exist, so
// trying it would give false.
TEST_F(ScriptRunTest, TheScriptStopsWhenTheGameQuits) {
    class Quitter : public ComponentOf<Quitter> {
    protected:
        void update() override {
            if (Time::frameCount() >= 5) {
                Engine::current().backend().device().quit();
            }
        }
    };
    root().addComponent<Quitter>();
    EXPECT_TRUE(play("wait 10\ntap Nowhere"));
    EXPECT_LT(engine.time().frameCount, 10);
}

TEST_F(ScriptRunTest, DumpListsExactlyTheActiveNodes) {
    // These colour values are exact in binary floating point, so the dumped numbers can be
    // compared without a tolerance.
    root().find("Menu/Options")->getComponent<Image>()->color = {1, 0, 0, 0.5f};
    const std::string file = dataDir() + "/tree.json";
    EXPECT_TRUE(play("dump " + file));
    std::ifstream in(file);
    const auto tree = nlohmann::json::parse(in);
    std::vector<std::string> paths;
    for (const auto& entry : tree) {
        paths.push_back(entry["path"]);
    }
    // Parents come before their children. The popup and its "Play" are missing because the popup
    // is hidden. Paths are not unique in a dump: "Canvas" appears twice.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Menu", "Canvas/Menu/Play",
                                               "Canvas/Menu/Options", "Canvas"}));
    const auto& options = tree[3];
    EXPECT_EQ(options["name"], "Options");
    EXPECT_EQ(options["text"], "Options");
    EXPECT_EQ(options["color"], nlohmann::json({1.0, 0.0, 0.0, 0.5}));
    // The rectangle is given by its lower left corner in screen pixels: the centre (840, 400) less
    // half of 200 by 100 is (740, 350).
    EXPECT_EQ(options["rect"],
              nlohmann::json({{"x", 740.0}, {"y", 350.0}, {"width", 200.0}, {"height", 100.0}}));
    // Entry 1 is the menu, which has no image or text; such a node leaves the key out instead of
    // writing a default colour.
    EXPECT_FALSE(tree[1].contains("color"));
}

} // namespace
