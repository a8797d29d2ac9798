#include "platform/core/base64.h"
#include "support/dump_tree.h"
#include "support/game_run.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

using e2e::anyLine;
using e2e::GameRun;
using e2e::nodeAt;
using e2e::textAt;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Takes the first match in dump order and passes over captions that carry no text. Finding none
// gives "", which fails the caller's comparison with a real name.
std::string captionIn(const nlohmann::json& tree) {
    for (const auto& node : tree) {
        if (node["path"].get<std::string>().ends_with("TextContainer/Caption") &&
            node.contains("text")) {
            return node["text"];
        }
    }
    return "";
}

// The first figure of the catalogue, the cat, has five pieces; each goes to the slot of the
// same number. Its card is the first of the collection.
std::string buildTheCat(double waitAfterEach) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n";
    for (int i = 0; i < 5; ++i) {
        script += "drag Tray/Piece" + std::to_string(i) + " Board/Slot" + std::to_string(i) + "\n";
        // The wait sets how much narration fits between two pieces. std::to_string writes six
        // decimals, so 0.5 becomes "wait 0.500000".
        script += "wait " + std::to_string(waitAfterEach) + "\n";
    }
    return script;
}

TEST(PuzzleGame, FirstRunOnAFrenchSystemPlaysTheCatInFrenchAndNamesTheFirstPiece) {
    const GameRun run(buildTheCat(0.5) + "wait 12\ndump tree.json\n", {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, "music play music_main"));
    EXPECT_TRUE(anyLine(trace, "sound fx0 puzzle_click"));
    const auto click = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.find("puzzle_click") != std::string::npos;
    });
    ASSERT_NE(click, trace.end());
    EXPECT_TRUE(std::next(click) != trace.end() &&
                std::next(click)->ends_with(" fr_circle_description"))
        << "the piece just placed is named in French";
    EXPECT_FALSE(anyLine(trace, " es_"));
    EXPECT_TRUE(anyLine(run.logLines(), "info Shape Unlocked"));
    EXPECT_TRUE(anyLine(run.logLines(), "info Game Ended"));
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    EXPECT_EQ(captionIn(*tree), "Chat") << "the finished figure's name in French";

    const auto saved = run.file("data/SaveGame.dat");
    ASSERT_TRUE(saved);
    const auto json = platform::base64::decode(*saved);
    ASSERT_TRUE(json);
    EXPECT_THAT(*json, HasSubstr("\"shapes\":[true,false"));
    EXPECT_THAT(*json, HasSubstr("\"langSelected\":7"));
}

// The board is a puzzle of shapes: the cat's face shows only once its last piece is in, over
// its head (piece 1).
TEST(PuzzleGame, TheFinishedFigureSmilesAndTheBoardHasNoFaceBefore) {
    std::string script = buildTheCat(12);
    const std::string lastPiece = "drag Tray/Piece4 Board/Slot4\n";
    script.insert(script.find(lastPiece), "dump building.json\n");
    const GameRun run(script + "wait 1\ndump finished.json\n", {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto building = run.json("building.json");
    const auto finished = run.json("finished.json");
    ASSERT_TRUE(building && finished);
    EXPECT_TRUE(nodeAt(*building, "Board/Slot3")) << "the board is shown";
    EXPECT_FALSE(nodeAt(*building, "Board/Face"));
    const auto* face = nodeAt(*finished, "Board/Face");
    const auto* head = nodeAt(*finished, "Board/Slot1");
    ASSERT_TRUE(face && head);
    EXPECT_EQ((*face)["sprite"], "figure_cat");
    const auto middle = [](const nlohmann::json& node, const char* axis, const char* side) {
        return node["rect"][axis].get<double>() + node["rect"][side].get<double>() / 2;
    };
    EXPECT_NEAR(middle(*face, "x", "width"), middle(*head, "x", "width"), 2);
    EXPECT_NEAR(middle(*face, "y", "height"), middle(*head, "y", "height"), 2);
    EXPECT_LT((*face)["rect"]["width"].get<double>(), (*head)["rect"]["width"].get<double>());
}

TEST(PuzzleGame, NarrationNamesCountsAndFinallyNamesTheFigureInSpanishFrenchAndJapanese) {
    // Their voices differ in length (Japanese speaks longest): each voice's end moves the
    // narration on, so every count and the figure's name still come.
    for (const std::string language : {"es", "fr", "ja"}) {
        SCOPED_TRACE(language);
        const GameRun run(buildTheCat(14) + "wait 5\n", {"--system-language", language});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        const auto trace = run.traceLines();
        const std::string voice = " " + language + "_";
        EXPECT_TRUE(anyLine(trace, voice + "circle_description"))
            << "the first circle is described";
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
            return l.ends_with(voice + "circle");
        })) << "the second only by its name";
        EXPECT_TRUE(anyLine(trace, voice + "triangle_description"));
        EXPECT_TRUE(anyLine(trace, voice + "count_1"));
        EXPECT_TRUE(anyLine(trace, voice + "sides_3")) << "a triangle closes with its count";
        EXPECT_TRUE(anyLine(trace, voice + "sides_4")) << "and the rectangle with its own";
        EXPECT_TRUE(anyLine(trace, "puzzle_win_"));
        EXPECT_TRUE(anyLine(trace, voice + "figure_cat")) << "2.5 s after the win";
    }
}

