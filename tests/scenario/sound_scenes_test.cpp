// The sound service across the game's scenes, and what the state line reports of it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menus/popup_loading_lv.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"
#include "support/game_fixture.h"

namespace {

using testing_support::GameFixture;
using Zenthar::SoundMusicManager;

// Walks the objects of the engine that is current now and takes at most one T from an object. The
// raw pointers belong to the scene, so use them before the next scene change.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (T* component = object->GetComponent<T>()) found.push_back(component);
    return found;
}

TEST(SoundScenes, OneServiceLastsFromTheStartSceneThroughHomeAndPlay) {
    GameFixture game;
    Zenthar::VariableSystem::SetisFirstPlayGame(true);  // a later launch: start → home
    game.session().Start();
    SoundMusicManager* first = SoundMusicManager::instance.get();
    ASSERT_NE(first, nullptr);

    game.Wait(4);
    ASSERT_EQ(game.Scene(), "HomeUI_Scene");
    // Comparing whole vectors checks number and identity together: a second service would make the
    // list two long, and one rebuilt by the new scene would have another address.
    EXPECT_EQ(FindAll<SoundMusicManager>(), std::vector<SoundMusicManager*>{first});

    // The home scene's loading popup leads on to play; at(0) throws if there is none, which fails
    // the test instead of reading past the end.
    FindAll<Zenthar::PopupLoadingLV>().at(0)->LoadButton();
    game.Wait(3);
    ASSERT_EQ(game.Scene(), "GamePlayScene");
    EXPECT_EQ(FindAll<SoundMusicManager>(), std::vector<SoundMusicManager*>{first});
    EXPECT_EQ(SoundMusicManager::instance.get(), first);
}

TEST(SoundScenes, TheStateLineReportsWhatSoundedSinceTheLastDump) {
    GameFixture game;
    // A fresh install goes straight into level 1, which starts the in-game music.
    const auto states = game.Script(
        R"([{"cmd":"start"},{"cmd":"wait","seconds":4},{"cmd":"dump"},{"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["sounds"], nlohmann::json::parse(R"([
        {"op":"stop","player":"music","clip":null,"volume":1,"loop":false},
        {"op":"play","player":"music","clip":"musicGame","volume":0.5,"loop":true}])"));
    // The second dump follows with no wait between, so an empty list shows that a dump clears what
    // it has reported.
    EXPECT_EQ(states[1]["sounds"], nlohmann::json::array());
}

}  // namespace
