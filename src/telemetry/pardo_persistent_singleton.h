#pragma once
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/ref.h"
#include "telemetry/singleton_lookup.h"

namespace VeloSDK::Singleton {

/// A single instance of the component T (which derives from Pardo_PersistentSingleton<T>) that
/// survives scene changes: the first one created stays, a later one removes its own object.
template <class T>
class Pardo_PersistentSingleton : public platform::Component {
public:
    /// The registered instance, else one found among the live objects, else a new one.
    static T* Instance() { return FindOrCreate(instance); }

    /// Registers the first instance and keeps its object across scene changes; a later one
    /// destroys its object.
    void Awake() override {
        if (platform::KeepFirstInstance(instance, static_cast<T*>(this)))
            platform::DontDestroyOnLoad(&gameObject());
    }

protected:
    /// Whether this is the registered instance (a newcomer that removes itself is not).
    bool IsInstance() const { return instance.get() == this; }

    inline static platform::Ref<T> instance;
};

}  // namespace VeloSDK::Singleton
