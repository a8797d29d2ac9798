/*
 * Runs the game's executable from the outside and judges it by its exit status, its output and the
 * files it leaves behind. Plain option checks go through GameRun::withArguments, while script
 * checks hand their script to the GameRun constructor and then read the dumps, screenshot or
 * trace. The two window tests begin with GameRun::emptyFolder instead and build their own shell
 * command, because the game has to be started inside xvfb-run. What they leave in that folder is
 * read back through the same GameRun.
 */
#include "e2e/support/game_run.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using e2e::GameRun;
using ::testing::HasSubstr;

namespace {

TEST(Executable, VersionAndHelpExitCleanly) {
    const GameRun version = GameRun::withArguments({"--version"});
    EXPECT_EQ(version.status(), 0);
    EXPECT_THAT(version.standardOutput(), HasSubstr("little-shapes "));
    const GameRun help = GameRun::withArguments({"--help"});
    EXPECT_EQ(help.status(), 0);
    EXPECT_THAT(help.standardOutput(), HasSubstr("--system-language CODE"));
}

TEST(Executable, BadOptionsExitWithStatusTwoNamingTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    // The --dpi case ends right after the option, so it covers a missing value; the others give an
    // unknown option, a malformed size or a path that does not exist. Each must yield status 2 and
    // an error that repeats the option.
    for (const auto& c :
         {Case{{"--headless", "--colour", "blue"}, "--colour"},
          Case{{"--headless", "--size", "big"}, "--size"}, Case{{"--headless", "--dpi"}, "--dpi"},
          Case{{"--headless", "--script", "/no/such/script.txt"}, "--script"},
          Case{{"--headless", "--assets", "/no/such/folder"}, "--assets"},
          Case{{"--headless", "--log", "/no/such/folder/log.txt"}, "--log"}}) {
        const GameRun run = GameRun::withArguments(c.arguments);
        EXPECT_EQ(run.status(), 2) << c.named;
        EXPECT_THAT(run.standardError(), HasSubstr(c.named));
    }
}

TEST(Executable, ScriptMistakesExitWithStatusTwoNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The scene's root and the root of the nodes kept across scenes are both "Canvas".
    for (const auto& c : {Case{"frames 1\nwiggle 3\n", "script.txt:2: unknown command 'wiggle'"},
                          Case{"wait 0.1\n\ntap Canvas\n", "script.txt:3: 'Canvas' matches"},
                          Case{"# nothing here\ntap No/Such/Node\n",
                               "script.txt:2: no active node matches 'No/Such/Node'"}}) {
        const GameRun run(c.script);
        EXPECT_EQ(run.status(), 2) << c.script;
        EXPECT_THAT(run.standardError(), HasSubstr(c.message));
    }
}

TEST(Executable, ScriptsDumpTheTreeAndTakeScreenshots) {
    // The dump and the screenshot come before the tap, so both show the game after three frames,
    // untouched.
    const GameRun run("frames 3\ndump tree.json\nscreenshot shot.png\ntap 640,400\nframes 2\n",
                      {"--size", "640x400", "--seed", "3"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("tree.json");
    // Stops the test here on a missing or empty dump, since the checks below index its first
    // entry.
    ASSERT_TRUE(tree && tree->is_array() && !tree->empty());
    EXPECT_EQ((*tree)[0]["path"], "Canvas");
    EXPECT_EQ((*tree)[0]["rect"]["width"], 640.0);
    for (const auto& node : *tree) {
        EXPECT_TRUE(node.contains("name") && node.contains("rect")) << node.dump();
        EXPECT_THAT(node["path"].get<std::string>(), HasSubstr(node["name"].get<std::string>()));
    }
    // IMG_Load gives the caller ownership of the surface, hence the SDL_FreeSurface at the end.
    SDL_Surface* shot = IMG_Load(run.path("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 400);
    SDL_FreeSurface(shot);
}

// Both runs share script and seed, so a clock reading or unseeded random number that reached the
// node tree or the trace would show up as a difference.
TEST(Executable, RunsAreRepeatable) {
    const std::string script = "frames 5\ntap 640,400\nwait 1\ndump tree.json\n";
    const GameRun first(script, {"--seed", "11"});
    const GameRun second(script, {"--seed", "11"});
    ASSERT_EQ(first.status(), 0) << first.standardError();
    EXPECT_EQ(first.file("tree.json"), second.file("tree.json"));
    EXPECT_EQ(first.traceLines(), second.traceLines());
}

// A real window on a virtual X server, with SDL's silent sound driver.
TEST(Executable, OpensARealWindowUnderXvfb) {
    if (GameRun::shell("command -v xvfb-run > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); scripts/install-deps "
                        "installs it";
    }
    GameRun run = GameRun::emptyFolder();
    const std::string folder = run.folder();
    const std::string script = folder + "/script.txt";
    // The doubled backslashes reach the shell as \n, which printf turns into line breaks.
    GameRun::shell("printf 'frames 25\\ntap 640,400\\nframes 5\\ndump tree.json\\n' > " +
                   e2e::shellQuoted(script));
    // The cd comes first because data, log.txt, script.txt and out.txt are relative paths, and
    // run.file looks for them in this folder.
    const std::string command =
        "cd " + e2e::shellQuoted(folder) +
        // The GL driver that the window loads keeps memory past its unloading, out of the
        // leak checker's sight; headless runs are checked whole.
        " && SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 " +
        "xvfb-run -a -s '-screen 0 1280x800x24' " + e2e::shellQuoted(e2e::gameExecutable()) +
        " --windowed --size 1280x800 --data-dir data --log log.txt" +
        " --script script.txt > out.txt 2>&1";
    ASSERT_EQ(GameRun::shell(command), 0) << run.file("out.txt").value_or("");
    const auto log = run.file("log.txt").value_or("");
    // Xvfb's only OpenGL is Mesa's software one, which the canvas stands in for.
    EXPECT_THAT(log, HasSubstr("info Renderer canvas: "));
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree && !tree->empty());
    EXPECT_EQ((*tree)[0]["rect"]["width"], 1280.0);
}

// Full screen on an X server without a window manager: nothing but the game can make its window
// as big as the screen it lays out for.
TEST(Executable, FullScreenWindowCoversTheScreenWithoutAWindowManager) {
    if (GameRun::shell("command -v xvfb-run > /dev/null 2>&1 && command -v xwininfo > /dev/null "
                       "2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run or xwininfo is not installed (Debian packages xvfb and "
                        "x11-utils); scripts/install-deps installs them";
    }
    GameRun run = GameRun::emptyFolder();
    const std::string folder = run.folder();
    // The script must outlast the measuring, which sleeps up to 100 times 0.1 s, about 10 s,
    // before giving up; 20 s leaves room for slow starts.
    GameRun::shell("printf 'wait 20\\n' > " + e2e::shellQuoted(folder + "/script.txt"));
    // Waits for the window to be mapped, measures it and ends the game.
    const std::string measure = e2e::shellQuoted(e2e::gameExecutable()) +
                                " --data-dir data --script script.txt & game=$!; "
                                "for i in $(seq 100); do "
                                "xwininfo -name 'Little Shapes' > window.txt 2>/dev/null "
                                "&& break; sleep 0.1; done; kill $game; wait $game";
    // The measuring script is quoted as a whole because sh -c takes it as one argument. The status
    // is not checked, as the game is ended by kill; window.txt decides.
    GameRun::shell("cd " + e2e::shellQuoted(folder) +
                   " && SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1600x900x24' sh -c " +
                   e2e::shellQuoted(measure) + " > out.txt 2>&1");
    const auto window = run.file("window.txt").value_or("");
    // No --size is passed, so 1600 by 900 can only come from the virtual screen.
    EXPECT_THAT(window, HasSubstr("Width: 1600")) << window << run.file("out.txt").value_or("");
    EXPECT_THAT(window, HasSubstr("Height: 900"));
}

} // namespace
