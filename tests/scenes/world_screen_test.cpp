#include "app/tutorial/Tutorial.h"
#include "audio/SSoundManager.h"
#include "audio_cues/Sounds.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/draw_order.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"
#include "platform/ui/particle_emitter.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "scenes/WorldScreen.h"
#include "scenes/WorldTemplates.h"
#include "support/engine_fixture.h"
#include "world/ListItem.h"
#include "world/ShapeListDragger.h"
#include "world/ShapeWord.h"
#include "world/WeatherDrag.h"
#include "world/WordItem.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <string>

using platform::Node;
using platform::Vec2;

namespace {

// The real world screen on the baked catalogue, with the cat (figure 0) unlocked.
class WorldScreenTest : public testsupport::InputTest {
protected:
    WorldScreenTest() {
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        SGamePackageSave::GetInstance().shapes[0] = true;
        model = figures::loadCatalogue(puzzle_screen::trayRoom());
        world_figures::attachPictures(*model);
        buildSounds(root(), model);
        page = &world_screen::build(root(), model);
        page->LockedPressed.addListener([this] { ++lockedPresses; });
        page->node().setActive(true);
        frames(2);
        backend.headlessAudio().clearHistory();
    }
    Node& world() { return *page->WordContainer; }
    // What the sound manager's effect channels are playing, however long ago it started.
    static std::vector<std::string> effectsPlaying() {
        const auto& sounds = SoundManager::SSoundManager::GetInstance();
        std::vector<std::string> clips;
        for (int i = 0; i < SoundManager::SSoundManager::maxAudioSource; ++i) {
            const platform::AudioSource& channel = sounds.effectChannel(i);
            if (channel.isPlaying() && channel.clip) {
                clips.push_back(channel.clip->name);
            }
        }
        return clips;
    }
    Vec2 centreOf(const Node& node) const { return testsupport::At(node).point; }
    Vec2 itemAt(int i) const { return centreOf(*page->listDragger->Items[i]); }

    // Presses a palette icon, pulls it up to `to` in steps of 10 pixels, then lets go.
    void pullOut(int item, Vec2 to) {
        const Vec2 from = itemAt(item);
        drag(from, to, std::max(1, static_cast<int>(glm::length(to - from) / 10)));
        frames(1);
    }
    // A walkthrough of ten steps with its pointing hand, running and showing `step`.
    Tutorial& tutorialAt(int step) {
        Node& tutorialNode = root().createChild("Tutorial");
        auto& tutorial = tutorialNode.addComponent<Tutorial>();
        for (int i = 0; i < 10; ++i) {
            tutorial.Steps.push_back(&tutorialNode.createChild("Step" + std::to_string(i)));
        }
        tutorial.ClickedHand = &tutorialNode.createChild("ClickedHand");
        frames(1);
        tutorial.visible = true;
        tutorial.CurrentStep = step;
        return tutorial;
    }
    // Whether everything drawn of `top` is drawn after everything drawn of `below`.
    bool drawnOver(const Node& top, const Node& below) {
        auto within = [](const Node& subtree, const Node& node) {
            return &node == &subtree || subtree.isAncestorOf(node);
        };
        int lastBelow = -1;
        int firstTop = -1;
        const auto items = platform::collectDrawItems({&root()});
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const Node& drawn = items[static_cast<std::size_t>(i)].graphic->node();
            if (within(below, drawn)) {
                lastBelow = i;
            }
            if (within(top, drawn) && firstTop < 0) {
                firstTop = i;
            }
        }
        return lastBelow >= 0 && firstTop > lastBelow;
    }
    int livingFigures() {
        int n = 0;
        for (const auto& child : world().children()) {
            n += child->isDestroyPending() ? 0 : 1;
        }
        return n;
    }

    std::shared_ptr<ShapeModel> model;
    ShapeWord* page = nullptr;
    // Counts how often the page asked for the puzzle of a locked figure.
    int lockedPresses = 0;
};

TEST_F(WorldScreenTest, AnUnlockedFigurePulledUpLandsInTheWorldWhereTheFingerLetGo) {
    // Just over the floor, the nearest of the ground lines.
    const Vec2 target = centreOf(world()) - Vec2(0, 0.5f * world().size().y - 10);
    pullOut(0, target);
    ASSERT_EQ(livingFigures(), 1);
    const Node& figure = world().child(0);
    EXPECT_EQ(figure.name(), "Figure0");
    EXPECT_NEAR(figure.position().x, target.x, 1);
    EXPECT_EQ(countHeard("puzzle_click"), 1);
    EXPECT_FALSE(page->DragItem->activeSelf());
    EXPECT_EQ(page->DragItem->childCount(), 0);
    EXPECT_EQ(lockedPresses, 0);
    seconds(3);
    EXPECT_NEAR(figure.localPosition().y, -world().size().y, 1e-3) << "and falls to the floor";
}

