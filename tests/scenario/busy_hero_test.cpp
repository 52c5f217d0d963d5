// A hero who has just taken a ghost's power and walks on at once stays busy with what follows:
// the ghost's pick-up, ending later, never stands him idle in the middle of a boss duel, where a
// tap would take him away from it.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/game_fixture.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

/// Nodes 0 — 1 — 2 — 3 across the board: the hero of 30 on 0, a ghost of 10 on 1, then `second`
/// on 2 and a common enemy on 3 to walk on to, in a level of `mission`.
void WriteLevel(const testing_support::TempDir& overlay, const char* mission,
                const std::string& second) {
    overlay.Write(
        "Data/Levels.json",
        nlohmann::json{{"configs", {{{"MissionType", mission}, {"CoinGift", 100}}}}}.dump());
    overlay.Write("Maps/Map1.json", R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[-2.4,-2]},{"id":1,"pos":[-0.8,-2]},{"id":2,"pos":[0.8,-2]},
                 {"id":3,"pos":[2.4,-2]}],
        "lanes":[{"nodes":[0,1]},{"nodes":[1,2]},{"nodes":[2,3]}], "hint":[1,2,3],
        "hero":{"node":0,"power":30,"speed":4},
        "encounters":[{"kind":"Obake","node":1,"power":10},)" +
                                        second + R"(,{"kind":"Abo","node":3,"power":1}]})");
}

/// The win or lose screen the state line shows, or null.
const char* EndScreen(const nlohmann::json& state) {
    for (const auto& panel : testing_support::OpenedPanels(state))
        for (const char* end : {"PanelWin", "PanelLose"})
            if (panel == end) return end;
    return nullptr;
}

TEST(BusyHero, APickUpEndingLaterNeverStandsHimIdleInTheMiddleOfADuel) {
    testing_support::TempDir overlay;
    WriteLevel(overlay, "KillBoss", R"({"kind":"Boss","node":2,"power":20})");
    testing_support::GameFixture game(overlay.path());
    nlohmann::json state = game.Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1},
                    {"cmd":"tap","node":1},{"cmd":"settle","timeout":30},
                    {"cmd":"tap","node":2},{"cmd":"dump"}])")[0];
    // The duel holds him until the win screen: never ready for a tap on the way.
    nlohmann::json hero;
    for (int frame = 0; frame < 900 && !EndScreen(state); ++frame) {
        state = game.Script(R"([{"cmd":"frames","n":1},{"cmd":"dump"}])")[0];
        if (state["hero"].is_null()) continue;
        hero = state["hero"];
        ASSERT_EQ(hero["ready"], false) << "at power " << hero["power"] << ", frame " << frame;
    }
    EXPECT_STREQ(EndScreen(state), "PanelWin");
    EXPECT_EQ(hero["power"], 20) << "the duel ran to its end";
}

}  // namespace
