#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "telemetry/singleton_lookup.h"

namespace VeloSDK::Singleton {

/// A single instance of the component T (which derives from Pardo_Singleton<T>): the one created
/// last is the instance.
template <class T>
class Pardo_Singleton : public platform::Component {
public:
    /// The registered instance, else one found among the live objects, else a new one.
    static T* Instance() { return FindOrCreate(instance); }

    /// Registers this instance.
    void Awake() override { instance = static_cast<T*>(this); }

protected:
    inline static platform::Ref<T> instance;
};

}  // namespace VeloSDK::Singleton