TEST_F(WorldScreenTest, LettingGoOutsideTheWorldDropsNothing) {
    // The finger travels about 45 pixels, in four moves, and is still short of the world when it
    // lets go. The drag picture must be put away and emptied just as after a successful drop.
    pullOut(0, itemAt(0) + Vec2(20, 40));
    EXPECT_EQ(livingFigures(), 0);
    EXPECT_EQ(countHeard("puzzle_click"), 0);
    EXPECT_FALSE(page->DragItem->activeSelf());
    EXPECT_EQ(page->DragItem->childCount(), 0);
}

TEST_F(WorldScreenTest, ALockedFigureAsksForItsPuzzleOnceWhenLetGo) {
    // Figure 2 has no unlock flag from the fixture. The five moves carry the finger 50 pixels up,
    // the same gesture that lifts the open figure 0 off the palette in the test of leaving
    // mid-pull.
    const Vec2 from = itemAt(2);
    press(from);
    for (int s = 1; s <= 5; ++s) {
        move(from + Vec2(0, 10.0f * s));
    }
    EXPECT_FALSE(page->DragItem->activeSelf()) << "nothing follows the finger";
    // The request must wait for the release: asking during the moves could raise it several times
    // in one gesture.
    EXPECT_EQ(lockedPresses, 0);
    release(from + Vec2(0, 50));
    EXPECT_EQ(lockedPresses, 1);
    EXPECT_EQ(SPermanetVariables::ShapeIndex, 2);
    EXPECT_EQ(log.count("Locked Pressed"), 1);
    EXPECT_EQ(livingFigures(), 0);
}

TEST_F(WorldScreenTest, LeavingTheWorldMidPullDropsNothingAndTheNextPullWorks) {
    const Vec2 from = itemAt(0);
    press(from);
    for (int s = 1; s <= 5; ++s) {
        move(from + Vec2(0, 10.0f * s));
    }
    // Without a pull in progress here, the rest of the test would prove nothing about interrupting
    // one.
    ASSERT_TRUE(page->DragItem->activeSelf());
    page->node().setActive(false);
    // The finger lifts while the page is hidden, so the page cannot count on a release to clean
    // up. The drag picture has to be gone when the page is shown again, and the next pull must
    // start from a clean state.
    release(from + Vec2(0, 50));
    page->node().setActive(true);
    frames(1);
    EXPECT_FALSE(page->DragItem->activeSelf());
    EXPECT_EQ(page->DragItem->childCount(), 0);
    EXPECT_EQ(livingFigures(), 0);
    pullOut(0, centreOf(world()));
    EXPECT_EQ(livingFigures(), 1);
}

TEST_F(WorldScreenTest, TheFiftyFirstFigureTakesThePlaceOfTheOldest) {
    const Vec2 target = centreOf(world());
    pullOut(0, target);
    // The handle expires when the node is destroyed and can be asked about afterwards, whereas a
    // reference to the node would be left dangling.
    const auto oldest = world().child(0).lifetime();
    // One figure is already in the world, so the loop starts at 1 and fills it exactly to the
    // limit: 1 + 49 = 50.
    for (int i = 1; i < ShapeWord::kMaxFigures; ++i) {
        pullOut(0, target);
    }
    EXPECT_EQ(livingFigures(), 50);
    EXPECT_FALSE(oldest.expired());
    pullOut(0, target);
    // The living count already ignores a figure that is marked for destruction, but the handle
    // expires only once the node is really gone, so one more frame is given.
    frames(1);
    EXPECT_EQ(livingFigures(), 50);
    EXPECT_TRUE(oldest.expired());
}

// What one weather must look and sound like: its index, whether the rain and snow nodes are
// active, and the name of the one loop that may be playing.
struct WeatherCase {
    int weather;
    bool rain;
    bool snow;
    const char* ambient;
};

class WeatherLookTest : public WorldScreenTest,
                        public ::testing::WithParamInterface<WeatherCase> {};

