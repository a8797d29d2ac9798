/*
 * Builds a small collection screen out of real nodes and components, then drives it by page turns,
 * taps and presses and reads back sizes, colours, logs and sounds. build() puts the sounds, model,
 * carousel, cards and markers together, switches the screen on and runs one frame; the collection
 * and marker pointers are null until then. Progress and the chosen figure travel through the
 * shared SGamePackageSave record and the statics of SPermanetVariables. A change to the saved
 * progress after build() is followed by switching the screen off and on, which makes the cards
 * take it up.
 */
#include "audio/UISound.h"
#include "audio_cues/Sounds.h"
#include "collection/Card.h"
#include "collection/Marker.h"
#include "collection/ShapeCollection.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/ui/circle_primitive.h"
#include "platform/ui/snap_carousel.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using platform::Color;
using platform::Node;
using platform::Vec2;

namespace {

const Color kSelected{1, 0.6f, 0, 1};
const Color kUnselected{0.7f, 0.7f, 0.7f, 1};

// A collection of `cardCount` cards, four to a page of a 1000-wide carousel, with as many page
// markers as pages, and the go cue on the button effects.
class CollectionTest : public testsupport::InputTest {
protected:
    // Asks for the save record before any test body runs, so that one exists when build() switches
    // the collection on.
    CollectionTest() { SGamePackageSave::GetInstance(); }

    // The two counts are separate so that a test can have cards without a figure: build(8, 6)
    // makes cards 0 to 7 but figures 0 to 5.
    void build(int cardCount, int figureCount) {
        buildSounds();
        model = std::make_shared<ShapeModel>();
        model->data.resize(figureCount);
        // The screen stays off while it is put together, so its components come up with their
        // references already set. The model, cards, snap and marker must all be assigned before
        // the setActive(true) at the end.
        screen.setActive(false);
        screen.anchorMin = screen.anchorMax = {0, 0};
        screen.anchoredPosition = {640, 400};
        screen.sizeDelta = {1000, 400};
        auto& collection = screen.addComponent<ShapeCollection>();
        collection.model = model;
        Node& carouselNode = screen.createChild("Carousel");
        carouselNode.stretchToParent();
        carouselNode.addComponent<platform::Image>();
        Node& pages = carouselNode.createChild("Pages");
        pages.stretchToParent();
        auto& snap = carouselNode.addComponent<platform::SnapCarousel>();
        snap.content = &pages;
        // Rounds up, so a part-filled page still counts: 4 cards give 7 / 4 = 1 page, 5 give 2 and
        // 44 give 11.
        const int pageCount = (cardCount + 3) / 4;
        for (int p = 0; p < pageCount; ++p) {
            Node& page = pages.createChild("Page" + std::to_string(p));
            page.sizeDelta = {1000, 400};
            // The second condition ends the last page early when the cards do not fill it: with 5
            // cards, page 1 gets card 4 alone.
            for (int slot = 0; slot < 4 && 4 * p + slot < cardCount; ++slot) {
                Node& node = page.createChild("Card" + std::to_string(4 * p + slot));
                // The four centres are -375, -125, 125 and 375, so 200-wide cards stand 50 apart
                // inside the 1000-wide page.
                node.anchoredPosition = {-375.0f + 250 * slot, 0};
                node.sizeDelta = {200, 300};
                node.addComponent<platform::Image>();
                auto& card = node.addComponent<Card>();
                card.index = 4 * p + slot;
                card.Icon = &node.createChild("Icon").addComponent<platform::Image>();
                card.LockIcon = &node.createChild("LockIcon").addComponent<platform::Image>();
                // The method is named by a string, which the compiler does not check: renaming
                // CardSelected means changing it here too.
                card.Selected.addPersistentCall({&collection, "CardSelected", {}, true});
                collection.Cards.push_back(&card);
            }
        }
        auto& row = screen.createChild("Markers").addComponent<Marker>();
        row.SelectedColor = kSelected;
        row.UnselectedColor = kUnselected;
        for (int p = 0; p < pageCount; ++p) {
            Node& sizing = row.node().createChild("Marker" + std::to_string(p));
            row.Sizes.push_back(&sizing);
            row.Circles.push_back(&sizing.addComponent<platform::CirclePrimitive>());
        }
        collection.snap = &snap;
        collection.marker = &row;
        collection.MusicOnButton = &screen.createChild("MusicOnButton");
        collection.MusicOffButton = &screen.createChild("MusicOffButton");
        // Counts accepted choices; a refused tap or index must leave the count as it was.
        collection.Selected.addListener([this] { ++selections; });
        this->collection = &collection;
        marker = &row;
        screen.setActive(true);
        frames(1);
    }

    // Also checks that just one of the two icons is on, so a card showing both or neither fails
    // here whatever the caller expects.
    bool unlockedLook(int card) const {
        const Card& c = *collection->Cards[card];
        EXPECT_NE(c.Icon->node().activeSelf(), c.LockIcon->node().activeSelf()) << card;
        return c.Icon->node().activeSelf();
    }

    // The position of a name in the list is its sound index, and soundIndex refers to these
    // positions, so "go" must stay first. The node is off until the clips and indices are in
    // place.
    void buildSounds() {
        auto effects = std::make_shared<SoundsData>();
        for (const char* name : {"go", "back", "pop", "help"}) {
            effects->sounds.push_back({name, testsupport::makeClip(dataDir(), name, 0.2f)});
        }
        Node& node = root().createChild("Sounds");
        node.setActive(false);
        auto& buttons = node.addComponent<UISound>();
        buttons.soundData = effects;
        buttons.soundIndex = {0, 1, 2, 3};
        node.addComponent<Sounds>().buttonsFx = &buttons;
        node.setActive(true);
    }

