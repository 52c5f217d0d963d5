#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "telemetry/singleton_lookup.h"

namespace VeloSDK::Singleton {

/// A single instance of the component T (which derives from Pardo_PersistentHumbleSingleton<T>)
/// that survives scene changes: the newest one removes every older one. The registered instance
/// stays until it is gone, then the next lookup finds the survivor.
template <class T>
class Pardo_PersistentHumbleSingleton : public platform::Component {
public:
    /// Unscaled seconds since start when this instance was created.
    float InitializationTime = platform::Time::realtimeSinceStartup();

    /// The registered instance, else one found among the live objects, else a new one.
    static T* Instance() { return FindOrCreate(instance); }

    /// Keeps this object across scene changes, removes the objects of older instances, and
    /// registers this one when none is.
    void Awake() override {
        platform::DontDestroyOnLoad(&gameObject());
        for (T* other : LiveInstances<T>())
            if (other->creationOrder_ < creationOrder_) platform::Destroy(&other->gameObject());
        platform::RegisterWhenEmpty(instance, static_cast<T*>(this));
    }

protected:
    inline static platform::Ref<T> instance;

private:
    // Several may be created within one frame, where their times are equal.
    inline static uint64_t created_ = 0;
    uint64_t creationOrder_ = ++created_;
};

}  // namespace VeloSDK::Singleton
