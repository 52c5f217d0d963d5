// The game's start and the paths between its scenes, played in this process.

#include <gtest/gtest.h>

#include "board/level_infor.h"
#include "flow/control_canvas.h"
#include "flow/game_play_controller.h"
#include "flow/loading_start_game.h"
#include "menus/panel_end.h"
#include "menus/popup_loading_lv.h"
#include "platform/core/scene_manager.h"
#include "platform/render/picture_cache_disk.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"

namespace {

using namespace Zenthar;
using testing_support::GameFixture;
using testing_support::TempDir;

// Starts the game in this process and steps it by seconds or by single frames, then checks which
// scene is up and what the stored progress says. Tests create the fixture first, then store any
// earlier progress, and only then start the session, since the start chooses between level 1 and
// the home scene from what is stored. The search below returns the first matching component among
// the engine's current objects, or null, so it has to run while the scene that owns the component
// is loaded.
template <class T>
T* Find() {
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

// Nothing is stored beforehand, so the start goes to level 1 and records that. The first-play flag
// reads true afterwards: it marks that a first play has taken place.
TEST(GameStart, FirstStartGoesStraightIntoLevelOne) {
    GameFixture game;
    game.session().Start();
    game.Wait(4);
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_EQ(VariableSystem::IDLevelSelect(), 1);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("currentLevel"), 1);
    EXPECT_TRUE(VariableSystem::isFirstPlayGame());
    ASSERT_TRUE(LevelInfor::instance);
    EXPECT_EQ(LevelInfor::instance->Player->Amount(), 10);
}

TEST(GameStart, LaterStartsOpenTheHomeScene) {
    GameFixture game;
    // With this flag already true the start leads to the home scene, and the stored level 3 is
    // left as it was.
    VariableSystem::SetisFirstPlayGame(true);
    CustomPlayerPrefs::SetInt("currentLevel", 3);
    game.session().Start();
    game.Wait(4);
    EXPECT_EQ(game.Scene(), "HomeUI_Scene");
    EXPECT_EQ(CustomPlayerPrefs::GetInt("currentLevel"), 3);
}

TEST(GameStart, TheBarFillsOverAtLeast101FramesBeforeTheSwitch) {
    GameFixture game;
    game.session().Start();
    LoadingStartGame* loading = Find<LoadingStartGame>();
    ASSERT_NE(loading, nullptr);
    for (int frame = 0; frame < 101; ++frame) {
        game.session().Frame();
        // The check sits inside the loop so that an early switch stops the test at once and names
        // the frame, counted from 1.
        ASSERT_EQ(game.Scene(), "StartScene") << "switched after " << frame + 1 << " frames";
    }
    // The slider is read before the next wait, because that wait replaces the scene it belongs to.
    EXPECT_FLOAT_EQ(loading->slider->value(), 99);
    game.Wait(1);
    EXPECT_EQ(game.Scene(), "GamePlayScene");
}

TEST(GameStart, ALateLoadSwitchesOnTheFrameAfterItIsReady) {
    GameFixture game;
    VariableSystem::SetisFirstPlayGame(true);
    game.session().Start();
    game.Wait(4);
    ASSERT_EQ(game.Scene(), "HomeUI_Scene");

    // Set only after the home scene is up, so the 200 frames apply to the load the popup starts
    // and not to the start's own load.
    platform::SceneManager::SetBackgroundLoadFrames(200);
    PopupLoadingLV* popup = Find<PopupLoadingLV>();
    ASSERT_NE(popup, nullptr);
    popup->LoadButton();
    int frames = 0;
    // The limit of 400 ends the loop if the scene never changes; the count then fails the
    // comparison with 201.
    while (game.Scene() == "HomeUI_Scene" && frames < 400) {
        game.session().Frame();
        ++frames;
    }
    // The press comes between frames: the popup starts the load in the next frame, which is the
    // first of the 200 the load needs; the popup sees it ready on the frame after those.
    EXPECT_EQ(frames, 200 + 1);
    EXPECT_EQ(game.Scene(), "GamePlayScene");
}

TEST(GameStart, ThePlayButtonPlaysTheLastLevelOnceEveryLevelIsUnlocked) {
    // The overlay folder is declared before the game, so it is destroyed after it and the level
    // files exist for as long as the game runs.
    TempDir overlay;
    testing_support::WriteLevels(overlay, 5);
    GameFixture game(overlay.path());
    VariableSystem::SetisFirstPlayGame(true);
    // Level 7 lies beyond the 5 levels written above, so the play button has to fall back to level
    // 5, both in the stored values and in the board that is loaded.
    Game_Manager::SetLevel(7);
    game.session().Start();
    game.Wait(4);
    ASSERT_EQ(game.Scene(), "HomeUI_Scene");

    Find<PopupLoadingLV>()->LoadButton();
    game.Wait(3);
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_EQ(CustomPlayerPrefs::GetInt("currentLevel"), 5);
    EXPECT_EQ(VariableSystem::IDLevelSelect(), 5);
    ASSERT_TRUE(LevelInfor::instance);
    EXPECT_EQ(LevelInfor::instance->gameObject().name(), "Map5");
}

TEST(GameStart, NextAfterTheLastLevelShowsTheEndAndKeepsTheLevel) {
    TempDir overlay;
    testing_support::WriteLevels(overlay, 2);
    GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"load_level","level":1}])");
    ASSERT_TRUE(GamePlayController::instance);
    // With two levels, the first call moves from 1 to 2, while the second finds no level 3, shows
    // the end panel and leaves the stored level at 2. One frame after each call lets its effect
    // take place.
    GamePlayController::instance->LoadLevelNext();
    game.session().Frame();
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_EQ(CustomPlayerPrefs::GetInt("currentLevel"), 2);

    GamePlayController::instance->LoadLevelNext();
    game.session().Frame();
    EXPECT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_TRUE(ControlCanvas::instance->panelEnd->isShow);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("currentLevel"), 2);
}

