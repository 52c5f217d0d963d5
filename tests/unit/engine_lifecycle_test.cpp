// The life of objects and components: the order of their hooks, activation, removal at the end of
// the frame, weak references, and the two single-instance rules.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/instance.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::Destroy;
using platform::GameObject;
using platform::Ref;
using Log = std::vector<std::string>;

/// Notes "<name>.<hook>" for every hook the engine calls, then runs the action set for that hook.
class Recorder : public Component {
public:
    Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    /// Actions by hook name ("Awake", "Update", ...).
    std::map<std::string, std::function<void()>> on;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The hook is logged before its action runs, so whatever the action logs or sets off comes
    // after the hook's own entry. The action is looked up at each call, so a test can set or clear
    // it between frames.
    void Note(const std::string& hook) {
        log_.push_back(name_ + "." + hook);
        if (auto action = on.find(hook); action != on.end()) action->second();
    }

    // Held by reference: the log has to outlive every recorder, including those that are only
    // destroyed with the engine.
    Log& log_;
    std::string name_;
};

class Lifecycle : public testing::Test {
protected:
    // On an active object, outside Construct, Awake and OnEnable have already run when this
    // returns, so an action for either of them can only be set in time if the object is inactive
    // or a group is being built.
    Recorder* Record(GameObject* object, std::string name) {
        return object->AddComponent<Recorder>(log, std::move(name));
    }

    /// What was noted since the last call.
    Log Taken() { return std::exchange(log, {}); }

    /// The entries of one recorder.
    Log Of(const std::string& name) const {
        // Unlike Taken, this leaves the log as it is, so entries pile up until the next Taken. The
        // dot in the prefix keeps "a" from matching a longer name that starts with the same
        // letter.
        Log entries;
        for (const std::string& entry : log)
            if (entry.starts_with(name + ".")) entries.push_back(entry);
        return entries;
    }

    void Frames(int count) { world.Frames(count); }

    Log log;  // outlives the engine, whose teardown still calls hooks
    testing_support::EngineFixture world;
};

