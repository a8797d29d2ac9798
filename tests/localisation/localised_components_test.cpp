/*
 * Checks the components that put translated strings and sprites into a scene, against the small
 * table and English-speaking device of the base fixture. Tests build nodes, may select a language,
 * and then trigger the write by running a frame, enabling a node or calling the component or a
 * refresh directly. Results are read back from the target text or image, so the key lookup and the
 * display are tested together.
 */
#include "localisation/TrImage.h"
#include "localisation/TrString.h"
#include "localisation/TrText.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "translation_fixture.h"

namespace {

class LocalisedComponentsTest : public TranslationTest {
protected:
    // Created after the base constructor has run, so the scene root and the table already exist.
    // It sits on its own node, which keeps it active while a test switches the strings node off.
    platform::Text& label = root().createChild("label").addComponent<platform::Text>();

    // Fills only the second field of each entry, the lookup key. The component points at the
    // shared label, which must outlive it.
    TrString& makeTrString(std::vector<std::string> keys) {
        auto& s = root().createChild("strings").addComponent<TrString>();
        s.TextToWrite = &label;
        for (auto& k : keys) {
            s.strings.push_back({"", k});
        }
        return s;
    }
};

TEST_F(LocalisedComponentsTest, TrTextFillsBeforeItsFirstFrameWithTheLowerCasedKey) {
    tr().SetSelectedLanguage(Translation::LNG_ES);
    platform::Node& n = root().createChild("title");
    auto& text = n.addComponent<platform::Text>();
    n.addComponent<TrText>().stringId = "HELLO";
    platform::Node& m = root().createChild("mixed");
    auto& mixed = m.addComponent<platform::Text>();
    m.addComponent<TrText>().stringId = "Mixed";
    // The one frame fills both texts: "HELLO" is looked up as "hello" and finds the Spanish row,
    // while "mixed" matches no row and comes back as the key itself.
    frames(1);
    EXPECT_EQ(text.text(), "Hola");
    EXPECT_EQ(mixed.text(), "mixed") << "the table stores \"Mixed\", the lookup asks for \"mixed\"";
}

TEST_F(LocalisedComponentsTest, TrStringIndexRules) {
    // Valid indices are 0 to 2. With no language chosen the English record is used: it has
    // "Hello!" for the first key, while "gap" has to come from the original texts.
    auto& s = makeTrString({"hello", "gap", "nothing"});
    s.UseIndex(1);
    EXPECT_EQ(label.text(), "Gap");
    s.UseIndex(5);
    EXPECT_EQ(s.CurrentIndex, 1) << "out of range changes nothing";
    // A negative index is not treated like one past the end: it empties the label, yet leaves
    // CurrentIndex at 1, which is what lets the refresh below restore "Gap".
    s.UseIndex(-1);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(s.CurrentIndex, 1);
    tr().resetLanguage(root());
    EXPECT_EQ(label.text(), "Gap") << "a refresh writes the unchanged entry back";
    EXPECT_EQ(s.GetStringIndex(3), "Out Of Index");
    EXPECT_EQ(s.GetStringIndex(0), "Hello!");
    // The pick is random, so only its range can be checked.
    s.UseRandom();
    EXPECT_GE(s.CurrentIndex, 0);
    EXPECT_LT(s.CurrentIndex, 3);
}

// CurrentIndex is left at its default for the first enable, which selects no entry and so wipes
// the stale text. Once it is 0, the next enable writes "Hello!".
TEST_F(LocalisedComponentsTest, TrStringFillOnStartWithDefaultIndexEmptiesOnEveryEnable) {
    auto& s = makeTrString({"hello"});
    s.FillOnStart = true;
    s.node().setActive(false);
    label.setText("stale");
    s.node().setActive(true);
    EXPECT_EQ(label.text(), "");
    s.CurrentIndex = 0;
    s.node().setActive(false);
    s.node().setActive(true);
    EXPECT_EQ(label.text(), "Hello!");
}

// No frame is run, so the texts cannot have come from a first-frame fill. The hidden key has no
// Spanish row and therefore shows its original text.
TEST_F(LocalisedComponentsTest, ResetLanguageReachesInactiveNodesAndTheRootItself) {
    auto& screen = root().createChild("screen");
    screen.addComponent<platform::Text>();
    screen.addComponent<TrText>().stringId = "hello";
    auto& hidden = screen.createChild("hidden");
    auto& hiddenText = hidden.addComponent<platform::Text>();
    hidden.addComponent<TrText>().stringId = "gap";
    hidden.setActive(false);
    tr().SetSelectedLanguage(Translation::LNG_ES);
    tr().resetLanguage(screen);
    EXPECT_EQ(screen.getComponent<platform::Text>()->text(), "Hola");
    EXPECT_EQ(hiddenText.text(), "Gap");
}

TEST_F(LocalisedComponentsTest, TrImageShowsTheSpriteOfTheCurrentCodeOrTheDefault) {
    auto en =
        std::make_shared<platform::Sprite>(platform::Sprite{"flag_en", nullptr, {}, {}, {}, 100});
    auto es =
        std::make_shared<platform::Sprite>(platform::Sprite{"flag_es", nullptr, {}, {}, {}, 100});
    auto fallback = std::make_shared<platform::Sprite>();
    platform::Node& n = root().createChild("flag");
    auto& image = n.addComponent<platform::Image>();
    auto& tr_image = n.addComponent<TrImage>();
    tr_image.defaultImage = fallback;
    tr_image.Images = {{"en", en}, {"es", es}};
    tr().SelectedLanguage = Translation::LNG_JA; // no record: the code falls back to "en"
    frames(1);
    EXPECT_EQ(image.sprite, en);
    // The current code is still "en", which this list no longer holds, so the reset has to use the
    // default sprite.
    tr_image.Images = {{"es", es}};
    tr_image.ResetImage();
    EXPECT_EQ(image.sprite, fallback);

    // Never attached to a node: merging the languages needs only the image list and the table. The
    // table's order is es, en, de, hi; "de" is already present and keeps its sprite, so the other
    // three land at indices 1 to 3.
    TrImage added;
    added.Images = {{"de", es}};
    added.defaultImage = fallback;
    added.addTableLanguages();
    ASSERT_EQ(added.Images.size(), 4u) << "de kept first, then es, en, hi appended";
    EXPECT_EQ(added.Images[0].image, es);
    EXPECT_EQ(added.Images[1].languageId, "es");
    EXPECT_EQ(added.Images[3].languageId, "hi");
}

} // namespace
