/*
 * Creates game objects, attaches components, and passes changes of the active state and the scene
 * slot down the hierarchy. Objects and components are handed to the current engine, which is told
 * to activate or deactivate components when their object's effective state flips. That state needs
 * the object's own flag and every ancestor's, so OnParentChanged must be given the value from
 * before the change.
 */
#include "platform/core/game_object.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace platform {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = Engine::Current().Adopt(std::make_unique<GameObject>(std::move(name)));
    if (parent) {
        object->transform_.SetParent(parent, /*worldPositionStays=*/false);
        object->sceneSlot_ = parent->gameObject().sceneSlot_;
    }
    return object;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* at = this; at; at = at->parentObject())
        if (!at->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Read before the flag flips: under an inactive parent it is false both times, so no component
    // is touched.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    OnParentChanged(wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    ++hierarchyVersion_;
    Engine::Current().Register(attached);
}

void GameObject::OnParentChanged(bool wasActive) {
    if (const Transform* parent = transform_.parent())
        SetSceneSlot(parent->gameObject().sceneSlot_);
    const bool active = activeInHierarchy();
    if (active == wasActive || pendingDestroy_) return;

    // Walk the subtree that changed: children that are inactive themselves stay as they were.
    Engine& engine = Engine::Current();
    // Gathered in full before the first component is called; a child with its own flag off is left
    // out with everything below it.
    std::vector<GameObject*> changed{this};
    for (size_t i = 0; i < changed.size(); ++i)
        for (const Transform* child : changed[i]->transform_.children())
            if (child->gameObject().activeSelf_) changed.push_back(&child->gameObject());
    for (GameObject* object : changed) {
        // The size is read again each turn, so a component attached during these calls is reached
        // too.
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            active ? engine.Activate(component) : engine.Deactivate(component);
        }
    }
}

void GameObject::SetSceneSlot(SceneSlot slot) {
    sceneSlot_ = slot;
    for (const Transform* child : transform_.children()) child->gameObject().SetSceneSlot(slot);
}

const GameObject* GameObject::parentObject() const {
    const Transform* parent = transform_.parent();
    return parent ? &parent->gameObject() : nullptr;
}

void Destroy(Object* object, float delay) {
    Engine::Current().Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    // Starts at the root, so passing a child keeps its whole tree.
    object->transform().root().gameObject().SetSceneSlot(SceneSlot::Kept);
}

}  // namespace platform
