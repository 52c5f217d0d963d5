// The daily gift through the driver, from the home screen of a fresh store: a claim once per
// calendar day, in order, over the turn of the year; what a gift pays; the row starting again;
// the screen in three languages; and the lucky-spin wheel's lamps going round one at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "localization/language_choose.h"
#include "menus/action_spin.h"
#include "menus/item_daily_gift.h"
#include "menus/lucky_spin.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_daily_gift.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/os/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

// Plays the daily gift from the home screen on a day of the year that the test chooses. StartHome
// comes first, as it stores the gift row and brings up the scene in which the popup lives; Open,
// Claim and Back then press the real buttons. Results are read from the dumped store and from the
// live popup, whose faces are told apart by their sprites. CountDateGift is the number of the next
// gift, 1 to 7, or 8 for a finished row, and DateGift is the day stored for it, the day after the
// last claim. The last test covers the lucky-spin wheel on the same home screen.
const std::vector<std::string> kNone;

/// The home screen of a fresh store (started before, so the start scene leads home) on day
/// `today` of the year, with the stored gift row at `date` and `dateGift`.
class DailyGift : public testing::Test {
protected:
    // The chosen day is not part of game_ but set for the whole process, so it must be given back
    // or later tests would run on it.
    ~DailyGift() override { platform::Device::SetDayOfYear(std::nullopt); }

    // The day and the stored keys must be in place before start runs. isFirstGamePlay at 1 makes
    // the start scene lead home instead of into level 1.
    void StartHome(int today, int date, int dateGift) {
        platform::Device::SetDayOfYear(today);
        game_.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
            {"cmd":"set","key":"CountDateGift","int":)" +
                     std::to_string(date) + R"(},{"cmd":"set","key":"DateGift","int":)" +
                     std::to_string(dateGift) + R"(},{"cmd":"start"},{"cmd":"wait","seconds":4}])");
        ASSERT_EQ(game_.Scene(), "HomeUI_Scene");
    }
    // Half a second gives the popup time to open; Back waits as long for it to close.
    void Open() {
        game_.Script(R"([{"cmd":"press","button":"PanelHomeUI.OnClick_DailyGift"},
            {"cmd":"wait","seconds":0.5}])");
    }
    void Back() {
        game_.Script(R"([{"cmd":"press","button":"PanelDailyGift.OnClick_BackHomeUI",
            "timeout":1},{"cmd":"wait","seconds":0.5}])");
    }
    /// Presses the claim button and answers the stored row and balances.
    json Claim() {
        // One frame runs between the press and the dump so that the state line shows what the
        // claim has done. The script holds a single dump, hence at(0).
        return game_
            .Script(R"([{"cmd":"press","button":"PopupDailyGift.OnClick_Claim",
            "timeout":1},{"cmd":"frames","n":1},{"cmd":"dump","keys":["CountDateGift",
            "DateGift"]}])")
            .at(0);
    }
    // Valid only once StartHome has loaded the home scene, as the instance is not checked for
    // null.
    static PopupDailyGift& Popup() { return *PopupDailyGift::instance; }
    /// The face gift `index` (0–6) shows: claimed, claimable now or not yet.
    static int Face(int index) {
        // The shown sprite is compared with the gift's own three, and the position of the match is
        // the face. Without a match the answer is -1, which equals none of the expected faces and
        // so fails the comparison.
        const ItemDailyGift& gift = *Popup().listDailyGift[index];
        for (int face = 0; face < 3; ++face)
            if (gift.sourceImage->sprite == gift.arrImgDailyGift[face]) return face;
        return -1;
    }
    static std::vector<int> Faces() {
        std::vector<int> faces;
        for (int k = 0; k < 7; ++k) faces.push_back(Face(k));
        return faces;
    }
    // The button has no flag to ask: it counts as available while it shows its default sprite, and
    // as unavailable with any other.
    static bool ButtonAvailable() {
        return Popup().btnChangeColor->GetComponent<platform::Image>()->sprite ==
               Popup().defaultColor;
    }

    testing_support::GameFixture game_;
};

// These are also the positions in arrImgDailyGift, which is why they can be compared with what
// Face returns.
constexpr int C = ItemDailyGift::kClaimed, R = ItemDailyGift::kClaimable,
              N = ItemDailyGift::kNotYet;

// One day in the life of the row: `date` and `dateGift` are stored before the start, and the
// fields ending in After are expected once the claim button has been pressed.
struct DayCase {
    const char* name;
    int today, date, dateGift;
    /// The row's faces on opening, then the stored row after a press of the claim button.
    std::vector<int> faces;
    int dateAfter, dateGiftAfter;
};

// DailyGift is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class GiftDays : public DailyGift, public testing::WithParamInterface<DayCase> {};