TEST_P(WeatherLookTest, EachWeatherShowsItsLayersItsParticlesAndPlaysItsSound) {
    const WeatherCase c = GetParam();
    // The change is reported to the page directly, without the selector and its slide, so the
    // result can be checked at once.
    page->WeatherChanged(c.weather);
    EXPECT_EQ(page->RainPS->activeSelf(), c.rain);
    EXPECT_EQ(page->SnowPS->activeSelf(), c.snow);
    for (int k = 0; k < ShapeWord::kLayerCount; ++k) {
        const auto& shown = page->Layers[k]->overrideSprite;
        // The sprite names are the same in every weather, layer0 and so on; only the texture path
        // tells the landscapes apart, such as landscape_2 for weather 2.
        ASSERT_TRUE(shown) << k;
        EXPECT_EQ(shown->name, "layer" + std::to_string(k));
        EXPECT_NE(shown->texture->path.find("landscape_" + std::to_string(c.weather)),
                  std::string::npos);
    }
    // Its loop alone; the page came up in weather 1, whose loop goes on rather than restarting.
    EXPECT_EQ(effectsPlaying(), std::vector<std::string>{c.ambient});
}

INSTANTIATE_TEST_SUITE_P(Weathers, WeatherLookTest,
                         ::testing::Values(WeatherCase{0, false, true, "ambient_snow"},
                                           WeatherCase{1, false, false, "ambient_sun"},
                                           WeatherCase{2, true, false, "ambient_rain"},
                                           WeatherCase{3, false, false, "ambient_night"}),
                         [](const auto& info) { return std::string(info.param.ambient); });

TEST_F(WorldScreenTest, WithTheSoundOffAWeatherChangeIsSilentUntilItIsTurnedOnAgain) {
    page->ToggleWeatherMusic();
    EXPECT_FALSE(page->MusicOnButton->activeSelf());
    EXPECT_TRUE(page->MusicOffButton->activeSelf());
    // Cleared after the switch, so that the silence checked below concerns the weather change
    // alone.
    backend.headlessAudio().clearHistory();
    page->WeatherChanged(2);
    frames(1);
    EXPECT_TRUE(backend.headlessAudio().started().empty());
    page->ToggleWeatherMusic();
    // Turning the sound on must start the loop of the weather chosen during the silence, not the
    // one that was playing when it was turned off.
    EXPECT_EQ(countHeard("ambient_rain"), 1);
    EXPECT_TRUE(page->MusicOnButton->activeSelf());
}

// A weather chosen just before the child leaves the world is the one waiting on return: the
// selector does not finish its slide there, swapping the loop and the landscape under the child.
TEST_F(WorldScreenTest, AWeatherChosenAsTheWorldIsLeftIsTheOneShownOnReturn) {
    // One tap sends the selector from weather 1 towards weather 2. After a single frame it is
    // still on its way, and the page is hidden in the middle of that slide.
    tap(page->weatherDrag->node());
    frames(1);
    ASSERT_TRUE(page->weatherDrag->sliding());
    page->node().setActive(false);
    EXPECT_TRUE(effectsPlaying().empty()) << "nothing of the world is heard while it is away";
    backend.headlessAudio().clearHistory();

    page->node().setActive(true);
    EXPECT_FALSE(page->weatherDrag->sliding());
    EXPECT_EQ(page->weatherDrag->weather(), 2);
    EXPECT_TRUE(page->RainPS->activeSelf());
    // A slide that was only paused would finish within this second and start a loop late or twice;
    // exactly one start of the rain and none of the sun rules that out.
    seconds(1);
    EXPECT_EQ(effectsPlaying(), std::vector<std::string>{"ambient_rain"});
    EXPECT_EQ(countHeard("ambient_rain"), 1);
    EXPECT_EQ(countHeard("ambient_sun"), 0) << "the old weather is not heard again on return";
}

TEST_F(WorldScreenTest, WhileAFigureIsHeldTheTrashShowsAndTheWeatherStaysPut) {
    pullOut(0, centreOf(world()));
    seconds(3);
    WordItem* figure = world().child(0).getComponent<WordItem>();
    const Vec2 grip = centreOf(world().child(0).child(0));
    press(grip);
    seconds(0.3);
    ASSERT_TRUE(figure->held());
    EXPECT_TRUE(page->trash->activeSelf());
    EXPECT_FALSE(page->weatherDrag->interactable);

    release(grip);
    EXPECT_FALSE(figure->held()) << "let go where it is, it is put down there";
    EXPECT_FALSE(page->trash->activeSelf());
    EXPECT_TRUE(page->weatherDrag->interactable);
}

