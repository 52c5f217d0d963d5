// Switching scenes: when the switch happens, what survives it, and background loading.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/component.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::SceneManager;
using platform::Time;

// Builders are shared by the whole test program: the names are this file's own.
const std::string kHarbour = "SceneManagerTest.Harbour";
const std::string kLighthouse = "SceneManagerTest.Lighthouse";

// Each scene builds one object with a name of its own, so finding "pier" or "lamp" tells which
// scene was built. This runs from the suite set-up and again from the plain SceneLoading test, so
// the same names are registered more than once in a program run, each time with the same builders.
void RegisterScenes() {
    SceneManager::Register(kHarbour, [] { GameObject::Create("pier"); });
    SceneManager::Register(kLighthouse, [] { GameObject::Create("lamp"); });
}

// Returns the first object of that name in the current engine, or null. Callers wrap the result in
// a Ref when they need to learn later whether the object was destroyed.
GameObject* Find(const std::string& name) {
    for (GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == name) return object;
    return nullptr;
}

/// Counts the frames it updates in.
class Tally : public platform::Component {
public:
    explicit Tally(int& updates) : updates_(updates) {}
    void Update() override { ++updates_; }

private:
    // The count belongs to the test, so it can still be read after the component has gone with its
    // scene.
    int& updates_;
};

class Scenes : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterScenes(); }
    // Members are constructed before this body runs, so `world` already exists when the first
    // scene is built.
    Scenes() { SceneManager::LoadFirstScene(kHarbour); }
    void Frames(int count) { world.Frames(count); }

    testing_support::EngineFixture world;
};

/// Notes its Start, and builds a part that notes its own.
class Builder : public platform::Component {
public:
    explicit Builder(std::string& starts) : starts_(starts) {}
    void Start() override {
        starts_ += "builder ";
        // The flag is cleared after AddComponent returns, which relies on the part's Start running
        // later than that. The part then notes its Start but builds nothing, and the chain ends at
        // two.
        if (builds_) GameObject::Create("part")->AddComponent<Builder>(starts_)->builds_ = false;
    }

private:
    std::string& starts_;
    bool builds_ = true;
};

TEST_F(Scenes, ANewScenesStartsRunInTheFrameThatBuildsItBeforeItIsDrawn) {
    // The registered builder stays known after this test ends, so the string it refers to must be
    // static, not a local. For the same reason it is cleared before use, in case the test runs
    // twice in one process.
    static std::string starts;
    const std::string workshop = "SceneManagerTest.Workshop";
    SceneManager::Register(workshop,
                           [] { GameObject::Create("bench")->AddComponent<Builder>(starts); });
    starts.clear();
    SceneManager::LoadScene(workshop);
    Frames(1);
    EXPECT_EQ(starts, "builder builder ") << "the scene's Start and the Start of what it built";
}

TEST_F(Scenes, LoadSceneSwitchesAtTheEndOfTheFrameAndKeepsOnlyTheKeptObjects) {
    const Ref<GameObject> pier = Find("pier");
    ASSERT_TRUE(pier);
    int pierUpdates = 0;
    pier->AddComponent<Tally>(pierUpdates);
    GameObject* keeper = GameObject::Create("keeper");
    // One child is attached before the keeper is marked and one after, to show that the mark
    // covers the whole subtree at the time of the switch.
    const Ref<GameObject> keptChild = GameObject::Create("kept child", &keeper->transform());
    platform::DontDestroyOnLoad(keeper);
    const Ref<GameObject> laterChild = GameObject::Create("later child", &keeper->transform());
    const Ref<GameObject> keeperRef = keeper;

    SceneManager::LoadScene(kLighthouse);
    // LoadScene has only noted the request here: the old scene is still active and its objects are
    // alive.
    EXPECT_EQ(SceneManager::GetActiveScene().name, kHarbour);
    EXPECT_TRUE(pier);
    Frames(1);
    EXPECT_EQ(pierUpdates, 1) << "the old scene runs the whole frame";
    EXPECT_FALSE(pier);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kLighthouse);
    EXPECT_TRUE(Find("lamp"));
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(keptChild);
    EXPECT_TRUE(laterChild);

    const Ref<GameObject> lamp = Find("lamp");
    SceneManager::LoadScene(kHarbour);
    Frames(1);
    EXPECT_FALSE(lamp);
    EXPECT_TRUE(keptChild);
    // The four are the keeper, its two children and the newly built pier. A leftover lamp or a
    // second pier would make it five.
    EXPECT_EQ(world.engine.Objects().size(), 4u);
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithEachScene) {
    Frames(30);
    // The frames are a sixtieth of a second each: 30 / 60 = 0.5.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-5);

    SceneManager::LoadScene(kLighthouse);
    Frames(1);
    // The switch comes at the end of the frame, so no time has passed in the new scene yet. Six
    // more frames then give 6 / 60 = 0.1.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6);
    Frames(6);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1, 1e-5);
    // The total time does not restart: 30 + 1 + 6 = 37 frames.
    EXPECT_NEAR(Time::time(), 37.0 / 60, 1e-5);
}

TEST_F(Scenes, ABackgroundLoadWaitsForActivationAtNinetyPercent) {
    const auto load = SceneManager::LoadSceneAsync(kLighthouse);
    // The hold has to be set before the first frame. Without it one frame is enough to finish the
    // load, as `back` shows below.
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0);
    Frames(1);
    EXPECT_EQ(load->progress, 0.9f);
    Frames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kHarbour);
    EXPECT_TRUE(Find("pier"));

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kLighthouse);
    EXPECT_FALSE(Find("pier"));

    const auto back = SceneManager::LoadSceneAsync(kHarbour);
    Frames(1);
    EXPECT_TRUE(back->isDone) << "activation is allowed unless held";
    EXPECT_EQ(SceneManager::GetActiveScene().name, kHarbour);
}

TEST_F(Scenes, UnknownScenesAreRefused) {
    EXPECT_THROW(SceneManager::LoadScene("SceneManagerTest.Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadSceneAsync("SceneManagerTest.Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::LoadFirstScene("SceneManagerTest.Nowhere"), std::invalid_argument);
    // A frame is run after the refusals to show that none of them left a switch pending.
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kHarbour);
}

TEST(SceneLoading, BackgroundLoadFramesDelayTheNinetyPercent) {
    RegisterScenes();
    for (int frames : {1, 2, 3, 6}) {
        SCOPED_TRACE(testing::Message() << frames << " frames");
        // A new engine for each pass keeps one load from carrying over into the next.
        testing_support::EngineFixture world;
        SceneManager::LoadFirstScene(kHarbour);
        SceneManager::SetBackgroundLoadFrames(frames);
        const auto load = SceneManager::LoadSceneAsync(kLighthouse);
        load->allowSceneActivation = false;
        float before = 0;
        // With 1 frame this loop is skipped and 0.9 is due at once. With 3, the first two frames
        // must show rising values below 0.9 and the third lands on it.
        for (int i = 1; i < frames; ++i) {
            world.Frames(1);
            EXPECT_GT(load->progress, before);
            EXPECT_LT(load->progress, 0.9f);
            before = load->progress;
        }
        world.Frames(1);
        EXPECT_EQ(load->progress, 0.9f);

        load->allowSceneActivation = true;
        world.Frames(1);
        EXPECT_TRUE(load->isDone);
        EXPECT_EQ(SceneManager::GetActiveScene().name, kLighthouse);
    }
}

}  // namespace
