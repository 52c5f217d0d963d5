/*
 * Builds the JSON object that a script's `dump` prints, and the list of shown panels that goes
 * into it. StateLine stores the fields in a fixed order, most of them read from global state such
 * as the engine, the audio record and the settings store. A helper that finds nothing gives null
 * or an empty list, so the field itself stays on the line. Sounds and requests are taken out of
 * their recorders, so two calls in a row can differ.
 */
#include "driver/state_line.h"

#include <cmath>

#include "driver/board_state.h"
#include "driver/rounding.h"
#include "localization/localization_manager.h"
#include "platform/audio/audio.h"
#include "platform/clients/scripted_ad_client.h"
#include "platform/core/class_name.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/io/settings_store.h"
#include "platform/net/http_client.h"
#include "platform/ui/canvas.h"
#include "presentation/panel_base.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "telemetry/service_settings.h"

namespace Zenthar {
namespace {

using nlohmann::ordered_json;

/// Seconds rounded to the microsecond: sums of 1/60 s otherwise print as 3.9999999999999907.
ordered_json SceneName() {
    const std::string name = platform::SceneManager::GetActiveScene().name;
    return name.empty() ? ordered_json(nullptr) : ordered_json(name);
}

// IDLevelSelect counts from 1 and the level table from 0, so level 1 reads index 0. Level 0 gives
// -1 and level Count() + 1 gives Count(); both print null instead of reading outside the table.
ordered_json Mission() {
    const int32_t index = VariableSystem::IDLevelSelect() - 1;
    if (index < 0 || index >= Levels::Count()) return nullptr;
    return std::string(platform::NameOf(Levels::GetMissionLevel(index)));
}

/// The panels shown under `object`, depth first as a tree is drawn.
void CollectPanels(const platform::GameObject& object, std::vector<std::string>& panels) {
    // Returning here drops the whole subtree, so an active panel under a hidden parent is not
    // listed.
    if (!object.activeSelf()) return;
    for (const auto& component : object.components())
        if (dynamic_cast<const PanelBase*>(component.get()))
            panels.push_back(platform::ClassName(*component));
    for (const platform::Transform* child : object.transform().children())
        CollectPanels(child->gameObject(), panels);
}

const char* OpName(platform::AudioRecordEntry::Op op) {
    switch (op) {
        case platform::AudioRecordEntry::Op::OneShot:
            return "oneshot";
        case platform::AudioRecordEntry::Op::Play:
            return "play";
        case platform::AudioRecordEntry::Op::Pause:
            return "pause";
        case platform::AudioRecordEntry::Op::Stop:
            return "stop";
    }
    // Reached only by a value that no case names; the entry then carries an empty op.
    return "";
}

ordered_json OrNull(const std::string& text) {
    return text.empty() ? ordered_json(nullptr) : ordered_json(text);
}

/// What was asked to sound since the last dump.
ordered_json Sounds() {
    ordered_json sounds = ordered_json::array();
    for (const platform::AudioRecordEntry& entry : platform::Audio::TakeRecord()) {
        sounds.push_back({{"op", OpName(entry.op)},
                          {"player", OrNull(entry.player)},
                          {"clip", OrNull(entry.clip)},
                          // Volumes such as 0.1f would otherwise print as 0.10000000149011612.
                          {"volume", std::round(entry.volume * 1e4) / 1e4},
                          {"loop", entry.loop}});
    }
    return sounds;
}

/// "showing" while a rewarded video shows.
ordered_json Ad() {
    // Null stands both for no current scripted client and for a client that shows nothing.
    const platform::ScriptedAdClient* ads = platform::ScriptedAdClient::Current();
    return ads && ads->IsShowing() ? ordered_json("showing") : ordered_json(nullptr);
}

/// Every request started since the last dump, secrets masked.
ordered_json Requests() {
    ordered_json requests = ordered_json::array();
    for (const auto& started : platform::Engine::Current().http().TakeStarted())
        requests.push_back(
            {{"method", started.method}, {"url", VeloNetWork::MaskSecrets(started.url)}});
    return requests;
}

// Tries int, float, then string, and the first type that has the key wins. The test is for
// presence, not for the value, so a stored 0 prints as 0 while a key found under no type prints
// null.
ordered_json StoredValue(const std::string& key) {
    const platform::SettingsStore& store = *platform::SettingsStore::Current();
    if (auto value = store.GetInt(key)) return *value;
    if (auto value = store.GetFloat(key)) return *value;
    if (auto value = store.GetString(key)) return *value;
    return nullptr;
}

}  // namespace

std::vector<std::string> ShownPanels() {
    // The world is drawn first (its roots in creation order), then the canvases in their order.
    std::vector<std::string> panels;
    // Canvas roots are left out here because the next loop walks them; otherwise their panels
    // would be listed twice.
    for (const platform::GameObject* object : platform::Engine::Current().Objects())
        if (!object->transform().parent() && !object->GetComponent<platform::Canvas>())
            CollectPanels(*object, panels);
    // A canvas with a parent is reached through that parent's walk, so only root canvases start
    // one.
    for (const platform::Canvas* canvas : platform::Canvas::All())
        if (!canvas->transform().parent()) CollectPanels(canvas->gameObject(), panels);
    return panels;
}

// A null `keys` leaves the "keys" field out, while an empty list gives an empty object.
ordered_json StateLine(const std::vector<std::string>* keys) {
    const platform::Clock& clock = platform::Engine::Current().clock();
    // ordered_json keeps insertion order, so the order of the assignments below is the order of
    // the printed fields.
    ordered_json state;
    state["scene"] = SceneName();
    state["frame"] = clock.frameCount();
    state["time"] = RoundMillionths(clock.unscaledTime());
    state["sceneTime"] = RoundMillionths(clock.timeSinceLevelLoad());
    state["currentLevel"] = CustomPlayerPrefs::GetInt("currentLevel");
    state["IDLevelSelect"] = VariableSystem::IDLevelSelect();
    state["Level"] = Game_Manager::GetLevel();
    state["Coins"] = VariableSystem::Coins();
    state["Gems"] = VariableSystem::Gems();
    state["Hints"] = VariableSystem::Hints();
    state["language"] = std::string(platform::NameOf(LocalizationManager::GetCurrentLanguage()));
    state["mission"] = Mission();
    state["hero"] = HeroState();
    state["panels"] = ShownPanels();
    state["ad"] = Ad();
    state["board"] = BoardState();
    state["sounds"] = Sounds();
    state["requests"] = Requests();
    if (keys) {
        ordered_json stored = ordered_json::object();
        // A key listed twice just overwrites its own entry.
        for (const std::string& key : *keys) stored[key] = StoredValue(key);
        state["keys"] = std::move(stored);
    }
    return state;
}

}  // namespace Zenthar