// A figure tapped up and the selector pressed before the quarter second is over, let go after
// it: the selector must not be left following the finger.
TEST_F(WorldScreenTest, ASelectorPressedAsAFigureIsTappedLetsGoOfTheFinger) {
    pullOut(0, centreOf(world()));
    seconds(3);
    const Node& selector = page->weatherDrag->node();
    const float restY = page->weatherDrag->moveRect->localPosition().y;
    tap(world().child(0).child(0));
    press(centreOf(selector));
    seconds(0.5);
    release(centreOf(selector));
    seconds(0.5);
    EXPECT_FALSE(page->trash->activeSelf());
    EXPECT_EQ(page->weatherDrag->weather(), 2) << "the press was a tap on the selector";

    const Vec2 elsewhere = centreOf(world()) + Vec2(0, -100);
    press(elsewhere);
    move(elsewhere + Vec2(0, 200));
    EXPECT_EQ(page->weatherDrag->moveRect->localPosition().y, restY + WeatherDrag::kStep);
    release(elsewhere + Vec2(0, 200));
}

// The tutorial's last step asks for a figure on the trash: the trash waits in sight, dimmed,
// until a figure is held, and goes with the tutorial.
TEST_F(WorldScreenTest, AtTheTrashStepTheTrashWaitsDimmedInSight) {
    Tutorial& tutorial = tutorialAt(8);
    frames(1);
    EXPECT_FALSE(page->trash->activeSelf()) << "not before its step";
    pullOut(0, centreOf(world()) + Vec2(-200, 0));
    seconds(3);
    ASSERT_EQ(tutorial.CurrentStep, 9) << "the figure pulled up passes the step asking for it";

    auto trashAlpha = [&] { return page->trash->getComponent<platform::Image>()->color.a; };
    ASSERT_TRUE(page->trash->activeSelf());
    EXPECT_LT(trashAlpha(), 1);
    const Vec2 grip = centreOf(world().child(0).child(0));
    press(grip);
    seconds(0.3);
    EXPECT_EQ(trashAlpha(), 1) << "bright while a figure is held";
    release(grip);
    frames(1);
    EXPECT_TRUE(page->trash->activeSelf());
    EXPECT_LT(trashAlpha(), 1);

    const Vec2 regrip = centreOf(world().child(0).child(0));
    press(regrip);
    seconds(0.3);
    const Vec2 trashAt = centreOf(*page->trash);
    for (int s = 1; s <= 10; ++s) {
        move(regrip + (trashAt - regrip) * (s / 10.0f));
    }
    release(trashAt);
    frames(1);
    EXPECT_FALSE(tutorial.visible);
    EXPECT_EQ(livingFigures(), 0);
    EXPECT_FALSE(page->trash->activeSelf()) << "and goes with the tutorial";
}

// At the trash step any figure on its way may go in the trash, one fresh from the palette as much
// as one held up from the world: the trash is bright from the frame the figure comes out, all the
// way, and dimmed again in the frame it is let go elsewhere.
TEST_F(WorldScreenTest, AtTheTrashStepTheTrashIsBrightWhileAFigureFromThePaletteIsCarried) {
    Tutorial& tutorial = tutorialAt(9);
    frames(1);
    auto trashAlpha = [&] { return page->trash->getComponent<platform::Image>()->color.a; };
    ASSERT_LT(trashAlpha(), 1);
    const Vec2 from = itemAt(0);
    const Vec2 to = centreOf(world()) + Vec2(-200, 0);
    ASSERT_FALSE(platform::rectangleContainsScreenPoint(*page->trashRectangle, to));
    press(from);
    for (int s = 1; s <= 20; ++s) {
        move(from + (to - from) * (s / 20.0f));
        EXPECT_EQ(trashAlpha() == 1, page->DragItem->activeSelf()) << "frame " << s;
    }
    ASSERT_TRUE(page->DragItem->activeSelf()) << "the figure came out";
    release(to);
    EXPECT_EQ(livingFigures(), 1);
    EXPECT_TRUE(page->trash->activeSelf());
    EXPECT_LT(trashAlpha(), 1) << "dimmed again";
    frames(1);
    EXPECT_LT(trashAlpha(), 1);
    EXPECT_TRUE(tutorial.visible);
}