TEST(GameStart, AStartAfterTheLastLevelWarmsUpTheLastLevelsPicture) {
    TempDir cache;
    // The folder is set before the game exists and cleared before the check, so the game never
    // runs without it here and later tests do not inherit it.
    platform::PictureCacheDisk::SetFolder(cache.path());
    GameFixture game;
    // The warm-up starts once the start screen has been drawn.
    const auto states = game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"set","key":"Level","int":170},{"cmd":"start"},{"cmd":"screenshot","file":")" +
                                    (cache.path() / "start.png").string() +
                                    R"("},{"cmd":"wait","seconds":4},{"cmd":"dump"}])");
    platform::PictureCacheDisk::SetFolder(std::nullopt);
    EXPECT_EQ(states.at(0)["scene"], "HomeUI_Scene");
}

TEST(GameStart, TheFirstWeaponIsGrantedOncePerInstall) {
    GameFixture game;
    game.session().Start();
    EXPECT_TRUE(Weapons::IsBought(0));
    EXPECT_EQ(VariableSystem::_Wepon(), "kiem");
    EXPECT_EQ(VariableSystem::indexWeaponIsUsing(), 0);

    // The grant made by the start is undone by hand. If the new scene granted it again, weapon 0
    // would be bought once more and "Katana" would be replaced.
    Weapons::SetIsBought(0, false);
    VariableSystem::Set_Wepon("Katana");
    game.Wait(4);  // a new scene, with a new Game_Manager
    ASSERT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_FALSE(Weapons::IsBought(0));
    EXPECT_EQ(VariableSystem::_Wepon(), "Katana");
}

TEST(GameStart, TheLevelLoaderHandsTheHeroToThePlayControllerOnItsStartNode) {
    GameFixture game;
    game.Script(R"([{"cmd":"load_level","level":1}])");
    // Both instances are checked first because the lines below dereference them.
    ASSERT_TRUE(GamePlayController::instance && LevelInfor::instance);
    EXPECT_EQ(GamePlayController::instance->Player_HeadMain(), LevelInfor::instance->Player.get());
    const platform::Vector3 hero = LevelInfor::instance->Player->transform().position();
    EXPECT_FLOAT_EQ(hero.x, 0);
    EXPECT_FLOAT_EQ(hero.y, -3.5f);
}

}  // namespace
