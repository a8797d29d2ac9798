/*
 * Starts the game's executable as a separate process and judges it from outside, by its exit
 * status, its two output streams and the log, trace, dump and screenshot files it leaves. A run is
 * given a script, or a bare argument list, or is built by hand: an empty folder is filled first
 * and a shell command then starts the game inside it, for cases that need their own environment or
 * an X server. Finished scripts are expected to end with status 0, refused options and scripts
 * with 2. The two unreadable-save tests play the same script and share one helper for their common
 * checks; otherwise each test stands on its own folders.
 */
#include "e2e/support/game_run.h"

#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using e2e::GameRun;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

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
    // The cases cover different ways to be wrong: an option that does not exist, a value that is
    // no size, an option whose value is missing, and three paths that lead nowhere. Each message
    // must name the option at fault, so a status of 2 for some other reason does not pass.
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

TEST(Executable, AScriptThatCannotBeReadIsStatusTwoWithTheReason) {
    // A folder exists and can be opened, but reading it as a file fails, so the error has to come
    // from the read and not from a missing path.
    const GameRun folder = GameRun::emptyFolder();
    struct Case {
        std::string script;
        const char* reason;
    };
    // /proc/self/mem is a file that fails its first read: a disk giving up looks the same.
    for (const auto& c :
         {Case{folder.folder(), "Is a directory"}, Case{"/proc/self/mem", "Input/output error"}}) {
        const GameRun run = GameRun::withArguments({"--headless", "--script", c.script});
        EXPECT_EQ(run.status(), 2) << c.script;
        EXPECT_THAT(run.standardError(), HasSubstr("--script: cannot read '" + c.script + "'"));
        EXPECT_THAT(run.standardError(), HasSubstr(c.reason));
    }
}

TEST(Executable, AScriptsControlCharactersAreEscapedInItsErrorMessage) {
    // The literal is split after \x9b because a hex escape swallows every hex digit that follows:
    // joined to "2J" it would be read as \x9b2, which does not fit in a char.
    const GameRun run("frames 1\n\x1b]0;owned\x07\x9b"
                      "2J\xff\n");
    EXPECT_EQ(run.status(), 2);
    EXPECT_THAT(run.standardError(), HasSubstr("script.txt:2: unknown command "
                                               "'\\x1b]0;owned\\x07\\x9b"
                                               "2J\\xff'"));
    const std::string& error = run.standardError();
    // The cast matters where char is signed: 0x9b would be negative there, so it would count as
    // below 0x20 and never as 0x7f or above. Newlines are let through because the message itself
    // ends in one; DEL and every byte beyond ASCII count as raw.
    EXPECT_TRUE(std::none_of(error.begin(), error.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte >= 0x7f;
    })) << "nothing raw reaches the terminal";
}

TEST(Executable, LogAndTraceNamingOneFileAreRefused) {
    // The runs go to their folder first, so "./log.txt" there is the log's own file.
    const GameRun run("frames 1\n", {"--trace", "./log.txt"});
    EXPECT_EQ(run.status(), 2);
    EXPECT_THAT(run.standardError(), HasSubstr("--trace: './log.txt' is the file of --log"));
}

TEST(Executable, AHeadlessRunWithoutItsDataFolderSaysWhereTheProgressGoes) {
    const GameRun run = GameRun::emptyFolder();
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before the shell starts the game.
    std::ofstream(run.path("script.txt")) << "frames 1\n";
    std::ofstream(run.path("blocker")) << "a file where the data folder's parent should be";
    // $PWD is expanded after the cd, so both variables name the blocker file. No folder can be
    // made beneath a regular file, not even by root, which makes the failure independent of who
    // runs the tests. The shell's status is not checked; the log and err.txt tell the result.
    GameRun::shell("cd " + e2e::shellQuoted(run.folder()) + " && XDG_DATA_HOME=\"$PWD/blocker\" " +
                   "HOME=\"$PWD/blocker\" " + e2e::shellQuoted(e2e::gameExecutable()) +
                   " --headless --assets " +
                   e2e::shellQuoted(std::string(LS_SOURCE_DIR) + "/assets") +
                   " --script script.txt --log log.txt 2> err.txt");
    EXPECT_THAT(run.logLines(), Contains(HasSubstr("error No folder for the game's files")));
    EXPECT_THAT(run.file("err.txt").value_or(""), HasSubstr("saved in the working folder"));
}

// The cat's five pieces into their slots: its unlock saves at once.
const char* const kUnlockTheCatAndQuit =
    "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
    "drag Tray/Piece0 Board/Slot0\nwait 0.5\ndrag Tray/Piece1 Board/Slot1\nwait 0.5\n"
    "drag Tray/Piece2 Board/Slot2\nwait 0.5\ndrag Tray/Piece3 Board/Slot3\nwait 0.5\n"
    "drag Tray/Piece4 Board/Slot4\nwait 4\n";

// What a run that cannot read its save must show: the child's progress played on defaults, an
// error, and the file left exactly as it was.
void expectTheSaveLeftAlone(const GameRun& run, const std::string& data) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks on the save still run.
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_THAT(run.logLines(), Contains(HasSubstr("info Shape Unlocked"))) << "a save was due";
    EXPECT_THAT(run.logLines(), Contains(HasSubstr("error Cannot read the save file")));
    // This means something only because the unlock was logged above: without a save being due, a
    // trace with no save in it would prove nothing.
    EXPECT_THAT(run.traceLines(), Not(Contains(HasSubstr(" save"))));
    EXPECT_FALSE(std::filesystem::exists(data + "/SaveGame.dat.bad"));
    EXPECT_FALSE(std::filesystem::exists(data + "/SaveGame.dat.tmp"));
}