TEST_P(GiftDays, OpeningShowsTheRowAndAClaimStoresTomorrow) {
    const DayCase& day = GetParam();
    StartHome(day.today, day.date, day.dateGift);
    Open();
    EXPECT_EQ(Faces(), day.faces);
    // Derived from the row instead of stored in it: a successful claim always changes the count,
    // even when the row starts again and goes from 8 to 2.
    const bool claimable = day.dateAfter != day.date;
    EXPECT_EQ(ButtonAvailable(), claimable);
    EXPECT_EQ(Popup().isStartScale, claimable) << "the claim button pulses while it can claim";
    // The button is pressed in the cases without a claimable gift too; there the stored row must
    // come back unchanged.
    const json state = Claim();
    EXPECT_EQ(state["keys"]["CountDateGift"], day.dateAfter);
    EXPECT_EQ(state["keys"]["DateGift"], day.dateGiftAfter);
    EXPECT_FALSE(ButtonAvailable()) << "after a claim, or when none was possible";
}

// The ordinary rule is that today has reached the stored day: 101 against 101 can claim, 100
// against 101 cannot, and missed days cost nothing, as 110 against 102 still offers gift 3. On 31
// December, 365 + 1 = 366 is stored, though the next day is day 1. The two cases after it prove
// that day 1 can claim against 366, and against 367 from a leap year.
INSTANTIATE_TEST_SUITE_P(
    Row, GiftDays,
    testing::Values(
        DayCase{"FreshInstall", 100, 1, 0, {R, N, N, N, N, N, N}, 2, 101},
        DayCase{"SameDayAgain", 100, 2, 101, {C, N, N, N, N, N, N}, 2, 101},
        DayCase{"NextDay", 101, 2, 101, {C, R, N, N, N, N, N}, 3, 102},
        DayCase{"MissedDays", 110, 3, 102, {C, C, R, N, N, N, N}, 4, 111},
        DayCase{"SeventhGift", 50, 7, 50, {C, C, C, C, C, C, R}, 8, 51},
        DayCase{"FinishedRowSameDay", 50, 8, 51, {C, C, C, C, C, C, C}, 8, 51},
        DayCase{"RowStartsAgain", 51, 8, 51, {R, N, N, N, N, N, N}, 2, 52},
        DayCase{"ClaimOn31December", 365, 4, 300, {C, C, C, R, N, N, N}, 5, 366},
        DayCase{"TheDayAfter31December", 1, 5, 366, {C, C, C, C, R, N, N}, 6, 2},
        DayCase{"TheDayAfter31DecemberOfALeapYear", 1, 5, 367, {C, C, C, C, R, N, N}, 6, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGift, AClaimPaysTheGiftAndTheSameDayTheRowShowsItClaimed) {
    StartHome(100, 1, 0);
    // The balances are set to known amounts so that the payment can be read off exactly.
    game_.Script(R"([{"cmd":"set","key":"Coins","int":1000},{"cmd":"set","key":"Hints","int":2},
        {"cmd":"set","key":"Gems","int":7}])");
    Open();
    const ItemDailyGift& first = *Popup().listDailyGift[0];
    EXPECT_EQ(first.coin, "+250");
    EXPECT_EQ(first.hint, "") << "the first gift pays no hints";
    EXPECT_FALSE(Popup().txtNotiPack->gameObject().activeSelf());
    json state = Claim();
    // 1000 + 250. Hints and gems stay at 2 and 7.
    EXPECT_EQ(state["Coins"], 1250);
    EXPECT_EQ(state["Hints"], 2);
    EXPECT_EQ(state["Gems"], 7);
    // dump() puts the clip's name in quotes, so the prefix begins with one. Only the part up to
    // the # is compared; what follows it is left open.
    EXPECT_TRUE(std::any_of(state["sounds"].begin(), state["sounds"].end(), [](const json& sound) {
        return sound["clip"].dump().starts_with("\"clipClam#");
    }));
    EXPECT_TRUE(Popup().txtNotiPack->gameObject().activeSelf());
    EXPECT_TRUE(first.imgCheck->gameObject().activeSelf());
    // The pulse changes the button's scale, so stopping it halfway could leave the button at an
    // odd size. Two seconds later it must rest at exactly 1.
    game_.Wait(2);
    EXPECT_EQ(Popup().btnChangeColor->transform().localScale().x, 1) << "still, at full size";

    Back();
    EXPECT_TRUE(PanelHomeUI::instance->isShow);
    // With today's gift taken, the home screen's notice for the daily gift must be off as well.
    EXPECT_FALSE(PanelHomeUI::instance->imgNotiDaily->gameObject().activeSelf());
    Open();
    EXPECT_EQ(Faces(), (std::vector<int>{C, N, N, N, N, N, N}));
    EXPECT_FALSE(ButtonAvailable());
    EXPECT_FALSE(Popup().isStartScale);
    state = Claim();
    EXPECT_EQ(state["Coins"], 1250) << "a second claim the same day pays nothing";
    EXPECT_EQ(state["keys"]["CountDateGift"], 2);
}

// Gift 2 is claimable, as day 100 has reached the stored 100. Its contents are then overwritten
// with a sign before letters, a sign with nothing after it, and a proper number.
TEST_F(DailyGift, ContentsThatAreNoNumberPayNothing) {
    StartHome(100, 2, 100);
    Open();
    ItemDailyGift& second = *Popup().listDailyGift[1];
    second.Coin("+lots");
    second.Hint("+");
    second.Gem("+3");
    EXPECT_EQ(second.txtCoin->text(), "+lots") << "the label shows what the gift holds";
    game_.Script(R"([{"cmd":"set","key":"Coins","int":10},{"cmd":"set","key":"Hints","int":2},
        {"cmd":"set","key":"Gems","int":0}])");
    // Only "+3" pays, 0 + 3 = 3. The claim itself still goes through and moves the count from 2 to
    // 3.
    const json state = Claim();
    EXPECT_EQ(state["Coins"], 10);
    EXPECT_EQ(state["Hints"], 2);
    EXPECT_EQ(state["Gems"], 3);
    EXPECT_EQ(state["keys"]["CountDateGift"], 3);
}

