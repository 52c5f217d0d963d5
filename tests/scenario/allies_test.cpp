// The allies on real boards through the driver: each one shows the fight panel and cuts the
// boss's power before the duel, so that a duel the hero would lose is won; two in a row both
// play their scene; an ally on a board without a boss plays its scene and cuts nothing. The
// panel's effects show on the scenes' steps, a spark flies where an ally's blow lands, and the
// fan scene's fire goes out when the hero starts blowing.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "encounters/panel_fight.h"
#include "flow/control_canvas.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "presentation/shake_on_show.h"
#include "support/audio_record.h"
#include "support/game_fixture.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

/// A line of nodes 0 — 1 — … with the hero of `power` on 0 and `kinds` on nodes 1, 2, …; the
/// last kind carries `lastPower` (a boss or an enemy).
std::string LineBoard(int power, const std::vector<std::string>& kinds, int lastPower) {
    std::string nodes, lanes, hint, encounters;
    for (size_t i = 0; i <= kinds.size(); ++i) {
        nodes += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"pos":[0,)" +
                 std::to_string(-3.0 + 2.0 * i) + "]}";
        if (i == 0) continue;
        lanes += (i > 1 ? "," : "") + std::string(R"({"nodes":[)") + std::to_string(i - 1) + "," +
                 std::to_string(i) + "]}";
        hint += (i > 1 ? "," : "") + std::to_string(i);
        encounters += (i > 1 ? "," : "") + std::string(R"({"kind":")") + kinds[i - 1] +
                      R"(","node":)" + std::to_string(i) +
                      (i == kinds.size() ? R"(,"power":)" + std::to_string(lastPower) : "") + "}";
    }
    return R"({"typeMap":"VoDai","nodes":[)" + nodes + R"(],"lanes":[)" + lanes + R"(],"hint":[)" +
           hint + R"(],"hero":{"node":0,"power":)" + std::to_string(power) +
           R"(,"speed":4},"encounters":[)" + encounters + "]}";
}

bool Shown(const nlohmann::json& state, const char* panel) {
    for (const auto& each : testing_support::OpenedPanels(state))
        if (each == panel) return true;
    return false;
}

class Allies : public testing::Test {
protected:
    void Load(const char* mission, const std::string& board) {
        overlay_.Write(
            "Data/Levels.json",
            nlohmann::json{{"configs", {{{"MissionType", mission}, {"CoinGift", 100}}}}}.dump());
        overlay_.Write("Maps/Map1.json", board);
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
    }
    nlohmann::json Dump() { return game_->Script(R"([{"cmd":"dump"}])")[0]; }
    /// Taps the ally on `node`, then waits up to 10 s for its scene to show and for the hero to
    /// take taps again after it; returns whether the fight panel showed.
    bool TapAlly(int node) {
        game_->Script(R"([{"cmd":"tap","node":)" + std::to_string(node) + "}]");
        bool panel = false;
        for (int frame = 0; frame < 600; ++frame) {
            game_->Wait(1.0 / 60);
            const auto state = Dump();
            panel = panel || Shown(state, "PanelFight");
            if (panel && !Shown(state, "PanelFight") && state["hero"]["ready"] == true) break;
        }
        return panel;
    }
    /// Taps the ally on `node` and runs frames until its scene shows; returns the panel.
    Zenthar::PanelFight& TapUntilScene(int node) {
        game_->Script(R"([{"cmd":"tap","node":)" + std::to_string(node) + "}]");
        for (int frame = 0; frame < 300; ++frame) {
            const Zenthar::PanelFight* panel = Zenthar::PanelFight::instance.get();
            if (panel && panel->isShow) break;
            game_->Wait(1.0 / 60);
        }
        testing_support::TakeSoundLines();
        return *Zenthar::PanelFight::instance;
    }
    /// Runs frames for up to `seconds` until a blow's sound plays; returns the seconds it took,
    /// or none.
    std::optional<double> WaitForBlow(double seconds) {
        for (int frame = 1; frame <= seconds * 60; ++frame) {
            game_->Wait(1.0 / 60);
            for (const std::string& line : testing_support::TakeSoundLines())
                if (line.find("clipAttackInFight") != std::string::npos) return frame / 60.0;
        }
        return std::nullopt;
    }
    void Shoot(const std::string& name) {
        const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "allies";
        std::filesystem::create_directories(folder);
        game_->Script(R"([{"cmd":"screenshot","file":")" + (folder / (name + ".png")).string() +
                      R"("}])");
    }

    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(Allies, EachAllyShowsTheFightPanelAndCutsTheBossBeforeTheDuel) {
    // The hero's 200 loses to every one of these bosses without its allies.
    const struct {
        std::vector<std::string> allies;
        int boss;
    } cases[] = {
        {{"Monkey"}, 300},            // 300 − 150 = 150
        {{"Statue"}, 250},            // 250 − 100 = 150
        {{"Statue", "Monkey"}, 400},  // 400 − 100 − 150 = 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allies.size() == 1 ? c.allies[0] : "two allies in a row");
        std::vector<std::string> kinds = c.allies;
        kinds.push_back("Boss");
        Load("KillBoss", LineBoard(200, kinds, c.boss));
        for (size_t i = 1; i <= c.allies.size(); ++i) {
            EXPECT_TRUE(TapAlly(static_cast<int>(i))) << "ally " << i << " shows the panel";
            EXPECT_EQ(Dump()["hero"]["ready"], true) << "the panel hid and let the hero go on";
        }
        game_->Script(R"([{"cmd":"tap","node":)" + std::to_string(kinds.size()) + "}]");
        game_->Wait(10);
        EXPECT_TRUE(Shown(Dump(), "PanelWin"));
    }
}

