/*
 * Drives the main menu, the language popup and the options popup through their public methods and
 * reads the results from the nodes, the save file and the headless device. Each component is wired
 * by hand on a node of the test's own. The menu and the language popup refresh when their node is
 * activated, so the tests change the stored language first and show the node afterwards. Language,
 * progress and the music switch live in process-wide state that the fixture resets before and
 * after each test.
 */
#include "app/menus/LanguagePopup.h"
#include "app/menus/MainMenu.h"
#include "app/menus/OptionsPopup.h"
#include "app/menus/WebAddresses.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "localisation/TrSoundsData.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/core/base64.h"
#include "platform/files/files.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "support/engine_fixture.h"
#include "widgets/IconFrameButton.h"

#include <nlohmann/json.hpp>

namespace {

using platform::Node;

class MenusTest : public testsupport::EngineTest {
protected:
    MenusTest() {
        // An earlier test in the same process may have left a language or the music switch
        // changed. The old instances go first, then a fresh save is created before the first frame
        // runs.
        SGamePackageSave::DestroyInstance();
        Translation::DestroyInstance();
        SPermanetVariables::Reset();
        SGamePackageSave::GetInstance();
        frames(1);
    }
    ~MenusTest() override {
        SGamePackageSave::DestroyInstance();
        Translation::DestroyInstance();
        SPermanetVariables::Reset();
    }

    MainMenu& makeMenu() {
        Node& node = root().createChild("MainMenu");
        // The node is switched off before the component is added, so the flags, image and buttons
        // are all set by the time a test shows the menu.
        node.setActive(false);
        auto& menu = node.addComponent<MainMenu>();
        for (int k = 0; k < 12; ++k) {
            auto flag = std::make_shared<platform::Sprite>();
            // Flags are named by their index, from flag0 to flag11, which lets a test tell from
            // the sprite's name which one was picked.
            flag->name = "flag" + std::to_string(k);
            menu.Flags.push_back(flag);
        }
        menu.MainMenuFlag = &node.createChild("MainMenuFlag").addComponent<platform::Image>();
        menu.MusicOnButton = &node.createChild("MusicOnButton");
        menu.MusicOffButton = &node.createChild("MusicOffButton");
        return menu;
    }
    // An empty string means that no flag has been put over the image yet.
    std::string flagShown(const MainMenu& menu) const {
        const auto& sprite = menu.MainMenuFlag->overrideSprite;
        return sprite ? sprite->name : "";
    }

    LanguagePopup& makeLanguages() {
        Node& node = root().createChild("Languages");
        node.setActive(false);
        auto& popup = node.addComponent<LanguagePopup>();
        // A button's position in the array, its index field and its entry in the language table
        // are the same number, so a test can pass a button constant wherever an index is wanted.
        for (int i = 0; i < LanguagePopup::kButtonCount; ++i) {
            Node& button = node.createChild(std::string(LanguagePopup::buttonLanguages()[i].name));
            auto& frame = button.addComponent<IconFrameButton>();
            frame.index = i;
            popup.LanguageButtons[static_cast<std::size_t>(i)] = &frame;
        }
        popup.voices = voices;
        // The root of the whole tree, so texts that sit outside the popup, such as the title in
        // the tests, are reached when the language changes.
        popup.TranslationRoot = &root();
        return popup;
    }
    // Returns the indices in ascending order. A test that compares the whole list also proves that
    // no other button is marked.
    std::vector<int> selectedButtons(const LanguagePopup& popup) const {
        std::vector<int> selected;
        for (int i = 0; i < LanguagePopup::kButtonCount; ++i) {
            if (popup.LanguageButtons[static_cast<std::size_t>(i)]->Selected) {
                selected.push_back(i);
            }
        }
        return selected;
    }
    // Gives the JSON inside the save file, or an empty string when the file is absent or does not
    // decode, so a search in it simply fails.
    std::string saved() const {
        const auto file = platform::files::readAll(dataDir() + "/SaveGame.dat");
        return file ? platform::base64::decode(*file).value_or("") : "";
    }

