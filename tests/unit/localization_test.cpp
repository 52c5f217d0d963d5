// The language service: the language at first start, the stored choice, look-ups and their
// failures, the labels' case rules, and the message board that tells labels of a change.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "localization/localization_manager.h"
#include "localization/localized_text.h"
#include "localization/notification_center.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/io/resources.h"
#include "platform/text/case_mapping.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/custom_player_prefs.h"
#include "scenes/ui_factory.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

/// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // A variable that was not set gets no entry, which is how the destructor knows to unset it
    // rather than give it an empty value.
    LocaleEnvironment() {
        for (const char* name : kNames)
            if (const char* value = getenv(name)) saved_[name] = value;
    }
    ~LocaleEnvironment() {
        for (const char* name : kNames) {
            const auto old = saved_.find(name);
            if (old == saved_.end())
                unsetenv(name);
            else
                setenv(name, old->second.c_str(), 1);
        }
    }
    // All three are cleared first, so the machine's own locale, LC_MESSAGES included, cannot leak
    // into a case. A nullopt leaves its variable unset.
    void Set(std::optional<std::string> all, std::optional<std::string> lang) {
        for (const char* name : kNames) unsetenv(name);
        if (all) setenv("LC_ALL", all->c_str(), 1);
        if (lang) setenv("LANG", lang->c_str(), 1);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
};

class Localization : public testing::Test {
protected:
    Localization() {
        // Without capture, the test of the message board would have no log lines to compare.
        platform::Log::StartCapture();
        // The pointer is static and outlasts a test. It is cleared so that the next manager counts
        // as the first one and is not removed as a second.
        LocalizationManager::instance = nullptr;
    }

    // The tests read the language and the table as soon as this returns, without running a frame.
    LocalizationManager* CreateManager() {
        return platform::GameObject::Create("LocalizationManager")
            ->AddComponent<LocalizationManager>();
    }

    /// A label showing `key` with the flags `configure` sets, enabled once they are set.
    template <class Configure>
    platform::Text* CreateLabel(Key key, Configure configure) {
        // The canvas is made with the first label, so tests without labels never create one.
        if (!canvas) canvas = ui::CreateCanvas("Canvas");
        platform::Text* text = ui::CreateText("Label", canvas->transform(), "", 40, {});
        // The object is inactive while the component is added and set up. Otherwise the label
        // would be enabled, and look up its text, before its key and flags are in place.
        text->gameObject().SetActive(false);
        auto* localized = text->gameObject().AddComponent<LocalizedText>();
        localized->key = key;
        configure(*localized);
        text->gameObject().SetActive(true);
        return text;
    }
    platform::Text* CreateLabel(Key key) {
        return CreateLabel(key, [](LocalizedText&) {});
    }

    testing_support::EngineFixture world;
    platform::Canvas* canvas = nullptr;
};

TEST_F(Localization, TheFirstStartTakesTheDevicesLanguageAndStoresIt) {
    // Greek, Polish and Ukrainian fall back to English, as do "C" and no locale at all. The region
    // does not matter: pt_BR and pt_PT both give Portuguese. In the last row LC_ALL wins over
    // LANG.
    const struct {
        std::optional<std::string> lcAll, lang;
        LanguageChoose expected;
    } cases[] = {
        {std::nullopt, "pt_BR.UTF-8", LanguageChoose::Portuguese},
        {std::nullopt, "pt_PT.UTF-8", LanguageChoose::Portuguese},
        {std::nullopt, "el_GR.UTF-8", LanguageChoose::English},
        {std::nullopt, "pl_PL.UTF-8", LanguageChoose::English},
        {std::nullopt, "uk_UA.UTF-8", LanguageChoose::English},
        {std::nullopt, "zh_TW.UTF-8", LanguageChoose::Chinese},
        {std::nullopt, "vi_VN", LanguageChoose::Vietnamese},
        {std::nullopt, "C", LanguageChoose::English},
        {std::nullopt, std::nullopt, LanguageChoose::English},
        {"tr_TR.UTF-8", "de_DE.UTF-8", LanguageChoose::Turkish},
    };
    LocaleEnvironment environment;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.value_or("(unset)"));
        environment.Set(c.lcAll, c.lang);
        // The previous case stored its language; unless the key is deleted, this would not be a
        // first start.
        CustomPlayerPrefs::DeleteKey("GameLanguage");
        LocalizationManager* manager = CreateManager();
        EXPECT_EQ(manager->language, c.expected);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(CustomPlayerPrefs::GetInt("GameLanguage", -1), static_cast<int>(c.expected));
        EXPECT_TRUE(manager->GetIsReady());
        platform::Destroy(&manager->gameObject());
        // The frame lets the old manager go before the next case makes its own, which would
        // otherwise remove itself as a second one.
        world.Frames(1);
    }
}

