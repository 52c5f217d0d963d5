// The first level's pointing hand: it sweeps again and again until the first tap removes it.

#include <gtest/gtest.h>

#include "board/tutorial_map1.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

TEST(TutorialHand, SweepsToItsEndAgainAndAgainUntilTheFirstTap) {
    testing_support::TempDir overlay;
    // The general levels are written first and the map below after them, so that level 1 uses this
    // board with its hand.
    testing_support::WriteLevels(overlay, 1);
    overlay.Write("Maps/Map1.json", R"({"typeMap":"VoDai",
        "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]}],"lanes":[{"nodes":[0,1]}],
        "hero":{"node":0,"power":10,"speed":4},
        "tutorialHand":{"start":[-1,-1],"endX":0,"speed":0.05},
        "encounters":[{"kind":"Abo","node":1,"power":1}]})");
    testing_support::GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");
    TutorialMap1* tutorial = TutorialMap1::instance.get();
    ASSERT_NE(tutorial, nullptr);
    // Reads the position anew at each call. It goes through the component, so it must not be
    // called after the tap that removes it.
    const auto handX = [&] { return tutorial->ChiDan->transform().localPosition().x; };
    EXPECT_FLOAT_EQ(handX(), -1);
    game.Wait(0.9);
    EXPECT_FLOAT_EQ(handX(), -1) << "the first sweep waits a second";
    game.Wait(0.5);  // 20 steps of 0.05 reach the end in a third of a second
    // The tolerance is just over one step of 0.05, so a hand one step short of the end still
    // passes.
    EXPECT_NEAR(handX(), 0, 0.051);
    // Now 0.9 + 0.5 + 1.6 = 3 s have passed; a hand still resting at its end would read about 0.
    game.Wait(1.6);
    EXPECT_FLOAT_EQ(handX(), -1) << "after 1.5 s it starts again";

    game.Script(R"([{"cmd":"tap","node":1}])");
    EXPECT_FALSE(TutorialMap1::instance) << "the first tap removes the hand";
}

}  // namespace