// A claim goes by the face on show, and that face is worked out when the popup opens, not when the
// button is pressed.
TEST_F(DailyGift, APressWhileTheGiftDoesNotShowItsClaimableFaceDoesNothing) {
    StartHome(100, 2, 101);
    // The popup opens on day 100 while 101 is stored, so gift 2 shows as not yet due.
    Open();
    platform::Device::SetDayOfYear(101);  // midnight passes while the popup is open
    const json state = Claim();
    EXPECT_EQ(state["keys"]["CountDateGift"], 2);
    EXPECT_EQ(state["keys"]["DateGift"], 101);
    EXPECT_FALSE(Popup().txtNotiPack->gameObject().activeSelf());
    // Closing and opening makes the row work out its faces again, now for day 101.
    Back();
    Open();
    EXPECT_EQ(Face(1), R) << "opened again, the gift shows the day has come";
    EXPECT_EQ(Claim()["keys"]["CountDateGift"], 3);
}

TEST_F(DailyGift, TheScreenFitsItsLabelsInEnglishArabicAndJapanese) {
    // Gift 3 with a stored day long past shows two claimed gifts, one claimable and four not yet
    // due, so the pictures hold all three faces at once.
    StartHome(100, 3, 0);
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    for (const char* language : {"English", "Arabic", "Japanese"}) {
        const std::string shot =
            (folder / ("daily_gift_" + std::string(language) + ".png")).string();
        game_.Script(R"([{"cmd":"language","name":")" + std::string(language) + R"("}])");
        Open();
        game_.Script(R"([{"cmd":"screenshot","file":")" + shot + R"("}])");
        // Comparing with an empty list, not just a count, makes a failure print the labels that
        // overflow.
        EXPECT_EQ(testing_support::OverflowingLabels(), kNone) << language;
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
        Back();
        // Each round must end with the home screen alone, so that the next language starts from
        // the same state.
        EXPECT_EQ(game_.Script(R"([{"cmd":"dump"}])").at(0)["panels"],
                  json::array({"PanelHomeUI"}));
    }
}

/// The wheel no button opens, shown as it would be.
LuckySpin& Wheel() {
    // No button leads to the wheel, so it is looked for among all objects of the running engine
    // and the first one found is taken.
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (auto* spin = object->GetComponent<LuckySpin>()) return *spin;
    // The function returns a reference and so has no way to answer with nothing; the exception
    // ends the test here.
    throw std::runtime_error("no lucky-spin wheel");
}

// Answers the lit lamps by position, in rising order, so comparing with a one-element list checks
// both which lamp is lit and that it is the only one.
std::vector<int> LitLamps(const LuckySpin& spin) {
    std::vector<int> lit;
    for (size_t k = 0; k < spin.actionSpin.size(); ++k)
        if (spin.actionSpin[k]->IsLit()) lit.push_back(static_cast<int>(k));
    return lit;
}

TEST_F(DailyGift, TheWheelsLampsGoRoundOneAtATime) {
    StartHome(100, 1, 0);
    LuckySpin& spin = Wheel();
    // The step % 8 below relies on there being eight lamps.
    ASSERT_EQ(spin.actionSpin.size(), 8u);
    spin.Show();
    // Ten steps go past the end of the round: step 7 lights the last lamp, 8 is lamp 0 again and 9
    // is lamp 1. The check comes before the wait, so step 0 sees the wheel just as Show left it.
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(LitLamps(spin), std::vector<int>{step % 8}) << "step " << step;
        game_.Wait(LuckySpin::kLampSeconds);
    }
    // Leaving the wheel must hide it and bring the home screen back, even though no button there
    // had opened it.
    game_.Script(R"([{"cmd":"press","button":"LuckySpin.OnClick_BackHomeUI"}])");
    EXPECT_FALSE(spin.isShow);
    EXPECT_TRUE(PanelHomeUI::instance->isShow);
}

}  // namespace