    Node& screen = root().createChild("ShapeList");
    std::shared_ptr<ShapeModel> model;
    ShapeCollection* collection = nullptr;
    Marker* marker = nullptr;
    int selections = 0;
};

TEST_F(CollectionTest, TheMarkerOfThePageInViewIsBigAndColouredAndFollowsTheCarousel) {
    build(16, 16);
    // Page -1 equals none of the indices 0 to 3, so expectSelected(-1) demands that all four
    // markers look unselected.
    auto expectSelected = [&](int page) {
        for (int i = 0; i < 4; ++i) {
            const bool current = i == page;
            EXPECT_EQ(marker->Sizes[i]->sizeDelta, current ? Vec2(27, 27) : Vec2(17, 17)) << i;
            EXPECT_EQ(marker->Circles[i]->color, current ? kSelected : kUnselected) << i;
        }
    };
    // No frame runs between the page turn and the check: the markers must follow at once.
    collection->snap->goToPage(2);
    expectSelected(2);
    // With four pages, -1 and 4 lie just outside either end; both clear the highlight instead of
    // keeping the last one.
    marker->SetCurrentPage(-1);
    expectSelected(-1);
    marker->SetCurrentPage(4);
    expectSelected(-1);

    marker->SelectedSize = 40; // read once, when the row was created
    marker->SetCurrentPage(1);
    // Still expects 27 for the current marker, not the 40 just assigned.
    expectSelected(1);
}

// The parameter is the saved state of the figure: true for unlocked, false for locked.
class ChoosingTest : public CollectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChoosingTest, ACardLockedOrNotOpensItsFigure) {
    build(8, 8);
    // The flag changes after build(), so the screen goes off and on again for the card to show it.
    SGamePackageSave::GetInstance().shapes[5] = GetParam();
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_EQ(unlockedLook(5), GetParam());
    // Card 5 is on page 1 (5 / 4 = 1) and has to be brought into view before it can be tapped. The
    // wait must cover the page turn and also outlast kSettleSeconds, or the tap would be ignored.
    collection->snap->goToPage(1);
    seconds(0.5);
    tap(collection->Cards[5]->node());
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(SPermanetVariables::ShapeIndex, 5);
    EXPECT_EQ(log.count("Selected Index = 5"), 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"go"});
}

INSTANTIATE_TEST_SUITE_P(LockedAndUnlocked, ChoosingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Unlocked" : "Locked"; });

TEST_F(CollectionTest, ACardTappedAsTheCollectionComesUpChoosesNothing) {
    build(4, 4);
    // build() has run a single frame since the screen came up, so this tap falls within
    // kSettleSeconds and must be ignored, without a sound.
    tap(collection->Cards[1]->node());
    EXPECT_EQ(selections, 0) << "the second tap of the button that opened the collection";
    EXPECT_TRUE(heard().empty());
    seconds(ShapeCollection::kSettleSeconds);
    tap(collection->Cards[1]->node());
    EXPECT_EQ(selections, 1);
}

TEST_F(CollectionTest, ACardShowsDarkerWhileAFingerIsOnIt) {
    build(4, 4);
    seconds(ShapeCollection::kSettleSeconds);
    const Node& card = collection->Cards[1]->node();
    const auto face = [&] { return card.getComponent<platform::Image>()->color; };
    const Color resting = face();
    press(card);
    EXPECT_LT(face().r, resting.r);
    release(card);
    EXPECT_EQ(face(), resting);
    // Press and release on the same card make a full tap, so the choice counts as well.
    EXPECT_EQ(selections, 1);
}

// Hidden under the finger (the back key), the card never hears it lift: shown again, it must
// not stay dark.
TEST_F(CollectionTest, ACardHiddenWhilePressedShowsAtRestAgain) {
    build(4, 4);
    Node& card = collection->Cards[1]->node();
    const auto face = [&] { return card.getComponent<platform::Image>()->color; };
    const Color resting = face();
    press(card);
    collection->node().setActive(false);
    release(platform::Vec2{5, 5});
    collection->node().setActive(true);
    EXPECT_EQ(face(), resting);
}

TEST_F(CollectionTest, AnIndexOutsideTheCatalogueIsLoggedAndGoesNowhere) {
    build(8, 6);
    // Figures run from 0 to 5, so 7 is refused, but the index is logged all the same. ShapeIndex
    // must start at 0 for the last check to mean anything.
    collection->CardSelected(7);
    EXPECT_EQ(log.count("Selected Index = 7"), 1);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(SPermanetVariables::ShapeIndex, 0);
}

TEST_F(CollectionTest, CardsFollowTheSavedProgressUpToTheFortiethEachTimeTheyAreShown) {
    build(44, 44);
    auto& shapes = SGamePackageSave::GetInstance().shapes;
    // Both ends of the forty saved entries are set, while card 1 stays locked to show that the
    // cards differ.
    shapes[0] = shapes[39] = true;
    // Cards past the fortieth keep whatever they show.
    collection->Cards[42]->SetUnlocked(true);
    screen.setActive(false);
    screen.setActive(true);
    EXPECT_TRUE(unlockedLook(0));
    EXPECT_FALSE(unlockedLook(1));
    EXPECT_TRUE(unlockedLook(39));
    EXPECT_TRUE(unlockedLook(42));
}

TEST_F(CollectionTest, WithTheMusicOffOnlyTheMusicOffButtonShows) {
    // Set before build(), because the buttons are checked right after the collection comes up,
    // with no further step.
    SPermanetVariables::musicOn = false;
    build(4, 4);
    EXPECT_FALSE(collection->MusicOnButton->activeSelf());
    EXPECT_TRUE(collection->MusicOffButton->activeSelf());
}

} // namespace
