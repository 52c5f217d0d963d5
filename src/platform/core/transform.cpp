/*
 * Maintains the parent/child tree and converts between local and world space. Only local values
 * are stored; world ones are worked out on each call by walking the parent links. Setting a value
 * counts as a change, while reshaping the tree raises GameObject::hierarchyVersion_, so cached
 * world values depend on both.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace platform {
namespace {

// Turns x towards y for positive angles: (1, 0) by 90 degrees gives about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale has no inverse; giving 0 keeps infinities and NaN out of the transforms.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // An object cannot go under itself or under one of its own children.
    for (const Transform* up = newParent; up; up = up->parent_)
        if (up == this) return;
    // World values are computed through parent_, so they must be read before the link changes.
    const Vector3 worldPosition = position();
    const float worldRotation = eulerZ();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject_.activeInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        const float parentRotation = parent_ ? parent_->eulerZ() : 0;
        // Angles add up the chain, so a world rotation of 90 under a parent at 30 leaves 60 local.
        localEulerAngles_.z = worldRotation - parentRotation;
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5; an axis the parent scales to 0
        // becomes 0.
        localScale_ = {SafeDivide(worldScale.x, parentScale.x),
                       SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
        Changed();
    }
    // Needed even when local values are kept: the world place can then move without Changed()
    // running.
    ++GameObject::hierarchyVersion_;
    gameObject_.OnParentChanged(wasActive);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_)
        if (child->gameObject_.name() == name) return child;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Taken out first, so the index counts the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C.
    std::erase(siblings, this);
    const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + place, this);
    ++GameObject::hierarchyVersion_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

uint64_t Transform::ChainChanges() const {
    uint64_t sum = 0;
    for (const Transform* at = this; at; at = at->parent_) sum += at->changes_;
    return sum;
}

float Transform::eulerZ() const {
    // The sum is not wrapped: 350 under 20 reads 370.
    return localEulerAngles_.z + (parent_ ? parent_->eulerZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3 up = parent_->lossyScale();
    return {localScale_.x * up.x, localScale_.y * up.y, localScale_.z * up.z};
}

// Scales, turns, then shifts, and hands the result to the parent. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    const Vector2 turned = Rotate(scaled, localEulerAngles_.z);
    const Vector3 inParent{localPosition_.x + turned.x, localPosition_.y + turned.y,
                           localPosition_.z + local.z};
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first: (5, 2) goes back through (0, 2) and
// (2, 0) to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vector2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    const Vector2 unturned = Rotate(offset, -localEulerAngles_.z);
    return {SafeDivide(unturned.x, localScale_.x), SafeDivide(unturned.y, localScale_.y),
            inParent.z - localPosition_.z};
}

}  // namespace platform
