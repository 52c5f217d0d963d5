// The network library's three single-instance bases.

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"
#include "telemetry/pardo_persistent_humble_singleton.h"
#include "telemetry/pardo_persistent_singleton.h"
#include "telemetry/pardo_singleton.h"

namespace {

using namespace VeloSDK::Singleton;

// Each type passes itself to its base, so the three have separate instances and cannot disturb one
// another.
struct LastWins : Pardo_Singleton<LastWins> {};
struct FirstStays : Pardo_PersistentSingleton<FirstStays> {};
struct NewestStays : Pardo_PersistentHumbleSingleton<NewestStays> {};

// Adds the component to a new object of its own, so that removing one singleton's object leaves
// the others standing.
template <class T>
T* Made(const char* name) {
    return platform::GameObject::Create(name)->AddComponent<T>();
}

class Singletons : public testing::Test {
protected:
    testing_support::EngineFixture world;
};

TEST_F(Singletons, InstanceMakesANamedObjectWhenNoneExists) {
    LastWins* made = LastWins::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "LastWins");
    EXPECT_EQ(LastWins::Instance(), made);
    // One object after two calls: the second found the first one's instance.
    EXPECT_EQ(world.engine.Objects().size(), 1u);
}

TEST_F(Singletons, InstanceFindsOneThatHasNotRegisteredYet) {
    // Inside a scene being built, Awake waits until the whole scene stands.
    world.engine.Construct([] {
        FirstStays* placed = Made<FirstStays>("placed");
        EXPECT_EQ(FirstStays::Instance(), placed);
    });
    EXPECT_EQ(world.engine.Objects().size(), 1u);
}

TEST_F(Singletons, APlainSingletonIsTheLastOneCreated) {
    Made<LastWins>("first");
    LastWins* second = Made<LastWins>("second");
    EXPECT_EQ(LastWins::Instance(), second);
}

TEST_F(Singletons, APersistentSingletonKeepsTheFirstAndALaterOneRemovesItself) {
    FirstStays* first = Made<FirstStays>("first");
    // Held in a Ref because the later one is expected to be destroyed, while the first stays and
    // can be a plain pointer.
    platform::Ref<FirstStays> second = Made<FirstStays>("second");
    world.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(FirstStays::Instance(), first);
    EXPECT_EQ(first->gameObject().sceneSlot(), platform::SceneSlot::Kept);

    platform::Destroy(&first->gameObject());
    world.Frames(1);
    // With the kept one gone, asking again makes another instead of giving null. The old pointer
    // must not be used from here on.
    EXPECT_NE(FirstStays::Instance(), nullptr);
}

TEST_F(Singletons, AHumbleSingletonLetsTheNewestRemoveTheOlderOnes) {
    platform::Ref<NewestStays> older = Made<NewestStays>("older");
    // Lets the older one settle before the newer arrives; the test below leaves this frame out.
    world.Frames(1);
    NewestStays* newer = Made<NewestStays>("newer");
    // The start times decide which one stays, so the newer one's must be strictly greater.
    EXPECT_GT(newer->InitializationTime, older->InitializationTime);
    // The registered one stays registered until it is gone.
    EXPECT_EQ(NewestStays::Instance(), older.get());
    world.Frames(1);
    EXPECT_FALSE(older);
    EXPECT_EQ(NewestStays::Instance(), newer);
    EXPECT_EQ(newer->gameObject().sceneSlot(), platform::SceneSlot::Kept);
}

TEST_F(Singletons, AHumbleSingletonMadeInTheSameFrameStillCountsAsNewer) {
    platform::Ref<NewestStays> older = Made<NewestStays>("older");
    platform::Ref<NewestStays> newer = Made<NewestStays>("newer");
    // Both were made before any frame passed, so a time that only moves on with the frames would
    // leave them equal and neither would count as newer.
    world.Frames(1);
    EXPECT_FALSE(older);
    EXPECT_TRUE(newer);
}

}  // namespace