TEST_F(Allies, AnAllyOnABoardWithoutABossPlaysItsSceneAndCutsNothing) {
    Load("KillAllEnemy", LineBoard(10, {"Monkey", "Abo"}, 5));
    game_->Script(R"([{"cmd":"tap","node":1}])");
    game_->Wait(2.5);
    EXPECT_TRUE(Shown(Dump(), "PanelFight"));
    game_->Wait(1.5);
    Shoot("monkey_scene");
    game_->Wait(2.5);
    const auto after = Dump();
    EXPECT_FALSE(Shown(after, "PanelFight"));
    EXPECT_EQ(after["hero"]["ready"], true) << "the hero is not held in Rescure";
    EXPECT_EQ(after["hero"]["power"], 10);
    game_->Script(R"([{"cmd":"tap","node":2}])");
    game_->Wait(8);
    EXPECT_TRUE(Shown(Dump(), "PanelWin")) << Dump().dump();
}

bool ShownNow(const platform::GameObject* object) {
    return object && object->activeInHierarchy();
}

/// The spark that a blow set off, or null when none flies.
const platform::ParticleSystem* FlyingSpark() {
    for (const auto& spark : Zenthar::BossInFight::instance->listHit)
        if (spark && spark->particleCount() > 0) return spark.get();
    return nullptr;
}

TEST_F(Allies, TheStatueSceneRaisesDustShakesTheScreenAndStrikesTheBossWithASpark) {
    Load("KillBoss", LineBoard(200, {"Statue", "Boss"}, 250));
    Zenthar::PanelFight& panel = TapUntilScene(1);
    game_->Wait(0.85);
    EXPECT_FALSE(ShownNow(&panel.particleSmoke->gameObject()));
    EXPECT_FALSE(ShownNow(panel.breakLane.get())) << "the ground cracks with the charge";
    EXPECT_FALSE(ShownNow(panel.sheakScreen.get()));
    game_->Wait(0.1);
    EXPECT_TRUE(ShownNow(&panel.particleSmoke->gameObject()));
    EXPECT_TRUE(ShownNow(panel.breakLane.get()));
    EXPECT_TRUE(ShownNow(panel.sheakScreen.get()));
    Shoot("statue_dust");
    ASSERT_TRUE(WaitForBlow(2)) << "the charging statue strikes the boss";
    const platform::ParticleSystem* spark = FlyingSpark();
    ASSERT_NE(spark, nullptr);
    EXPECT_GT(panel.statueProterties_1->transform().localPosition().x, 0)
        << "at the end of its run";
    EXPECT_NEAR(spark->transform().localPosition().x, 180, 30) << "at the boss's front";
    game_->Wait(0.1);
    Shoot("statue_blow");
    const auto* shake = panel.sheakScreen->GetComponent<Zenthar::ShakeOnShow>();
    EXPECT_EQ(shake->target->transform().localPosition(), (platform::Vector3{0, 0, 0}))
        << "the walk's last shake is over and the panel's content is back in place";
    EXPECT_FALSE(WaitForBlow(4)) << "one blow a charge";
    EXPECT_FALSE(ShownNow(panel.breakLane.get())) << "the panel hid and put its effects away";
}

TEST_F(Allies, TheMonkeySceneRaisesItsDustWhenItAttacksAndItsLeapStrikesTheBoss) {
    Load("KillBoss", LineBoard(200, {"Monkey", "Boss"}, 300));
    Zenthar::PanelFight& panel = TapUntilScene(1);
    const std::optional<double> blow = WaitForBlow(1.25);
    ASSERT_TRUE(blow) << "the monkey lands on the boss";
    EXPECT_NE(FlyingSpark(), nullptr);
    Shoot("monkey_blow");
    if (*blow < 1.25) game_->Wait(1.25 - *blow);
    EXPECT_FALSE(ShownNow(&panel.particleSmoke_Monkey->gameObject())) << "dust at the attack";
    game_->Wait(0.1);
    EXPECT_TRUE(ShownNow(&panel.particleSmoke_Monkey->gameObject()));
    EXPECT_TRUE(ShownNow(panel.sheakScreen.get()));
    EXPECT_FALSE(ShownNow(panel.breakLane.get())) << "the cracks are the statue's";
    game_->Wait(0.2);
    Shoot("monkey_dust");
}

TEST_F(Allies, TheFanSceneFireBurnsUntilTheHeroBlowsAndLightsAgainForTheNextScene) {
    Load("KillAllEnemy", LineBoard(10, {"Abo"}, 5));
    Zenthar::ControlCanvas::instance->ShowPanelFight();
    game_->Wait(1.4);
    platform::Animator& fire = *Zenthar::PanelFight::instance->animFire;
    EXPECT_EQ(fire.currentState(), "Burning");
    const Zenthar::PanelFight& panel = *Zenthar::PanelFight::instance;
    EXPECT_FALSE(ShownNow(&panel.statueProterties_1->gameObject())) << "the allies stay away";
    EXPECT_FALSE(ShownNow(&panel.skeletonMonkey->gameObject()));
    Shoot("fan_fire");
    game_->Wait(0.2);
    EXPECT_EQ(fire.currentState(), "GoingOut");
    game_->Wait(0.8);
    Shoot("fan_fire_out");
    game_->Wait(2);
    EXPECT_FALSE(Shown(Dump(), "PanelFight"));
    Zenthar::ControlCanvas::instance->ShowPanelFight();
    game_->Wait(0.1);
    EXPECT_EQ(fire.currentState(), "Burning");
}

}  // namespace