TEST(Executable, ASaveThatCannotBeReadIsNeitherMovedNorSavedOver) {
    const GameRun data = GameRun::emptyFolder();
    const std::string save = data.path("SaveGame.dat");
    // The link can be opened, but its target fails on the first read, for root as well, so this
    // case needs no permissions to be set.
    std::filesystem::create_symlink("/proc/self/mem", save);
    const GameRun run(kUnlockTheCatAndQuit, {"--data-dir", data.folder()});
    expectTheSaveLeftAlone(run, data.folder());
    // is_symlink looks at the link itself without following it. A save that renamed a new file
    // into place would leave a regular file here, and the next line makes sure the link was not
    // pointed elsewhere.
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    EXPECT_EQ(std::filesystem::read_symlink(save), "/proc/self/mem");
}

TEST(Executable, ASaveWithoutReadPermissionKeepsItsBytes) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions; the failing-read case above "
                        "covers root";
    }
    const GameRun data = GameRun::emptyFolder();
    const std::string save = data.path("SaveGame.dat");
    const std::string progress = "eyJzaGFwZXMiOlt0cnVlXSwidHV0b3JpYWwiOmZhbHNlfQ==";
    std::ofstream(save) << progress;
    // The permissions go only after the bytes are written, since the stream above could not open
    // the file without them.
    std::filesystem::permissions(save, std::filesystem::perms::none);
    const GameRun run(kUnlockTheCatAndQuit, {"--data-dir", data.folder()});
    // Reading is allowed again before the checks, because the last one compares the file's bytes
    // and could not read them otherwise.
    std::filesystem::permissions(save, std::filesystem::perms::owner_read);
    expectTheSaveLeftAlone(run, data.folder());
    EXPECT_EQ(data.file("SaveGame.dat"), progress);
}

TEST(Executable, ScriptsDumpTheTreeAndTakeScreenshots) {
    const GameRun run("frames 3\ndump tree.json\nscreenshot shot.png\ntap 640,400\nframes 2\n",
                      {"--size", "640x400", "--seed", "3"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree && tree->is_array() && !tree->empty());
    EXPECT_EQ((*tree)[0]["path"], "Canvas");
    EXPECT_EQ((*tree)[0]["rect"]["width"], 640.0);
    for (const auto& node : *tree) {
        EXPECT_TRUE(node.contains("name") && node.contains("rect")) << node.dump();
        // A node's path must contain its own name, since scripts and the other tests find nodes by
        // path.
        EXPECT_THAT(node["path"].get<std::string>(), HasSubstr(node["name"].get<std::string>()));
    }
    // IMG_Load returns null when the picture is missing or broken, so the pointer is asserted
    // before its size is read. The surface belongs to the caller and is freed at the end.
    SDL_Surface* shot = IMG_Load(run.path("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 400);
    SDL_FreeSurface(shot);
}

TEST(Executable, RunsAreRepeatable) {
    const std::string script = "frames 5\ntap 640,400\nwait 1\ndump tree.json\n";
    const GameRun first(script, {"--seed", "11"});
    const GameRun second(script, {"--seed", "11"});
    // A file that was never written gives an empty optional, and two of those are equal; the
    // status check keeps the comparison below from passing on two failed runs.
    ASSERT_EQ(first.status(), 0) << first.standardError();
    EXPECT_EQ(first.file("tree.json"), second.file("tree.json"));
    // Trace lines begin with a time, so equal traces mean the events came at the same moments as
    // well as in the same order.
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
    // The doubled backslashes reach the shell as \n, which printf turns into line ends.
    GameRun::shell("printf 'frames 25\\ntap 640,400\\nframes 5\\ndump tree.json\\n' > " +
                   e2e::shellQuoted(script));
    const std::string command =
        "cd " + e2e::shellQuoted(folder) +
        // The GL driver that the window loads keeps memory past its unloading, out of the
        // leak checker's sight; headless runs are checked whole.
        " && SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 " +
        "xvfb-run -a -s '-screen 0 1280x800x24' " + e2e::shellQuoted(e2e::gameExecutable()) +
        " --windowed --size 1280x800 --data-dir data --log log.txt" +
        " --script script.txt > out.txt 2>&1";
    // The game's output goes to out.txt in the run's folder, and its text is shown if the command
    // fails.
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
    // The script has to outlast the measuring: up to 100 tries 0.1 seconds apart take about 10
    // seconds, and the game waits 20. It is normally killed long before that.
    GameRun::shell("printf 'wait 20\\n' > " + e2e::shellQuoted(folder + "/script.txt"));
    // Waits for the window to be mapped, measures it and ends the game.
    const std::string measure = e2e::shellQuoted(e2e::gameExecutable()) +
                                " --data-dir data --script script.txt & game=$!; "
                                "for i in $(seq 100); do "
                                "xwininfo -name 'Little Shapes' > window.txt 2>/dev/null "
                                "&& break; sleep 0.1; done; kill $game; wait $game";
    // The measuring commands are quoted a second time as a whole, so that sh inside the virtual
    // screen gets them as one argument with the quoted executable path intact. The game is given
    // no size, so 1600x900 can come only from the screen.
    GameRun::shell("cd " + e2e::shellQuoted(folder) +
                   " && SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1600x900x24' sh -c " +
                   e2e::shellQuoted(measure) + " > out.txt 2>&1");
    const auto window = run.file("window.txt").value_or("");
    // If the window never appeared, window.txt holds no width and this fails, showing the game's
    // output as well. The status of the shell command is ignored because the game is ended by a
    // kill.
    EXPECT_THAT(window, HasSubstr("Width: 1600")) << window << run.file("out.txt").value_or("");
    EXPECT_THAT(window, HasSubstr("Height: 900"));
}

} // namespace
