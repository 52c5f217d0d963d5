// The win screen's weapon gift through the driver: which first completions bring it, what it
// shows at which level, what its get button does there, and how it keeps a tap meant for
// Continue from declining it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "driver/button_finder.h"
#include "flow/control_canvas.h"
#include "flow/panel_weapon_gift.h"
#include "flow/panel_win.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progress/weapons.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

/// One fight next to the start, won.
constexpr const char* kOneFight = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-2]},{"id":1,"pos":[0,1]}],"lanes":[{"nodes":[0,1]}],"hint":[1],
    "hero":{"node":0,"power":10,"speed":4},"encounters":[{"kind":"Abo","node":1,"power":5}]})";

// A panel counts as shown when its name is in the dump's "panels" list, so the answer belongs to
// the moment of that dump and not to the game as it is now.
bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// A null image counts as not active. The check reads the object's own flag, so a hidden parent
// does not make it false.
bool Active(const platform::Image* image) {
    return image && image->gameObject().activeSelf();
}

// Fixture for tests that win a level and then look at the gift. Win has to run first: it creates
// the game, and the static helpers below go through ControlCanvas::instance without a null check.
class WeaponGift : public testing::Test {
protected:
    /// Wins `level` as the player's first completion number `count` (every weapon owned when
    /// `allOwned`) and returns the state lines 1.9 s and 2.1 s after the win screen opens.
    std::vector<json> Win(int level, int count, bool allOwned = false) {
        // The ten plain levels come first, then the level under test is overwritten with the
        // single fight, so the one tap in the script is enough to win it.
        testing_support::WriteLevels(overlay_, 10);
        overlay_.Write("Maps/Map" + std::to_string(level) + ".json", kOneFight);
        // Replaces the game of an earlier Win call, so each row of a test's table starts with a
        // new one.
        game_.emplace(overlay_.path());
        // The stored count is one short, because the win itself adds the last completion: for
        // count 5 the key holds 4 when the level loads.
        std::string setup =
            R"({"cmd":"set","key":"CountToGet","int":)" + std::to_string(count - 1) + "}";
        // With allOwned false the loop ends before its first pass. Otherwise each weapon gets its
        // own "<name>bought" key, set before the level loads.
        for (int32_t i = 0; allOwned && i < Weapons::Count(); ++i)
            setup += R"(,{"cmd":"set","key":")" + Weapons::GetNameWeapon(i) + R"(bought","int":1})";
        // The two dumps lie at 1.9 s and 1.9 + 0.2 = 2.1 s, one on each side of the gift's
        // two-second delay. They become the two entries of the returned vector, in that order.
        return game_->Script("[" + setup + R"(,{"cmd":"load_level","level":)" +
                             std::to_string(level) + R"(},{"cmd":"frames","n":1},
            {"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"wait","seconds":1.9},
            {"cmd":"dump"},{"cmd":"wait","seconds":0.2},{"cmd":"dump"}])");
    }
    static PanelWeaponGift& Gift() { return *ControlCanvas::instance->panelWin->panelWeaponGift; }
    static platform::Button& Continue() { return *ControlCanvas::instance->panelWin->btnContinue; }
    /// A click script at the centre of Continue's place (its rect, shown or not).
    static std::string ClickAtContinue() {
        // The place is taken from the layout rect and not from what is drawn, so it can be worked
        // out while Continue is scaled away under the gift.
        const auto area = Continue().GetComponent<platform::RectTransform>()->ScreenArea();
        const platform::Vector2 centre = area.min + area.size * 0.5f;
        return R"({"cmd":"click","x":)" + std::to_string(centre.x) + R"(,"y":)" +
               std::to_string(centre.y) + "}";
    }
    // Continue is hidden by a scale of zero while its object stays, so the scale is what tells
    // whether it shows.
    static bool ContinueShows() { return Continue().transform().localScale().x > 0; }
    // FindPressable yields either the button or a text saying why it can't be pressed. The text is
    // passed on, and an empty string means that the button can be pressed now.
    static std::string WhyNotPressable(const std::string& button) {
        const auto found = FindPressable(button);
        return std::holds_alternative<std::string>(found) ? std::get<std::string>(found) : "";
    }
    // False when the offered weapon's picture is missing or switched off. The index is the panel's
    // current offer, so this has meaning once the gift has opened.
    static bool ShowsOfferedWeapon() {
        return Active(Gift().listImageWeapon[Gift().randomWeapon].get());
    }