TEST_F(Lifecycle, HooksRunFromAddComponentToTheFirstUpdate) {
    Record(GameObject::Create("object"), "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the next frame
    // and runs just once, as the second frame shows.
    EXPECT_EQ(Taken(), (Log{"a.Awake", "a.OnEnable"}));

    Frames(1);
    EXPECT_EQ(Taken(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));

    Frames(1);
    EXPECT_EQ(Taken(), (Log{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeWaitsUntilTheObjectIsActiveInTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Record(GameObject::Create("child", &parent->transform()), "child");
    Frames(2);
    EXPECT_EQ(Taken(), Log{});

    // The hooks run inside SetActive itself, before another frame passes. Only Start is left for
    // the frame.
    parent->SetActive(true);
    EXPECT_EQ(Taken(), (Log{"child.Awake", "child.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Taken(), (Log{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(Lifecycle, ConstructHoldsEveryAwakeUntilTheGroupStands) {
    bool wired = false;
    // Without the group, "a" would wake inside AddComponent, before its action was set and before
    // wired became true.
    world.engine.Construct([&] {
        Recorder* a = Record(GameObject::Create("first"), "a");
        a->on["Awake"] = [&] { log.push_back(wired ? "a.saw its wiring" : "a.was not wired"); };
        // The end of the inner group must not wake "b", because the outer one is still open. When
        // the outer group ends, all three wake in the order they were made, each running Awake and
        // OnEnable before the next one begins.
        world.engine.Construct([&] { Record(GameObject::Create("inner"), "b"); });
        Record(GameObject::Create("second"), "c");
        wired = true;
        EXPECT_EQ(log, Log{}) << "nothing wakes while the group is being built";
    });
    EXPECT_EQ(Taken(), (Log{"a.Awake", "a.saw its wiring", "a.OnEnable", "b.Awake", "b.OnEnable",
                            "c.Awake", "c.OnEnable"}));
}

TEST_F(Lifecycle, AComponentAddedDuringUpdateStartsOnTheNextFrame) {
    GameObject* object = GameObject::Create("object");
    Recorder* a = Record(object, "a");
    Frames(1);
    Taken();

    // The flag lives in the lambda, so only the first Update adds "b"; otherwise each later frame
    // would add another recorder.
    a->on["Update"] = [&, added = false]() mutable {
        if (!std::exchange(added, true)) Record(object, "b");
    };
    Frames(1);
    // "b" wakes at once, in the middle of a's Update, but gets neither Update nor LateUpdate in
    // this frame because it has not started.
    EXPECT_EQ(Taken(), (Log{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames(1);
    // Starts come before any Update of the frame: b.Start precedes a.Update even though "a" was
    // made first.
    EXPECT_EQ(Taken(), (Log{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheObjectAndItsActiveChildren) {
    GameObject* parent = GameObject::Create("parent");
    Record(parent, "parent");
    Record(GameObject::Create("child", &parent->transform()), "child");
    GameObject* hidden = GameObject::Create("hidden", &parent->transform());
    // Switched off before its recorder is added, so that recorder never wakes. Its name must
    // appear in none of the logs below, even when the parent comes back.
    hidden->SetActive(false);
    Record(hidden, "hidden");
    Frames(1);
    Taken();

    parent->SetActive(false);
    EXPECT_EQ(Taken(), (Log{"parent.OnDisable", "child.OnDisable"}));
    Frames(2);
    EXPECT_EQ(Taken(), Log{});

    parent->SetActive(true);
    // Only OnEnable runs on the way back, parent before child; Awake and Start are not repeated.
    EXPECT_EQ(Taken(), (Log{"parent.OnEnable", "child.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Taken(),
              (Log{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

// Here "a" is made before "b" and updates first, so a change made in a's Update meets "b" before
// its own turn in the same frame. Each row lists what "b" still gets in that frame and the one
// after.
TEST_F(Lifecycle, WhoUpdatesFollowsEveryChangeOfLifeDuringAnUpdate) {
    struct Case {
        const char* name;
        bool startsEnabled;
        std::function<void(Recorder& b, GameObject& shelf)> change;  ///< during a's Update
        Log b;  ///< b's hooks over that frame and the next
    };
    // The two destroy rows differ. Destroying the object takes away b's Update in the same frame,
    // while destroying only the component lets it finish the frame with Update and LateUpdate
    // before it is removed. In the "enabled" row "b" is switched on before its turn, so it updates
    // in both frames.
    const Case cases[] = {
        {"disabled", true, [](Recorder& b, GameObject&) { b.SetEnabled(false); }, {"b.OnDisable"}},
        {"enabled",
         false,
         [](Recorder& b, GameObject&) { b.SetEnabled(true); },
         {"b.OnEnable", "b.Update", "b.LateUpdate", "b.Update", "b.LateUpdate"}},
        {"its object deactivated",
         true,
         [](Recorder& b, GameObject&) { b.gameObject().SetActive(false); },
         {"b.OnDisable"}},
        {"its object put under an inactive parent",
         true,
         [](Recorder& b, GameObject& shelf) { b.transform().SetParent(&shelf.transform()); },
         {"b.OnDisable"}},
        {"its object destroyed",
         true,
         [](Recorder& b, GameObject&) { Destroy(&b.gameObject()); },
         {"b.OnDisable", "b.OnDestroy"}},
        {"destroyed alone",
         true,
         [](Recorder& b, GameObject&) { Destroy(&b); },
         {"b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        GameObject* shelf = GameObject::Create("shelf");
        shelf->SetActive(false);
        Recorder* a = Record(GameObject::Create("a"), "a");
        GameObject* bObject = GameObject::Create("b");
        // Weak references, because two rows destroy the recorder and one of them its object too,
        // before the cleanup below gets to them.
        const Ref<Recorder> b = Record(bObject, "b");
        const Ref<GameObject> bObjectRef = bObject;
        Frames(1);  // both have started
        // Done after the first frame so that Start is already past and appears in no row. The
        // OnDisable this causes in the "enabled" row is thrown away by Taken.
        b->SetEnabled(row.startsEnabled);
        Taken();

        a->on["Update"] = [&, done = false]() mutable {
            if (!std::exchange(done, true)) row.change(*b, *shelf);
        };
        Frames(2);
        EXPECT_EQ(Of("b"), row.b);
        // Whatever happens to "b", the one that caused the change must keep its own two full
        // frames.
        EXPECT_EQ(Of("a"), (Log{"a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
        // The action refers to locals of this row, so it is dropped before the cleanup frame. That
        // frame carries out the removals, and the last Taken keeps their hooks out of the next
        // row.
        a->on.clear();
        Destroy(shelf);
        Destroy(&a->gameObject());
        Destroy(bObjectRef.get());
        Frames(1);
        Taken();
    }
}

TEST_F(Lifecycle, AnObjectActiveAgainUpdatesInItsOldPlaceWithoutASecondStart) {
    Record(GameObject::Create("first"), "a");
    GameObject* second = GameObject::Create("second");
    Record(second, "b");
    Record(GameObject::Create("third"), "c");
    Frames(1);
    // Off and on again between frames: "b" must keep its place between "a" and "c" instead of
    // moving to the end, and must not start again.
    second->SetActive(false);
    second->SetActive(true);
    Taken();

    Frames(1);
    EXPECT_EQ(Taken(), (Log{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                            "c.LateUpdate"}));
}

TEST_F(Lifecycle, APartHiddenWhileItsPanelOpensStaysAsleep) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    Recorder* opener = Record(panel, "panel");
    GameObject* part = GameObject::Create("part", &panel->transform());
    Recorder* partHooks = Record(part, "part");
    // Runs while the panel's activation is still under way, so the part is switched off before its
    // own turn to wake or be enabled comes.
    opener->on["OnEnable"] = [&] { part->SetActive(false); };

    panel->SetActive(true);  // the part has never woken
    EXPECT_EQ(Of("part"), Log{});

    part->SetActive(true);
    Frames(1);
    panel->SetActive(false);
    panel->SetActive(true);  // this time the part has woken before
    Frames(1);
    // The log has not been taken since the start, so this covers the part's whole life. It ends
    // with the OnDisable from closing the panel; the second opening adds no OnEnable, because the
    // panel hides the part again first.
    EXPECT_EQ(Of("part"), (Log{"part.Awake", "part.OnEnable", "part.Start", "part.Update",
                               "part.LateUpdate", "part.OnDisable"}));
    EXPECT_FALSE(partHooks->isActiveAndEnabled());
}

TEST_F(Lifecycle, DestroyRemovesTheObjectAndItsChildrenAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    Record(parent, "parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    const Ref<Recorder> childHooks = Record(child, "child");
    Recorder* watcher = Record(GameObject::Create("watcher"), "watcher");
    // Only weak references may be looked at after the frame, since the raw pointers then point at
    // removed objects.
    const Ref<GameObject> parentRef = parent;
    const Ref<GameObject> childRef = child;
    Frames(1);
    Taken();

    // The watcher updates last: it destroys the parent, then looks whether the child is there.
    watcher->on["LateUpdate"] = [&] {
        Destroy(parentRef.get());
        log.push_back(childRef && childHooks ? "watcher.child still there" : "watcher.child gone");
    };
    Frames(1);
    EXPECT_EQ(Of("parent"),
              (Log{"parent.Update", "parent.LateUpdate", "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_EQ(Of("child"),
              (Log{"child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(Of("watcher"),
              (Log{"watcher.Update", "watcher.LateUpdate", "watcher.child still there"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childHooks);
    // Only the watcher's object is left, so the child went with its parent although it was never
    // named in a Destroy.
    EXPECT_EQ(world.engine.Objects().size(), 1u);
}

TEST_F(Lifecycle, OnDestroyRunsOnlyForComponentsThatWoke) {
    struct Case {
        const char* name;
        bool wokeFirst;
        Log removal;
    };
    for (const Case& row : {Case{"never active", false, {}},
                            Case{"woke, then deactivated", true, {"sleeper.OnDestroy"}}}) {
        SCOPED_TRACE(row.name);
        GameObject* object = GameObject::Create("sleeper");
        // Set before the recorder is added, so this decides whether it wakes. In the second row
        // its OnDisable comes from the SetActive(false) below and is dropped by Taken, which
        // leaves OnDestroy alone for the removal.
        object->SetActive(row.wokeFirst);
        Record(object, "sleeper");
        object->SetActive(false);
        const Ref<GameObject> ref = object;
        Taken();

        Destroy(object);
        Frames(1);
        EXPECT_EQ(Taken(), row.removal);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Lifecycle, DestroyWithADelayRemovesOnceTheDelayHasPassed) {
    GameObject* object = GameObject::Create("fuse");
    Recorder* fuse = Record(object, "fuse");
    const Ref<GameObject> objectRef = object;
    const Ref<Recorder> fuseRef = fuse;

    Destroy(fuse, 0.25f);
    Destroy(object, 0.5f);
    // The counts fit a frame of a sixtieth of a second: 14 frames come to about 0.233 s, short of
    // 0.25, and the 15th reaches it. The object follows on the 30th, at 0.5 s.
    Frames(14);
    EXPECT_TRUE(fuseRef);
    Taken();
    Frames(1);
    EXPECT_FALSE(fuseRef);
    // A component whose delay runs out still updates in its last frame, and its object lives on
    // without it.
    EXPECT_EQ(Taken(), (Log{"fuse.Update", "fuse.LateUpdate", "fuse.OnDisable", "fuse.OnDestroy"}));
    EXPECT_TRUE(objectRef);
    Frames(14);
    EXPECT_TRUE(objectRef);
    Frames(1);
    EXPECT_FALSE(objectRef);
}

TEST_F(Lifecycle, RegisterWhenEmptyTakesOverASlotWhoseObjectWasDestroyed) {
    Ref<Recorder> slot;
    Recorder* first = Record(GameObject::Create("first"), "first");
    Recorder* second = Record(GameObject::Create("second"), "second");
    EXPECT_TRUE(platform::RegisterWhenEmpty(slot, first));
    EXPECT_FALSE(platform::RegisterWhenEmpty(slot, second));

    // Destroy only marks the object, so the slot counts as taken until the frame ends. Then the
    // weak reference turns empty and the second recorder can move in.
    Destroy(&first->gameObject());
    EXPECT_FALSE(platform::RegisterWhenEmpty(slot, second)) << "removed only at the frame's end";
    Frames(1);
    EXPECT_TRUE(platform::RegisterWhenEmpty(slot, second));
    EXPECT_EQ(slot, second);
}

TEST_F(Lifecycle, KeepFirstInstanceDestroysTheNewcomerWhileTheFirstLives) {
    Ref<Recorder> slot;
    Recorder* first = Record(GameObject::Create("first"), "first");
    const Ref<GameObject> newcomer = GameObject::Create("newcomer");
    EXPECT_TRUE(platform::KeepFirstInstance(slot, first));
    EXPECT_TRUE(platform::KeepFirstInstance(slot, first)) << "asking again keeps the holder";

    // Refusing has a side effect that RegisterWhenEmpty does not have: the newcomer's whole object
    // is destroyed, not just the recorder, and it is gone once the frame ends.
    EXPECT_FALSE(platform::KeepFirstInstance(slot, Record(newcomer.get(), "newcomer")));
    Frames(1);
    EXPECT_FALSE(newcomer);
    EXPECT_EQ(slot, first);

    Destroy(&first->gameObject());
    Frames(1);
    Recorder* successor = Record(GameObject::Create("successor"), "successor");
    EXPECT_TRUE(platform::KeepFirstInstance(slot, successor));
    // A frame has to pass before the check, as a successor wrongly marked for removal would still
    // look alive until then.
    Frames(1);
    EXPECT_EQ(slot, successor);
}

}  // namespace
