/*
 * Hosts a whole game session inside the test process and manages the process-wide state around it.
 * Asset roots and advert client are set before the session is built. At the end the session goes
 * first, and only then are the roots put back and the game's process memory forgotten.
 */
#include "support/game_fixture.h"

#include <cmath>
#include <sstream>

#include "driver/script.h"
#include "driver/script_driver.h"
#include "platform/clients/ad_mediation_client.h"
#include "platform/core/scene_manager.h"
#include "platform/io/resources.h"

namespace testing_support {

GameFixture::GameFixture(std::optional<std::filesystem::path> overlay) {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::move(overlay));
    // A fresh scripted advert client, as a new process has.
    platform::AdMediationClient::SetCurrent(nullptr);
    session_ = std::make_unique<Zenthar::GameSession>(platform::SettingsStore::OpenMemory());
}

GameFixture::~GameFixture() {
    session_.reset();
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    Zenthar::ForgetProcessMemory();
}

void GameFixture::Wait(double seconds) {
    // Rounds up to whole frames of 1/60 s: 0.51 s is 30.6, so 31 frames. The tiny subtraction
    // keeps a product a hair above a whole number from costing an extra frame.
    session_->Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
}

std::string GameFixture::Scene() const {
    return platform::SceneManager::GetActiveScene().name;
}

std::vector<nlohmann::json> GameFixture::Script(const std::string& commands) {
    std::ostringstream out;
    Zenthar::ScriptDriver(*session_, out).Run(Zenthar::ParseScript(commands, "test script"));
    std::vector<nlohmann::json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        states.push_back(nlohmann::json::parse(line));
    return states;
}

}  // namespace testing_support
