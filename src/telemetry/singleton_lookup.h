#pragma once
#include <vector>

#include "platform/core/class_name.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace VeloSDK::Singleton {

/// Every T on a live, active object that is not about to be removed, in creation order.
template <class T>
std::vector<T*> LiveInstances() {
    std::vector<T*> found;
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        if (object->isPendingDestroy() || !object->activeInHierarchy()) continue;
        if (T* instance = object->GetComponent<T>()) found.push_back(instance);
    }
    return found;
}

/// The instance `slot` holds; else the first live T; else a new object, named after T,
/// carrying a new T. The answer is registered in `slot`.
template <class T>
T* FindOrCreate(platform::Ref<T>& slot) {
    if (T* registered = slot.get()) return registered;
    if (const auto live = LiveInstances<T>(); !live.empty()) {
        slot = live.front();
        return live.front();
    }
    auto* object = platform::GameObject::Create("");
    T* created = object->AddComponent<T>();
    object->SetName(platform::ClassName(*created));
    slot = created;
    return created;
}

}  // namespace VeloSDK::Singleton