TEST_F(Localization, TheStoredChoiceWinsAndOneOutsideTheListShowsEnglish) {
    CustomPlayerPrefs::SetInt("GameLanguage", 8);
    EXPECT_EQ(CreateManager()->language, LanguageChoose::Russian);
    platform::Destroy(&LocalizationManager::instance->gameObject());
    world.Frames(1);

    // Japanese, at 13, is accepted in the test below; 14 lies outside the list, and the manager
    // must come up in English with a working table.
    CustomPlayerPrefs::SetInt("GameLanguage", 14);
    LocalizationManager* manager = CreateManager();
    EXPECT_EQ(manager->language, LanguageChoose::English);
    EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), LanguageChoose::English);
    EXPECT_EQ(manager->GetLocalizedValue(Key::Level), "Level");
}

TEST_F(Localization, SaveKeyStoresThePositionOfAMemberAndZeroForAnyOtherName) {
    LocalizationManager* manager = CreateManager();
    manager->SaveKey("Japanese");
    EXPECT_EQ(CustomPlayerPrefs::GetInt("GameLanguage"), 13);
    for (const char* name : {"Klingon", "japanese", ""}) {
        // A 5 is stored before each call, so a 0 afterwards must have been written by SaveKey.
        // "japanese" shows that the match depends on case.
        CustomPlayerPrefs::SetInt("GameLanguage", 5);
        manager->SaveKey(name);
        EXPECT_EQ(CustomPlayerPrefs::GetInt("GameLanguage", -1), 0) << name;
    }
}

TEST_F(Localization, ASecondManagerRemovesItsObjectAndTheFirstStays) {
    LocalizationManager* first = CreateManager();
    // A Ref turns false once its object is destroyed, so it can be tested after the frame, where a
    // plain pointer would dangle.
    const platform::Ref<LocalizationManager> second = CreateManager();
    world.Frames(1);
    EXPECT_EQ(LocalizationManager::instance.get(), first);
    EXPECT_FALSE(second);
}

TEST_F(Localization, TablesThatCannotBeReadKeepWhatWasReadBeforeTheFault) {
    testing_support::TempDir overlay;
    // The second Level entry is the fault. Level and Start, read before it, are kept with their
    // first values, while Skip, which comes after it, is never read.
    overlay.Write(
        "Localize/German.xml",
        "<t><Level>Stufe</Level><Start>Los</Start><Level>Ebene</Level><Skip>x</Skip></t>");
    // The closing tag of the root is missing, so the file as a whole is not valid XML and not even
    // its complete Level entry is used.
    overlay.Write("Localize/French.xml", "<t><Level>Niveau</Level>");
    // Files in the overlay take the place of the game's own files of the same name.
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, overlay.path());
    LocalizationManager* manager = CreateManager();
    const bool ready = manager->GetIsReady();

    manager->ChooseLanguage("German");
    EXPECT_EQ(manager->localizedText,
              (std::map<std::string, std::string>{{"Level", "Stufe"}, {"Start", "Los"}}));
    EXPECT_EQ(manager->GetLocalizedValue(Key::Skip), "Localized text not found");
    EXPECT_EQ(manager->GetIsReady(), ready);

    for (const char* unreadable : {"French", "Klingon"}) {
        manager->ChooseLanguage(unreadable);
        // The German entries must be gone as well: a failed load does not leave the previous
        // language's table in place.
        EXPECT_TRUE(manager->localizedText.empty()) << unreadable;
    }
}

