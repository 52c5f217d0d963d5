// The remote configuration: its format, the stored copy, and the scene component.

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "progress/custom_player_prefs.h"
#include "services/remote_config.h"
#include "support/engine_fixture.h"
#include "telemetry/net_manager.h"
#include "telemetry/remote_config_data.h"

namespace {

using namespace Zenthar;

// Compared as a whole string, so the order of the keys, the absence of spaces and the form of
// numbers, such as 1.0 for a float, are all part of the expected format. A new or reordered field
// has to be changed here too.
constexpr const char* kDefaultsJson =
    R"({"code":"","msg":"","data":{"Ads_IndexShowAds":1,"Ads_LevelStartAds":1,"Ads_TimeAutoShow":0,)"
    R"("Push_Adr_isOpenShow":false,"Push_Adr_linkIcon":"","Push_Adr_linkGame":"","Push_Adr_nameGame":"",)"
    R"("Push_indexShow":2,"Rate_indexShow":2,"Push_Ios_isOpenShow":false,"Push_Ios_linkIcon":"",)"
    R"("Push_Ios_linkGame":"","Push_Ios_nameGame":"","Push_levelStartShow":2,"Rate_levelStartShow":3,)"
    R"("Version_Adr":1.0,"Version_Ios":1.0}})";

class RemoteConfiguration : public testing::Test {
protected:
    // The manager keeps its configuration outside the fixture, so it is forgotten before each
    // test, and again afterwards for the tests of other suites.
    RemoteConfiguration() { RemoteConfigManager::Forget(); }
    ~RemoteConfiguration() override { RemoteConfigManager::Forget(); }
    testing_support::EngineFixture fixture;
};

TEST_F(RemoteConfiguration, FirstUseWithoutAStoredCopyStoresTheDefaults) {
    const RemoteConfigData& config = RemoteConfigManager::Config();
    EXPECT_EQ(config.data.Rate_levelStartShow, 3);
    EXPECT_EQ(config.data.Push_indexShow, 2);
    // The test never sets a configuration, so this text was written by the call to `Config`
    // itself.
    EXPECT_EQ(CustomPlayerPrefs::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY), kDefaultsJson);
}

TEST_F(RemoteConfiguration, AnAnswerReplacesOnlyTheKeysItHoldsWithValuesOfTheRightKind) {
    struct Case {
        const char* answer;
        int32_t rateLevelStart;
        int32_t pushIndex;
        std::string linkGame;
        float versionAdr;
    };
    // Every row starts from the defaults 3, 2, an empty link and 1.0. In the second row "data" is
    // a value and not a key, so it must not be taken for the data object. The fourth gives text
    // for an integer, a fraction for an integer and a number for text, and all three keep their
    // defaults. The last has an unknown key, which is skipped without spoiling the others.
    const Case cases[] = {
        {R"({"data":{"Rate_levelStartShow":5}})", 5, 2, "", 1.0f},
        {R"({"code":"0","msg":"data"})", 3, 2, "", 1.0f},
        {R"({"data":null})", 3, 2, "", 1.0f},
        {R"({"data":{"Rate_levelStartShow":"7","Push_indexShow":4.5,"Push_Adr_linkGame":1}})", 3, 2,
         "", 1.0f},
        {R"({"data":{"Push_Adr_linkGame":"https://s/?id=a.b","Version_Adr":1.5,"unknown":3}})", 3,
         2, "https://s/?id=a.b", 1.5f},
    };
    for (const Case& c : cases) {
        const auto config = RemoteConfigData::Parse(c.answer);
        // Stops the test on failure, because the lines below dereference the result.
        ASSERT_TRUE(config) << c.answer;
        EXPECT_EQ(config->data.Rate_levelStartShow, c.rateLevelStart) << c.answer;
        EXPECT_EQ(config->data.Push_indexShow, c.pushIndex) << c.answer;
        EXPECT_EQ(config->data.Push_Adr_linkGame, c.linkGame) << c.answer;
        EXPECT_EQ(config->data.Version_Adr, c.versionAdr) << c.answer;
    }
    // Text that is not JSON fails as a whole, and so does valid JSON whose top level is an array
    // instead of an object.
    EXPECT_FALSE(RemoteConfigData::Parse("not json"));
    EXPECT_FALSE(RemoteConfigData::Parse("[1]"));
}

TEST_F(RemoteConfiguration, AStoredCopyRoundTripsExactly) {
    RemoteConfigData config;
    config.code = "200";
    config.msg = "ok \"quoted\"";
    config.data.Push_Adr_isOpenShow = true;
    config.data.Push_Adr_nameGame = "Hé";
    config.data.Version_Ios = 2.1f;
    const std::string json = config.ToJson();
    EXPECT_NE(json.find(R"("msg":"ok \"quoted\"")"), std::string::npos);
    // 2.1f widened to a double is about 2.0999999, so the float has to be written in its own short
    // form. The closing brace in the pattern rules out further digits.
    EXPECT_NE(json.find(R"("Version_Ios":2.1})"), std::string::npos);
    // Comparing the texts covers every written field at once, the escaped quotes and the accented
    // letter included.
    EXPECT_EQ(RemoteConfigData::Parse(json)->ToJson(), json);
}

TEST_F(RemoteConfiguration, AStoredCopyThatCannotBeReadFallsBackToTheDefaultsAndIsReplaced) {
    // Has to be stored before the first call to `Config`, which is the one that reads the copy.
    CustomPlayerPrefs::SetString(RemoteConfigManager::REMOTE_CONFIG_KEY, "{broken");
    platform::Log::StartCapture();
    EXPECT_EQ(RemoteConfigManager::Config().data.Rate_indexShow, 2);
    EXPECT_EQ(CustomPlayerPrefs::GetString(RemoteConfigManager::REMOTE_CONFIG_KEY), kDefaultsJson);
    bool logged = false;
    for (const std::string& line : platform::Log::Captured())
        logged |= line.find("cannot be read") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RemoteConfiguration, TheSceneComponentKeepsItsValuesUntilAnUpdateAndAGoneOneIsNotCalled) {
    auto* object = platform::GameObject::Create("RemoteConfig");
    auto* component = object->AddComponent<RemoteConfig>();
    EXPECT_EQ(RemoteConfig::instance.get(), component);
    RemoteConfigData answer;
    answer.data.Rate_indexShow = 9;
    RemoteConfigManager::SetConfig(answer);
    // The component holds its own copy of the data. SetConfig alone leaves it at the default 2;
    // the 9 arrives only when the callback is invoked.
    EXPECT_EQ(component->data.Rate_indexShow, 2);
    VeloNetWork::NetManager::OnCallback.Invoke();
    EXPECT_EQ(component->data.Rate_indexShow, 9);

    platform::Destroy(object);
    // The destruction takes effect during a frame. After it the instance is empty and the listener
    // is gone, so a later callback cannot reach the destroyed component.
    fixture.Frames(1);
    EXPECT_FALSE(RemoteConfig::instance);
    EXPECT_FALSE(VeloNetWork::NetManager::OnCallback.HasListeners());
}

}  // namespace