    // Declared before the game so that it is destroyed after it: the level files stay on disk for
    // as long as the game lives.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(WeaponGift, OpensTwoSecondsAfterTheWinAtTheFifthAndEveryTenthCompletionWhileOneIsMissing) {
    // The count decides whether the gift opens and the level decides what it shows. At level 7,
    // completions 5 and 30 open it, 15 and 4 do not, and 20 would but for every weapon being
    // owned.
    const struct {
        int level, count;
        bool allOwned, opens, picture, videoBadge;
    } cases[] = {
        {5, 5, false, true, true, false},    {10, 10, false, true, true, true},
        {7, 5, false, true, false, false},   {7, 30, false, true, false, false},
        {7, 15, false, false, false, false}, {7, 4, false, false, false, false},
        {7, 20, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", completion " +
                     std::to_string(c.count) + (c.allOwned ? ", every weapon owned" : ""));
        const auto states = Win(c.level, c.count, c.allOwned);
        // Stops here if a dump is missing, since both entries are indexed below.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_FALSE(Shows(states[0], "PanelWeaponGift"));
        EXPECT_EQ(Shows(states[1], "PanelWeaponGift"), c.opens);
        // The remaining checks read the offer, which a row without a gift does not have.
        if (!c.opens) continue;
        EXPECT_FALSE(Weapons::IsBought(Gift().randomWeapon)) << "the offer is a missing weapon";
        EXPECT_EQ(ShowsOfferedWeapon(), c.picture);
        EXPECT_EQ(Active(Gift().imgADS.get()), c.videoBadge);
    }
}

TEST_F(WeaponGift, GetGivesAtLevelFiveAtOnceAtLevelTenForAVideoAndElsewhereOnlyCloses) {
    // Each row wins at completion 5, so the gift opens in all three and the level alone changes
    // what the get button does. `then` holds the extra commands that bring the row to its end:
    // finishing the video, or declining.
    const struct {
        int level;
        bool openAfterGet, video;
        const char* then;
        bool given;
    } cases[] = {
        {5, false, false, "", true},
        {10, true, true, R"(,{"cmd":"ad","action":"finish"})", true},
        {7, true, false, R"(,{"cmd":"press","button":"PanelWeaponGift.DontGetWeapon"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Win(c.level, 5);
        // Kept before the press, so that the later checks ask about the weapon that was on offer.
        const int32_t offered = Gift().randomWeapon;
        // The press has a timeout because the gift opened about 0.1 s ago and still holds taps.
        // `then` goes between the two dumps: the first shows what the press did, the second how
        // the gift ended.
        const auto states = game_->Script(
            R"([{"cmd":"press","button":"PanelWeaponGift.OnClickGet","timeout":1},{"cmd":"dump"})" +
            std::string(c.then) + R"(,{"cmd":"dump","keys":["WeaponIsUsing","Wepon"]}])");
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(Shows(states[0], "PanelWeaponGift"), c.openAfterGet);
        EXPECT_EQ(states[0]["ad"], c.video ? json("showing") : json(nullptr));

        EXPECT_FALSE(Shows(states[1], "PanelWeaponGift"));
        EXPECT_EQ(Weapons::IsBought(offered), c.given);
        // A given weapon is also put in the hero's hand. When nothing is given, weapon 0 stays in
        // use, and the number and the name must agree in both cases.
        EXPECT_EQ(states[1]["keys"]["WeaponIsUsing"], c.given ? offered : 0);
        EXPECT_EQ(states[1]["keys"]["Wepon"],
                  c.given ? Weapons::GetNameWeapon(offered) : Weapons::GetNameWeapon(0));
    }
}

TEST_F(WeaponGift, ATapMeantForContinueDeclinesNothingAndContinueWaitsForTheGiftToClose) {
    Win(5, 5);  // 2.1 s after the win screen opened: the gift opened 0.1 s ago, over Continue
    const int32_t offered = Gift().randomWeapon;
    auto states = game_->Script("[" + ClickAtContinue() + R"(,{"cmd":"dump"}])");
    EXPECT_TRUE(Shows(states.at(0), "PanelWeaponGift")) << "the tap declined the gift unseen";
    // Going on would have selected level 6, so a 5 shows that the click did not reach Continue
    // either.
    EXPECT_EQ(states[0]["IDLevelSelect"], 5);
    EXPECT_NE(WhyNotPressable("PanelWeaponGift.DontGetWeapon"), "") << "still holding taps";

    // The guard began when the gift opened, so waiting its full length from here surely passes its
    // end.
    game_->Wait(PanelBase::kOpenTapGuardSeconds);
    EXPECT_EQ(WhyNotPressable("PanelWeaponGift.DontGetWeapon"), "");
    EXPECT_FALSE(ContinueShows()) << "Continue stays away while the gift covers it";
    EXPECT_NE(WhyNotPressable("PanelWin.OnClick_Next"), "");

    // The two frames after the press give the win panel time to notice that the gift has closed
    // and to bring Continue back.
    states = game_->Script(R"([{"cmd":"press","button":"PanelWeaponGift.OnClickGet"},
        {"cmd":"frames","n":2},{"cmd":"dump"}])");
    EXPECT_FALSE(Shows(states.at(0), "PanelWeaponGift"));
    EXPECT_TRUE(Weapons::IsBought(offered));
    EXPECT_TRUE(ContinueShows()) << "Continue comes back once the gift has closed";
    EXPECT_NE(WhyNotPressable("PanelWin.OnClick_Next"), "") << "and holds taps at first";

    // Continue has its own tap guard after coming back, so the press is given up to a second to
    // get through.
    states = game_->Script(R"([{"cmd":"press","button":"PanelWin.OnClick_Next","timeout":1},
        {"cmd":"frames","n":2},{"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["IDLevelSelect"], 6);
}

}  // namespace