    std::shared_ptr<TrSoundsData> voices = std::make_shared<TrSoundsData>();
};

TEST_F(MenusTest, TheMenuShowsTheFlagOfTheStoredLanguageAndLeavesItForNumbersWithoutOne) {
    auto& menu = makeMenu();
    struct Case {
        int langSelected;
        const char* flag;
    };
    // Language numbers start at 1 and flags at 0, so 7 shows flag6. The order matters: 12 puts
    // flag11 up, and the numbers without a flag, 0, -1 and 13, must then leave it there.
    for (const Case c : {Case{7, "flag6"}, Case{1, "flag0"}, Case{12, "flag11"}, Case{0, "flag11"},
                         Case{-1, "flag11"}, Case{13, "flag11"}}) {
        SGamePackageSave::GetInstance().langSelected = c.langSelected;
        menu.node().setActive(true);
        EXPECT_EQ(flagShown(menu), c.flag) << "langSelected " << c.langSelected;
        menu.node().setActive(false);
    }
}

TEST_F(MenusTest, TheFlagFollowsLanguageChangesOnlyWhileTheMenuIsShown) {
    auto& menu = makeMenu();
    SGamePackageSave::GetInstance().langSelected = Translation::LNG_EN;
    menu.node().setActive(true);
    // The stored number is set before the translation announces the change, because the menu takes
    // its flag from the save when it is told.
    SGamePackageSave::GetInstance().langSelected = Translation::LNG_FR;
    Translation::GetInstance().SetSelectedLanguage(Translation::LNG_FR);
    EXPECT_EQ(flagShown(menu), "flag6");
    menu.node().setActive(false);
    // This change happens while the menu is hidden, so the French flag has to stay until the next
    // show picks up German, number 9, as flag8.
    SGamePackageSave::GetInstance().langSelected = Translation::LNG_DE;
    Translation::GetInstance().SetSelectedLanguage(Translation::LNG_DE);
    EXPECT_EQ(flagShown(menu), "flag6") << "no longer listening";
    menu.node().setActive(true);
    EXPECT_EQ(flagShown(menu), "flag8") << "refreshed on the next show";
}

TEST_F(MenusTest, TheMenuShowsTheMusicButtonOfTheMusicState) {
    auto& menu = makeMenu();
    menu.node().setActive(true);
    EXPECT_TRUE(menu.MusicOnButton->activeSelf());
    EXPECT_FALSE(menu.MusicOffButton->activeSelf());
    // The switch is set from outside and the call then only brings the two buttons into line with
    // it.
    SPermanetVariables::musicOn = false;
    menu.ToggleMusic();
    EXPECT_FALSE(menu.MusicOnButton->activeSelf());
    EXPECT_TRUE(menu.MusicOffButton->activeSelf());
    EXPECT_FALSE(SPermanetVariables::musicOn) << "the menu never changes the music state";
}

TEST_F(MenusTest, EachFlagButtonSelectsItsLanguageAndVoicesThenSavesAndCloses) {
    auto& popup = makeLanguages();
    // The title is a child of the root and not of the popup, so its text shows that a language
    // change reaches the rest of the tree.
    Node& title = root().createChild("Title");
    auto& titleText = title.addComponent<platform::Text>();
    title.addComponent<TrText>().stringId = "game_title";
    frames(1);
    struct Case {
        int button;
        int language;
        const char* voices;
    };
    // Button index, language number and voice code are three separate values. Turkish shows why
    // the code comes from a table: its voices are filed under "tk". Chinese comes last because the
    // title is compared with its text after the loop.
    for (const Case c :
         {Case{LanguagePopup::FrBtn, 7, "fr"}, Case{LanguagePopup::EsBtn, 1, "es"},
          Case{LanguagePopup::EnBtn, 2, "en"}, Case{LanguagePopup::HiBtn, 12, "hi"},
          Case{LanguagePopup::TrBtn, 11, "tk"}, Case{LanguagePopup::ZhBtn, 4, "zh"}}) {
        // Each choice closes the popup, so it has to be shown again before the next one.
        popup.node().setActive(true);
        popup.OnLanguageChanged(c.button);
        EXPECT_EQ(SGamePackageSave::GetInstance().langSelected, c.language);
        EXPECT_EQ(Translation::GetInstance().SelectedLanguage, c.language);
        EXPECT_EQ(voices->useLanguage, c.voices);
        EXPECT_EQ(titleText.text(), Translation::GetInstance().getString("game_title"));
        EXPECT_NE(saved().find("\"langSelected\":" + std::to_string(c.language)),
                  std::string::npos);
        EXPECT_FALSE(popup.node().activeSelf());
    }
    EXPECT_EQ(titleText.text(), "小小形状");
    EXPECT_EQ(LanguagePopup::voiceCodeOf(Translation::LNG_NULL), "unknown") << "none chosen";
    EXPECT_EQ(LanguagePopup::voiceCodeOf(Translation::LNG_SIZE), "unknown") << "past the table";
}

TEST_F(MenusTest, ReopeningMarksOnlyTheStoredLanguageAndStrayIndicesAreIgnored) {
    auto& popup = makeLanguages();
    SGamePackageSave::GetInstance().langSelected = Translation::LNG_DE;
    popup.node().setActive(true);
    // The braces make a list with one element, the button's index, and not a list of that length.
    EXPECT_EQ(selectedButtons(popup), std::vector<int>{LanguagePopup::DeBtn});
    // An index without a button must change nothing: the popup stays open and German stays stored.
    for (int stray : {-1, 12}) {
        popup.OnLanguageChanged(stray);
        EXPECT_TRUE(popup.node().activeSelf());
        EXPECT_EQ(SGamePackageSave::GetInstance().langSelected, Translation::LNG_DE);
    }
    popup.OnLanguageChanged(LanguagePopup::KoBtn);
    popup.node().setActive(true);
    EXPECT_EQ(selectedButtons(popup), std::vector<int>{LanguagePopup::KoBtn});
}

// A complete, valid set of addresses. Tests use it as it is or break one entry of a copy.
const char* kSettings =
    R"({"web": {"site": "https://shapes.example", "store": "https://store.example",
    "developer": "Little Shapes & Co", "facebook": "https://social.example/shapes",
    "twitter": "https://short.example/shapes"}})";