// The icon shows pressed while the finger is on it; once its figure is out of the palette it
// rests, and it never shows pressed again on the way: not for a quick pull that brings the figure
// while the finger is still over the palette, nor for a slow one from the icon's top edge, off
// the palette before it has pulled far enough. One letter a frame: p pressed and r at rest while
// nothing is carried, R at rest and P pressed with the figure out.
TEST_F(WorldScreenTest, AnIconRestsFromTheFrameItsFigureComesOutAndNeverFlickers) {
    const Node& icon = page->listDragger->Items[0]->getComponent<ListItem>()->Icon->node();
    const platform::Vec3 resting = icon.localScale;
    const float topEdge = platform::screenRect(page->listDragger->node()).max().y;
    for (const auto& [from, step] :
         {std::pair{itemAt(0), 10.0f}, std::pair{Vec2(itemAt(0).x, topEdge - 3), 1.0f}}) {
        SCOPED_TRACE(step);
        press(from);
        std::string looks;
        for (float up = step; up <= 150; up += step) {
            move(from + Vec2(0, up));
            const bool out = page->DragItem->activeSelf();
            const bool pressed = icon.localScale != resting;
            looks += out ? (pressed ? 'P' : 'R') : (pressed ? 'p' : 'r');
        }
        release(from + Vec2(0, 150));
        EXPECT_TRUE(std::regex_match(looks, std::regex("p+r*R+"))) << looks;
        EXPECT_EQ(icon.localScale, resting);
    }
}

// A figure pulled out of the palette and let go on the trash's place: at the trash step, with the
// trash in sight, it goes in it as one held up from the world does, and the step is passed;
// before that step the trash is away and the figure lands in the world, which passes the step
// asking for a figure pulled up and brings the trash.
class PaletteToTrashTest : public WorldScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(PaletteToTrashTest, AFigureStraightFromThePaletteGoesInTheTrashWhenItIsInSight) {
    const int step = GetParam();
    const bool thrown = step == 9;
    Tutorial& tutorial = tutorialAt(step);
    frames(1);
    pullOut(0, centreOf(*page->trash));
    frames(1);
    EXPECT_EQ(livingFigures(), thrown ? 0 : 1);
    EXPECT_EQ(countHeard("puzzle_remove"), thrown ? 1 : 0);
    EXPECT_EQ(countHeard("puzzle_click"), thrown ? 0 : 1);
    EXPECT_EQ(tutorial.visible, !thrown) << "passing the last step closes the walkthrough";
    EXPECT_EQ(tutorial.CurrentStep, step + 1);
    EXPECT_FALSE(page->DragItem->activeSelf());
    EXPECT_EQ(page->DragItem->childCount(), 0);
    EXPECT_EQ(page->trash->activeSelf(), !thrown);
}

