#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/affine.h"
#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace platform {

struct AttachmentData;
struct BoneData;
struct DrawContext;
struct SkeletonData;
struct SkinData;
struct SlotData;

/// One posable copy of a figure: its bones with their world transforms, its slots with what
/// they show, its skin and its mirroring. Skeleton space has the root bone's parent at the
/// origin, in world units, y up.
class Skeleton {
public:
    struct Bone {
        const BoneData* data = nullptr;
        int parent = -1;  ///< an earlier bone's index; -1 for the root
        /// The pose relative to the parent.
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        /// Bone space to skeleton space, as of the last UpdateWorldTransform.
        Affine world;
    };

    struct Slot {
        const SlotData* data = nullptr;
        std::string attachment;  ///< shown now; "" for none
        /// Shown whenever no playing animation keys the slot: the set-up attachment, or the one
        /// the game chose with SetAttachment.
        std::string restingAttachment;
        Color color;
    };

    /// In the set-up pose, with the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// By name; null when absent.
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);

    const std::string& skinName() const;
    /// Switches to the skin; an unknown name logs a warning and keeps the current skin.
    void SetSkin(const std::string& name);
    /// Shows the attachment in the slot from now on, until the slots return to the set-up pose;
    /// "" shows nothing. An unknown slot, or an attachment neither the current skin nor the
    /// default skin has for it, logs a warning and changes nothing.
    void SetAttachment(const std::string& slotName, const std::string& attachmentName);
    /// What a slot draws: its attachment in the current skin, else in the default skin.
    const AttachmentData* AttachmentOf(const Slot& slot) const;

    /// Every slot back to its set-up attachment (also as its resting one) and colour.
    void SetSlotsToSetupPose();
    /// What every pose starts from: bones in their set-up pose, slots showing their resting
    /// attachment in their set-up colour.
    void ResetPose();

    /// Mirroring about the origin, horizontally and vertically; applied at once.
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value);

    /// Brings every bone's world transform up to date with the pose and mirroring.
    void UpdateWorldTransform();

    /// The corners of what the slot shows, in skeleton space: the picture's top-left, top-right,
    /// bottom-right and bottom-left. Empty when it shows nothing.
    std::optional<std::array<Vector2, 4>> Corners(const Slot& slot) const;
    /// Draws every slot's attachment in slot order, its corners taken to screen pixels by
    /// `toScreen`, tinted by `tint` times the slot's colour.
    void Draw(const DrawContext& context, Color tint,
              const std::function<Vector2(Vector2)>& toScreen) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkinData* skin_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
