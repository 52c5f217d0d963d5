// A player whose saved progress is damaged between two launches gets it back from the
// last-good copy, is told so once in their language, and the developer log says what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempDir;

// Plays one player's story over four launches that share a data dir, so each launch finds what the
// one before has stored. The order matters: the first stores a language and some coins, the second
// leaves a last-good copy that holds them, then the store is damaged, the third launch restores it
// and tells the player, and the fourth must stay quiet. What happened is read from the dumped
// state lines and from the log.
GameRun RunScript(const TempDir& dir, const std::string& script) {
    const auto file = dir.Write("script.json", script);
    return RunGame(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", file.string()});
}

bool Shows(const nlohmann::json& state, const std::string& panel) {
    const auto& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// A file that cannot be opened gives an empty string, so the searches in the log then fail.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SaveRecovery, ADamagedStoreIsRestoredAndThePlayerToldOnceInTheirLanguage) {
    TempDir dir;
    ASSERT_EQ(RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"language","name":"French"},{"cmd":"set","key":"Coins","int":77},
        {"cmd":"frames","n":1}])")
                  .exitStatus,
              0);
    // The next launch's last-good copy holds the coins.
    const GameRun copied = RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"dump"}])");
    ASSERT_EQ(copied.exitStatus, 0) << copied.err;
    // With an undamaged store the panel must stay away; otherwise its showing later would prove
    // nothing.
    EXPECT_FALSE(Shows(copied.States().at(0), "PanelSaveRecovery"));
    const auto store = dir.path() / "data" / "settings.db";
    // Cutting off the last byte damages the store while no launch is running.
    std::filesystem::resize_file(store, std::filesystem::file_size(store) - 1);

    // Three dumps: at home after the start, seven seconds later, and in the play scene.
    const GameRun restored = RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"dump"},{"cmd":"wait","seconds":7},{"cmd":"dump"},
        {"cmd":"load_level","level":1},{"cmd":"dump"}])");
    ASSERT_EQ(restored.exitStatus, 0) << restored.err;
    const auto states = restored.States();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["scene"], "HomeUI_Scene");
    EXPECT_TRUE(Shows(states[0], "PanelSaveRecovery")) << states[0]["panels"];
    EXPECT_EQ(states[0]["Coins"], 77);
    EXPECT_EQ(states[0]["language"], "French");
    EXPECT_FALSE(Shows(states[1], "PanelSaveRecovery")) << "it closes by itself";
    EXPECT_FALSE(Shows(states[2], "PanelSaveRecovery")) << "the play scene does not tell again";

    const std::string log = ReadText(dir.path() / "data" / "powerpath.log");
    EXPECT_NE(log.find(store.string() + ": the settings store was damaged"), std::string::npos)
        << log;
    EXPECT_NE(log.find("restored the last-good copy"), std::string::npos) << log;

    const GameRun after = RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"dump"}])");
    ASSERT_EQ(after.exitStatus, 0) << after.err;
    EXPECT_FALSE(Shows(after.States().at(0), "PanelSaveRecovery"));
    // The restored coins must also outlast a further launch.
    EXPECT_EQ(after.States().at(0)["Coins"], 77);
}

}  // namespace