TEST_F(MenusTest, OptionsOpenTheirPagesFromTheSettingsOnlyWhileShown) {
    Node& node = root().createChild("Options");
    node.setActive(false);
    auto& options = node.addComponent<OptionsPopup>();
    options.addresses = WebAddresses::fromJson(nlohmann::json::parse(kSettings));
    ASSERT_TRUE(options.addresses);
    options.Web();
    EXPECT_TRUE(backend.headlessDevice().openedURLs.empty()) << "closed options open nothing";
    node.setActive(true);
    // The engine runs at 25 frames a second here, and one more frame takes the wait past the
    // repeat limit. Web and Tutorial lead to the same page, so without the wait the last entry
    // would be held back as a repeat.
    const int pause = static_cast<int>(OptionsPopup::kRepeatSeconds * 25) + 1;
    for (const char* entry : {"TermAndConditions", "PrivacyPolicy", "MoreApps", "Facebook",
                              "Twitter", "Web", "Tutorial"}) {
        options.runOperation(entry, {});
        frames(pause);
    }
    // The developer's name goes into a query, so its spaces become %20 and its ampersand %26; a
    // bare ampersand would end the parameter after "Little Shapes ".
    EXPECT_EQ(backend.headlessDevice().openedURLs,
              (std::vector<std::string>{
                  "https://shapes.example/en/term-use", "https://shapes.example/en/privacy-policy",
                  "https://store.example/store/apps/developer?id=Little%20Shapes%20%26%20Co",
                  "https://social.example/shapes", "https://short.example/shapes",
                  "https://shapes.example/apps", "https://shapes.example/apps"}));
}

// A double tap on an entry opens its page once, and another entry's page opens at once; a
// second later the first page opens again.
TEST_F(MenusTest, APageAskedForAgainAtOnceOpensOnce) {
    auto& options = root().createChild("Options").addComponent<OptionsPopup>();
    options.addresses = WebAddresses::fromJson(nlohmann::json::parse(kSettings));
    ASSERT_TRUE(options.addresses);
    // A reference, so the later checks see pages opened after this point.
    const auto& opened = backend.headlessDevice().openedURLs;
    options.Web();
    frames(1);
    options.Tutorial(); // the same page
    options.PrivacyPolicy();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shapes.example/apps",
                                                "https://shapes.example/en/privacy-policy"}));
    EXPECT_EQ(log.count("was asked for again at once"), 1);
    // Together with the single frame above, this puts the repeat limit behind the first opening,
    // and the same page is accepted again.
    frames(static_cast<int>(OptionsPopup::kRepeatSeconds * 25));
    options.Web();
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(MenusTest, SettingsWithoutEverySecureAddressGiveNoAddresses) {
    auto settings = nlohmann::json::parse(kSettings);
    // Each case spoils one entry: a plain http address, a file address, a space in the host, a
    // number where text belongs, and an empty name. One bad entry is enough to lose the whole set.
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, nlohmann::json>>{{"site", "http://shapes.example"},
                                                             {"store", "file:///etc/passwd"},
                                                             {"facebook", "https://a b"},
                                                             {"twitter", 7},
                                                             {"developer", ""}}) {
        // A fresh copy each time, so a refusal can only be due to the entry named in the case.
        auto broken = settings;
        broken["web"][key] = value;
        EXPECT_FALSE(WebAddresses::fromJson(broken)) << key;
    }
    EXPECT_FALSE(WebAddresses::fromJson(nlohmann::json::array()));
    // Five spoiled entries and one document that is not an object make six refusals, and each has
    // to leave at least one line in the log.
    EXPECT_GE(log.count("Settings"), 6);
}

} // namespace
