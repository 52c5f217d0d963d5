#pragma once
#include <memory>

namespace platform {

/// Base of everything a scene holds and can destroy: game objects and their components.
/// Its life token lets a Ref<T> tell a live object from a destroyed one.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the engine has removed the object.
    bool IsAlive() const { return life_ != nullptr; }

    /// The token a Ref watches; it expires when the object is removed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

protected:
    /// Called by the engine as the object is removed: every Ref to it reads empty from now on.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
};

}  // namespace platform