bool inTree(const nlohmann::json& tree, const std::string& pathEnd) {
    return e2e::nodeAt(tree, pathEnd) != nullptr;
}

// The car (the sixth card, on the collection's second page) has two wheels that look the same:
// the first one dropped on the second wheel's slot is taken there, the second wheel then fills
// the first one's slot, and the car is finished.
TEST(PuzzleGame, TheCarsFirstWheelIsTakenOnTheSecondWheelsSlot) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\ndrag 1150,400 150,400 0.3\nwait 0.6\n"
                         "tap Card5\nwait 1\ndrag Tray/Piece2 Board/Slot3\nwait 0.5\n"
                         "dump wheel.json\nwait 12\ndrag Tray/Piece3 Board/Slot2\nwait 12\n";
    for (const char* piece : {"0", "1", "4"}) {
        script += std::string("drag Tray/Piece") + piece + " Board/Slot" + piece + "\nwait 14\n";
    }
    const GameRun run(script, {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_FALSE(anyLine(trace, "puzzle_miss")) << "no wheel was sent back";
    EXPECT_TRUE(anyLine(trace, "en_circle_description")) << "the wheel was named as it went in";
    const auto wheel = run.json("wheel.json");
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(inTree(*wheel, "Tray/Piece2")) << "the first wheel left the tray";
    EXPECT_TRUE(inTree(*wheel, "Tray/Piece3")) << "the second waits for the other slot";
    EXPECT_TRUE(anyLine(run.logLines(), "info Shape Unlocked"));
    const auto saved = run.file("data/SaveGame.dat");
    ASSERT_TRUE(saved);
    EXPECT_THAT(*platform::base64::decode(*saved),
                HasSubstr("\"shapes\":[false,false,false,false,false,true,"));
}

// On a first run the tutorial's hand points at the tray until a piece is taken; the puzzle's own
// hint waits for it, and shows a piece the way once the child has stopped after that. The hint
// comes 8 s after the circle's French narration ends and stays 2.2 s: the dumps fall inside.
TEST(PuzzleGame, TheIdleHintLeavesTheTutorialsHandAloneAndComesWhenTheChildStops) {
    const GameRun run("wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                      "tap Step3/Next\nwait 20\ndump waiting.json\n"
                      "drag Tray/Piece0 Board/Slot0\nwait 13.5\ndump stopped.json\n",
                      {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto waiting = run.json("waiting.json");
    const auto stopped = run.json("stopped.json");
    ASSERT_TRUE(waiting && stopped);
    EXPECT_TRUE(inTree(*waiting, "ClickedHand/Hand"));
    EXPECT_FALSE(inTree(*waiting, "IdleHint/HintHand")) << "one hand at a time";
    EXPECT_FALSE(inTree(*stopped, "ClickedHand/Hand"));
    EXPECT_TRUE(inTree(*stopped, "IdleHint/HintHand"));
    EXPECT_TRUE(inTree(*stopped, "IdleHint/HintPiece"));
}

// A thumb holding the tablet by its edge is not the child playing: the hint still comes when the
// other hand has stopped (the dump inside the hint's 2.2 s, as above).
TEST(PuzzleGame, TheIdleHintComesWhileAThumbRestsOnTheEdge) {
    const GameRun run("wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                      "tap Step3/Next\ndrag Tray/Piece0 Board/Slot0\nfinger 1 down 5,400\n"
                      "wait 14\ndump stopped.json\nfinger 1 up\n",
                      {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto stopped = run.json("stopped.json");
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(inTree(*stopped, "IdleHint/HintPiece"));
}

// The tapped piece is the one the hint shows the way (the dump inside the hint's 2.2 s): the
// copy that glides is the plain piece, while the piece in the tray keeps its yellow outline.
TEST(PuzzleGame, TheIdleHintShowsTheTappedPieceWithoutItsOutline) {
    const GameRun run("wait 1\ntap Step0/Next\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                      "tap Step3/Next\ntap Tray/Piece1\nwait 9\ndump hint.json\n",
                      {"--system-language", "fr"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto hint = run.json("hint.json");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(inTree(*hint, "IdleHint/HintPiece"));
    EXPECT_FALSE(inTree(*hint, "IdleHint/HintPiece/Highlight"));
    EXPECT_TRUE(inTree(*hint, "Tray/Piece1/Highlight"));
}

TEST(PuzzleGame, TheBackKeySavesAndQuits) {
    const GameRun run("wait 1\nkey back\nwait 1\n", {"--system-language", "en"});
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto trace = run.traceLines();
    EXPECT_TRUE(anyLine(trace, " save"));
    EXPECT_TRUE(anyLine(trace, " quit"));
    EXPECT_TRUE(run.file("data/SaveGame.dat"));
}

} // namespace

namespace {

TEST(PuzzleGame, FindsItsAssetsBesideTheExecutableFromAnyFolder) {
    const GameRun run = GameRun::emptyFolder();
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the shell starts the game.
    std::ofstream(run.path("script.txt")) << "wait 1\ndump tree.json\n";
    // Neither the LS_ASSETS variable nor an --assets option is passed, and the current folder
    // holds only the script, so no hint of the assets' place comes from the caller. The relative
    // names in the command resolve against that folder because of the cd.
    const int status =
        GameRun::shell("cd " + e2e::shellQuoted(run.folder()) + " && env -u LS_ASSETS " +
                       e2e::shellQuoted(e2e::gameExecutable()) +
                       " --headless --data-dir data --script script.txt --log log.txt");
    // Uses the shell's own result: run.status() is still -1 here, as this GameRun never started
    // anything itself.
    ASSERT_EQ(status, 0);
    const auto log = run.file("log.txt");
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find("not found"), std::string::npos) << *log;
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(std::any_of(tree->begin(), tree->end(), [](const nlohmann::json& node) {
        return node["path"].get<std::string>().ends_with("MainMenu/Title") &&
               node.value("text", "") == "Little Shapes";
    })) << "the menu shows its title from the baked texts";
}

// A piece taken near its corner lifts out of the tray with that corner still under the finger,
// and carries it there across the screen: the cat's head, which the tray draws at board size, and
// the castle's wall, which it draws smaller. Where the finger presses is fixed; where that is on
// the piece is read from the tray as it lies.
TEST(PuzzleGame, APieceKeepsThePointTheFingerTookUnderItAllTheWay) {
    const auto pages = [](int n) {
        std::string turns;
        for (int page = 0; page < n; ++page) {
            turns += "drag 1150,400 150,400 0.3\nwait 0.6\n";
        }
        return turns;
    };
    for (const auto& [card, turns, press, lift] :
         {std::tuple{"Card0", 0, "1065,585", "1050,580"},
          std::tuple{"Card36", 9, "1055,350", "1040,345"}}) {
        SCOPED_TRACE(card);
        const GameRun run("wait 1\ntap PlayButton\nwait 0.5\n" + pages(turns) + "tap " + card +
                              "\nwait 1\ndump rest.json\npress " + press + "\nmove " + lift +
                              "\ndump lifted.json\nmove 700,450\ndump carried.json\n"
                              "release 700,450\n",
                          {"--system-language", "en"});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        // Where a screen point lies across a node's rectangle, 0 to 1 on each axis.
        const auto across = [&](const char* dump, const char* node, double x, double y) {
            const auto tree = run.json(dump);
            const auto* found = nodeAt(tree, node);
            if (!found) {
                ADD_FAILURE() << "no " << node << " in " << dump;
                return std::pair{0.0, 0.0};
            }
            const auto& rect = (*found)["rect"];
            return std::pair{(x - rect["x"].get<double>()) / rect["width"].get<double>(),
                             (y - rect["y"].get<double>()) / rect["height"].get<double>()};
        };
        const auto point = [](const std::string& text) {
            const auto comma = text.find(',');
            return std::pair{std::stod(text.substr(0, comma)), std::stod(text.substr(comma + 1))};
        };
        const auto [pressX, pressY] = point(press);
        const auto [liftX, liftY] = point(lift);
        const auto taken = across("rest.json", "Tray/Piece0", pressX, pressY);
        ASSERT_GT(taken.first, 0.8) << "taken near its corner";
        ASSERT_GT(taken.second, 0.8);
        ASSERT_LT(std::max(taken.first, taken.second), 1);
        for (const auto& [dump, x, y] :
             {std::tuple{"lifted.json", liftX, liftY}, std::tuple{"carried.json", 700.0, 450.0}}) {
            SCOPED_TRACE(dump);
            const auto held = across(dump, "DragLayer/Piece0", x, y);
            // Two thousandths of these pieces are under half a pixel.
            EXPECT_NEAR(held.first, taken.first, 0.002);
            EXPECT_NEAR(held.second, taken.second, 0.002);
        }
    }
}

// A small finger that lands just beside a piece in the tray still picks it up, as the board
// forgives a drop near its slot; the bus's long roof is the narrowest piece to aim at.
TEST(PuzzleGame, APieceIsTakenByAFingerJustBesideIt) {
    std::string script = "wait 1\ntap PlayButton\nwait 0.5\n";
    // Seven swipes of 1000 pixels to the left bring Card28 within reach of the tap below.
    for (int page = 0; page < 7; ++page) {
        script += "drag 1150,400 150,400 0.3\nwait 0.6\n";
    }
    script += "tap Card28\nwait 1\ndump tray.json\n";
    // The first run only measures. The second replays the same script with the same arguments, so
    // the rectangle found here holds there too.
    const GameRun shown(script);
    ASSERT_EQ(shown.status(), 0) << shown.standardError();
    const auto tray = shown.json("tray.json");
    ASSERT_TRUE(tray);
    std::optional<nlohmann::json> bar;
    for (const auto& node : *tray) {
        if (node["path"].get<std::string>().ends_with("Tray/Piece3")) {
            bar = node["rect"];
        }
    }
    ASSERT_TRUE(bar);
    // Half the bar's height plus 16 pixels above its middle: outside it, within 3 mm.
    const double x = (*bar)["x"].get<double>() + (*bar)["width"].get<double>() / 2;
    // Heights grow upwards. With y 100 and height 20 the middle is 110 and the finger lands at
    // 136, which is 26 above the middle and 16 above the edge. At 160 dpi, 16 pixels are 2.54 mm.
    const double y = (*bar)["y"].get<double>() + (*bar)["height"].get<double>() + 16;
    const GameRun run(script + "drag " + std::to_string(int(x)) + "," + std::to_string(int(y)) +
                      " Board/Slot3\nwait 1\n");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    EXPECT_TRUE(anyLine(run.traceLines(), "sound fx0 puzzle_click")) << "the roof is placed";
}

// A piece answers the mouse and a finger in the frame they land, grown where it lies, and lies as
// before once let go, the tap selecting it; so does the tray mirrored for a left-handed child.
TEST(PuzzleGame, ATrayPieceGrowsInPlaceWhilePressedAndRestsAgainWhenLetGo) {
    const std::string script = "wait 1\ntap PlayButton\nwait 0.5\ntap Card0\nwait 1\n"
                               "dump rest.json\npress Tray/Piece1\ndump pressed.json\n"
                               "release Tray/Piece1\ndump released.json\n"
                               "finger 1 down Tray/Piece2\ndump touched.json\nfinger 1 up\n"
                               "dump lifted.json\n";
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        const GameRun settings = GameRun::emptyFolder();
        std::filesystem::create_directories(settings.path("data"));
        std::ofstream(settings.path("data/Parents.json"))
            << "{\"leftHanded\": " << (leftHanded ? "true" : "false") << "}";
        const GameRun run(script, {"--data-dir", settings.path("data")});
        ASSERT_EQ(run.status(), 0) << run.standardError();
        const auto rectIn = [&](const char* dump, const char* piece) {
            const auto tree = run.json(dump);
            const auto* node = nodeAt(tree, piece);
            return node ? (*node)["rect"] : nlohmann::json();
        };
        const auto middleX = [](const nlohmann::json& rect) {
            return rect["x"].get<double>() + rect["width"].get<double>() / 2;
        };
        const auto middleY = [](const nlohmann::json& rect) {
            return rect["y"].get<double>() + rect["height"].get<double>() / 2;
        };
        for (const auto& [piece, held, letGo] :
             {std::tuple{"Tray/Piece1", "pressed.json", "released.json"},
              std::tuple{"Tray/Piece2", "touched.json", "lifted.json"}}) {
            SCOPED_TRACE(piece);
            const auto rest = rectIn("rest.json", piece);
            const auto pressed = rectIn(held, piece);
            ASSERT_TRUE(rest.is_object() && pressed.is_object());
            EXPECT_EQ(middleX(rest) < 640, leftHanded) << "the tray is on the child's side";
            EXPECT_GT(pressed["width"].get<double>(), rest["width"].get<double>() * 1.05);
            EXPECT_GT(pressed["height"].get<double>(), rest["height"].get<double>() * 1.05);
            EXPECT_NEAR(middleX(pressed), middleX(rest), 0.5);
            EXPECT_NEAR(middleY(pressed), middleY(rest), 0.5);
            EXPECT_EQ(rectIn(letGo, piece), rest);
        }
        EXPECT_TRUE(nodeAt(run.json("released.json"), "Tray/Piece1/Highlight"))
            << "the tap selected the piece";
    }
}

// The back key while a finger still holds a piece: the page goes, and so must the held copy.
// Coming back, the piece waits in the tray and nothing of the old drag floats over the board.
TEST(PuzzleGame, TheBackKeyUnderAHeldPieceLeavesNoCopyBehind) {
    // The drag is split into press, move and release so that the back key can fall in between; the
    // release then arrives when the page is already gone.
    const GameRun run(R"(wait 1
tap PlayButton
wait 0.5
tap Card0
wait 1
press Tray/Piece0
move 900,400
move 700,400
key back
wait 0.3
release 500,400
wait 1
tap Card0
wait 1
dump tree.json
)");
    ASSERT_EQ(run.status(), 0) << run.standardError();
    const auto tree = run.json("tree.json");
    ASSERT_TRUE(tree);
    bool pieceInTray = false;
    for (const auto& node : *tree) {
        const std::string path = node["path"];
        // The slash at the end spares the layer itself, which may stay in the tree; only something
        // inside it counts as a leftover.
        EXPECT_FALSE(path.find("DragLayer/") != std::string::npos) << path;
        pieceInTray = pieceInTray || path.ends_with("Tray/Piece0");
    }
    EXPECT_TRUE(pieceInTray);
}

} // namespace
