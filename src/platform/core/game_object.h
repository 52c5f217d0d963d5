#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Component;

/// Which scene holds an object: the active one, or the one kept across scene changes.
enum class SceneSlot { Active, Kept };

/// A named thing in a scene: a transform, a tag, a layer, an active flag, and the components
/// that give it behaviour. Created through GameObject::Create; owned by the engine.
class GameObject final : public Object {
public:
    /// A new, active, empty object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool value);

    /// Destroyed or waiting to be removed at the end of this frame.
    bool isPendingDestroy() const { return pendingDestroy_; }

    SceneSlot sceneSlot() const { return sceneSlot_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* found = As<T>(component.get())) return found;
        return nullptr;
    }

    /// The first T on this object or below it, depth first; inactive objects are skipped
    /// unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    /// The first T on this object or one of its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* at = this; at; at = at->parentObject())
            if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Counts the changes of which components stand where: a component added or removed, an
    /// object put under another parent. A lookup up or down the hierarchy holds while it stays.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    friend class Engine;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject* object);

    /// `component` as a T, or null. A class nothing derives from is told by its exact type,
    /// which costs much less than a cast through the class tree on the hot lookups.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>)
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActive);
    void SetSceneSlot(SceneSlot slot);
    const GameObject* parentObject() const;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& component : components_)
            if (T* match = As<T>(component.get())) found.push_back(match);
        for (const Transform* child : transform_.children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    SceneSlot sceneSlot_ = SceneSlot::Active;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    static inline uint64_t hierarchyVersion_ = 0;
};

/// Removes an object or component at the end of this frame, or `delay` game seconds from now.
void Destroy(Object* object, float delay = 0);

/// Keeps a root object (and its children) alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

}  // namespace platform