TEST_F(Localization, CaseRulesApplyInOrderWithTheLanguagesOwnRules) {
    LocalizationManager* manager = CreateManager();
    // Each call changes the table entry and then creates a new label, since a label looks up its
    // text when it is enabled.
    const auto shown = [&](const std::string& table, auto configure) {
        manager->localizedText["Level"] = table;
        return CreateLabel(Key::Level, configure)->text();
    };
    // With both flags set the text ends in lower case, because that rule is applied after the
    // upper-case one.
    EXPECT_EQ(shown("Fight Boss", [](LocalizedText& l) { l.isUpper = l.isLower = true; }),
              "fight boss");
    // This flag also lowers everything after the first letter, so "bOSS" becomes "boss".
    EXPECT_EQ(shown("fIGHT bOSS", [](LocalizedText& l) { l.isUpperFrChar = true; }), "Fight boss");
    EXPECT_EQ(shown("fIGHT bOSS", [](LocalizedText& l) { l.isUpperAllFrChar = true; }),
              "Fight Boss");
    // A word entirely in capitals is left as it is, unlike the mixed "bOSS" above.
    EXPECT_EQ(shown("fight BOSS", [](LocalizedText& l) { l.isUpperAllFrChar = true; }),
              "Fight BOSS");
    EXPECT_EQ(shown("level",
                    [](LocalizedText& l) {
                        l.isUpper = l.isStartAddString = l.isEndAddString = true;
                        l.keyStartString = "< ";
                        l.keyEndString = " 7";
                    }),
              "< LEVEL 7");

    // An empty text cannot take a capital first letter: the label keeps what it had.
    manager->localizedText["Level"] = "";
    platform::Text* label = CreateLabel(Key::Start);
    label->gameObject().GetComponent<LocalizedText>()->isUpperFrChar = true;
    // The look-up finds the empty text and the capital-letter rule fails on it, but the label
    // absorbs the failure and keeps "Play". Called directly, the same rule throws, as the last
    // check shows.
    label->gameObject().GetComponent<LocalizedText>()->SetLanguage(Key::Level);
    EXPECT_EQ(label->text(), "Play");
    EXPECT_THROW(LocalizedText::FirstLetterToUpperCase(""), std::invalid_argument);
}

TEST(CaseMapping, FollowsEachLanguagesUnicodeRules) {
    EXPECT_EQ(platform::UpperCase("tiếng việt", "vi"), "TIẾNG VIỆT");
    EXPECT_EQ(platform::UpperCase("уровень", "ru"), "УРОВЕНЬ");
    // Turkish pairs i with İ and ı with I, so the general rules would give wrong letters in both
    // directions.
    EXPECT_EQ(platform::UpperCase("seviye iyi", "tr"), "SEVİYE İYİ");
    EXPECT_EQ(platform::LowerCase("SEVİYE IŞIK", "tr"), "seviye ışık");
    // The first character is two bytes long in UTF-8, so changing only the first byte would break
    // it.
    EXPECT_EQ(platform::UpperFirstCharacter("élan", "fr"), "Élan");
    EXPECT_EQ(platform::TitleCase("hello NASA wORLD", "en_US"), "Hello NASA World");
}

TEST_F(Localization, AChangeReachesEveryLiveLabelAndLaterLabelsShowTheNewLanguage) {
    testing_support::TempDir overlay;
    overlay.Write("Localize/German.xml", "<t><Level>Stufe</Level><Skip>Überspringen</Skip></t>");
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, overlay.path());
    LocalizationManager* manager = CreateManager();
    platform::Text* kept = CreateLabel(Key::Level);
    platform::Text* gone = CreateLabel(Key::Start);
    // The label goes away while the board still lists it, so the change below has to pass over a
    // dead observer.
    platform::Destroy(&gone->gameObject());
    world.Frames(1);

    manager->ChooseLanguage("German");
    EXPECT_EQ(kept->text(), "Stufe");
    EXPECT_EQ(CreateLabel(Key::Skip)->text(), "Überspringen");
    EXPECT_EQ(CustomPlayerPrefs::GetInt("GameLanguage"), 5);
    // The destroyed label was dropped from the board after the pass.
    const auto& observers = NotificationCenter::DefaultCenter().notifications.at("ChangeLanguage");
    // The two are the kept label and the one made after the change; with the destroyed label still
    // listed there would be three.
    EXPECT_EQ(observers.size(), 2u);
}

TEST_F(Localization, TheBoardLogsNamesItCannotDeliver) {
    NotificationCenter& board = NotificationCenter::DefaultCenter();
    // No label has been created in this test, so the board has no list under this name.
    board.PostNotification(nullptr, "ChangeLanguage");
    board.PostNotification(nullptr, "");
    board.AddObserver(nullptr, "");
    const auto lines = platform::Log::Captured();
    // Whole lines are compared, so the wording must match exactly.
    for (const char* line : {"Notify list not found in PostNotification: ChangeLanguage",
                             "Null name sent to PostNotification.",
                             "Null name specified for notification in AddObserver."})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
