#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/vector.h"

namespace platform {

class GameObject;

/// Where a game object stands: a place in the parent/child tree with a local position, euler
/// rotation (degrees) and scale. The plane is 2D: rotation about z and the x/y scale shape the
/// children; z is carried along for draw order.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    /// The parent, or null at the root of a scene.
    Transform* parent() const { return parent_; }
    /// Moves under `newParent` (null: to the root). With `worldPositionStays` the object keeps
    /// its world position, rotation and scale; otherwise it keeps its local ones.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    /// The direct child of that name, or null.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    /// Moves to position `index` among its siblings (kept within the list): siblings are drawn,
    /// and take taps last first, in this order.
    void SetSiblingIndex(int index);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) {
        localPosition_ = value;
        Changed();
    }
    Vector3 localEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 value) {
        localEulerAngles_ = value;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) {
        localScale_ = value;
        Changed();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about the view axis, in degrees.
    float eulerZ() const;
    /// World scale, the product of the scales up the tree.
    Vector3 lossyScale() const;

    /// A point of this object's local space in world space, and back.
    /// How many times this transform's own position, rotation or scale has been set; summed up
    /// the chain to the root: the same sum on the same hierarchy means nothing above or here moved.
    uint64_t ChainChanges() const;
    /// How many times any transform's position, rotation or scale has been set: while it stays,
    /// nothing anywhere moved.
    static uint64_t ChangesEverywhere() { return changesEverywhere_; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Engine;

    void Changed() {
        ++changes_;
        ++changesEverywhere_;
    }

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_{1, 1, 1};
    uint64_t changes_ = 0;
    static inline uint64_t changesEverywhere_ = 0;
};

}  // namespace platform