INSTANTIATE_TEST_SUITE_P(Steps, PaletteToTrashTest, ::testing::Values(8, 9),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// At the trash step the pointing hand sits on the trash; a figure on its way there, pulled out
// of the palette or held up from the world, is drawn over the trash and the hand makes way.
TEST_F(WorldScreenTest, AtTheTrashStepAFigureOnItsWayThereIsInSight) {
    Tutorial& tutorial = tutorialAt(9);
    frames(1);
    ASSERT_TRUE(tutorial.ClickedHand->activeSelf());
    const Vec2 trashAt = centreOf(*page->trash);
    auto carryToTheTrash = [&](Vec2 from) {
        for (int s = 1; s <= 20; ++s) {
            move(from + (trashAt - from) * (s / 20.0f));
        }
    };
    press(itemAt(0));
    carryToTheTrash(itemAt(0));
    ASSERT_EQ(page->DragItem->childCount(), 1);
    EXPECT_TRUE(drawnOver(page->DragItem->child(0), *page->trash));
    EXPECT_FALSE(tutorial.ClickedHand->activeSelf());
    release(centreOf(world()));
    seconds(3);

    tutorial.ClickedHand->setActive(true);
    const Vec2 grip = centreOf(world().child(0).child(0));
    press(grip);
    seconds(0.3);
    carryToTheTrash(grip);
    ASSERT_TRUE(world().child(0).getComponent<WordItem>()->held());
    EXPECT_TRUE(drawnOver(world().child(0), *page->trash));
    EXPECT_FALSE(tutorial.ClickedHand->activeSelf());
    release(trashAt);
}

TEST_F(WorldScreenTest, AFigureComingBackFromItsPuzzleIsCentredWithABurst) {
    SPermanetVariables::ShapeIndex = 11;
    SGamePackageSave::GetInstance().shapes[11] = true; // its puzzle was finished
    page->UnlockElement();
    EXPECT_TRUE(page->Particles->node().activeSelf());
    EXPECT_TRUE(page->Particles->isPlaying());
    EXPECT_NEAR(page->Particles->node().position().x, page->listDragger->Items[11]->position().x,
                1e-3);
    const Node& palette = page->listDragger->node();
    EXPECT_TRUE(platform::rectangleContainsScreenPoint(palette, itemAt(11)))
        << "the last figure is scrolled into view";

    // Hiding and showing the page must clear the burst; otherwise the check for index 40 below
    // would see the old one.
    page->node().setActive(false);
    page->node().setActive(true);
    EXPECT_FALSE(page->Particles->node().activeSelf());
    // The last figure has index 11, so 40 names no palette item. The call must cope with it and
    // show nothing.
    SPermanetVariables::ShapeIndex = 40;
    page->UnlockElement();
    EXPECT_FALSE(page->Particles->node().activeSelf()) << "no burst for a figure not there";
}

// Coming into the world starts its weather without cutting the cue of the tap that led there.
TEST_F(WorldScreenTest, ShowingTheWorldKeepsTheCueThatLedThere) {
    page->node().setActive(false);
    Sounds::instance()->buttonPlayBack();
    page->node().setActive(true);
    EXPECT_EQ(playingNow(), (std::vector<std::string>{"ambient_sun", "button_back"}));
}

// Back from a puzzle left unfinished, the palette shows where the child was, but the figure is
// still locked: nothing is celebrated.
TEST_F(WorldScreenTest, AFigureBackFromAnUnfinishedPuzzleIsCentredWithoutABurst) {
    // The same index as in the test with the burst, but shapes[11] is left unset: the unlock flag
    // decides about the burst, while the centring happens either way.
    SPermanetVariables::ShapeIndex = 11;
    page->UnlockElement();
    EXPECT_FALSE(page->Particles->node().activeSelf());
    EXPECT_TRUE(platform::rectangleContainsScreenPoint(page->listDragger->node(), itemAt(11)));
}

// On a wide screen and on a nearly square one alike, every landscape layer keeps its picture's
// shape, covers the whole screen and stands on its bottom edge: no egg-shaped sun, no hills
// floating above the floor.
TEST_F(WorldScreenTest, EachLandscapeLayerKeepsItsShapeAndCoversTheScreen) {
    for (const Vec2 screenSize : {Vec2{2400, 1080}, Vec2{2048, 1536}}) {
        backend.headlessDevice().screen = screenSize;
        // The new screen size reaches the layer rectangles through the frame loop, so they are
        // measured only after two frames.
        frames(2);
        for (const platform::Image* layer : page->Layers) {
            ASSERT_NE(layer, nullptr);
            const auto& sprite = layer->activeSprite();
            ASSERT_TRUE(sprite);
            const platform::Rect screenRect = layer->node().rect();
            EXPECT_NEAR(screenRect.width / screenRect.height, screenSize.x / screenSize.y, 1e-3f)
                << "the layer spans the screen";
            platform::MeshData mesh;
            layer->populateMesh(mesh);
            // Four vertices mean one plain quad, so the box around them is the drawn picture,
            // including what hangs over the screen's edges.
            ASSERT_EQ(mesh.vertices.size(), 4u);
            Vec2 low = mesh.vertices[0].position;
            Vec2 high = low;
            for (const auto& vertex : mesh.vertices) {
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
            }
            const Vec2 drawn = high - low;
            // Equal proportions prove the picture is not stretched; the four checks below prove it
            // covers. In a rectangle of 2048 by 1536, a picture twice as wide as high has to be
            // drawn 3072 by 1536: the height fits and the width overhangs.
            EXPECT_NEAR(drawn.x / drawn.y, sprite->rect.width / sprite->rect.height, 1e-3f)
                << layer->node().name() << " at " << screenSize.x << "x" << screenSize.y;
            // Half a unit of slack absorbs rounding at the edges.
            EXPECT_LE(low.x, screenRect.x + 0.5f);
            EXPECT_GE(high.x, screenRect.x + screenRect.width - 0.5f);
            EXPECT_NEAR(low.y, screenRect.y, 0.5f) << "the layer stands on the bottom edge";
            EXPECT_GE(high.y, screenRect.y + screenRect.height - 0.5f);
        }
    }
}

} // namespace
