/*
 * Holds one figure's changeable pose over shared, constant skeleton data. Bones and slots are
 * built in the data's order, so an index found in the data also serves here. Local bone values
 * become world transforms in UpdateWorldTransform, and Corners and Draw read those, so a change to
 * a bone shows only after that call. Slots hold attachment names, which are looked up in the skin
 * when needed.
 */
#include "platform/anim/skeleton.h"

#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"
#include "platform/render/draw_context.h"

namespace platform {
namespace {

void SetupPose(Skeleton::Bone& bone) {
    bone.x = bone.data->x;
    bone.y = bone.data->y;
    bone.rotation = bone.data->rotation;
    bone.scaleX = bone.data->scaleX;
    bone.scaleY = bone.data->scaleY;
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Bones, slots and skin_ hold plain pointers into the data, which data_ keeps alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skin_(&data_->defaultSkin()) {
    for (const BoneData& bone : data_->bones) {
        bones_.emplace_back();
        bones_.back().data = &bone;
        bones_.back().parent = bone.parent;
    }
    for (const SlotData& slot : data_->slots) {
        slots_.emplace_back();
        slots_.back().data = &slot;
    }
    // Must come before ResetPose, which copies each slot's resting attachment back into the slot.
    SetSlotsToSetupPose();
    ResetPose();
    UpdateWorldTransform();
}

Skeleton::Bone* Skeleton::FindBone(const std::string& name) {
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

Skeleton::Slot* Skeleton::FindSlot(const std::string& name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[index];
}

const std::string& Skeleton::skinName() const {
    return skin_->name;
}

// Slots keep their attachment names, so the new skin's pictures show at the next lookup. An
// unknown name leaves the present skin on.
void Skeleton::SetSkin(const std::string& name) {
    if (const SkinData* skin = data_->FindSkin(name)) {
        skin_ = skin;
        return;
    }
    Log::Warning("{}: no skin \"{}\"", data_->path, name);
}

// An empty attachment name clears the slot; any other must exist in the current or the default
// skin, or nothing changes. The name is also stored as the resting attachment, so the choice
// outlasts ResetPose.
void Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Warning("{}: no slot \"{}\"", data_->path, slotName);
        return;
    }
    const int index = static_cast<int>(slot - slots_.data());
    if (!attachmentName.empty() && !skin_->Find(index, attachmentName) &&
        !data_->defaultSkin().Find(index, attachmentName)) {
        Log::Warning("{}: skin \"{}\" has no attachment \"{}\" for slot \"{}\"", data_->path,
                     skin_->name, attachmentName, slotName);
        return;
    }
    slot->attachment = slot->restingAttachment = attachmentName;
}

// The current skin comes first and the default skin fills its gaps. The slot must be an element of
// slots_, because its index is taken from its address.
const AttachmentData* Skeleton::AttachmentOf(const Slot& slot) const {
    if (slot.attachment.empty()) return nullptr;
    const int index = static_cast<int>(&slot - slots_.data());
    if (const AttachmentData* own = skin_->Find(index, slot.attachment)) return own;
    return data_->defaultSkin().Find(index, slot.attachment);
}

// Unlike ResetPose, this also discards attachments chosen through SetAttachment.
void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.attachment = slot.restingAttachment = slot.data->attachment;
        slot.color = slot.data->color;
    }
}

// World transforms stay as they were until UpdateWorldTransform runs.
void Skeleton::ResetPose() {
    for (Bone& bone : bones_) SetupPose(bone);
    for (Slot& slot : slots_) {
        slot.attachment = slot.restingAttachment;
        slot.color = slot.data->color;
    }
}

void Skeleton::SetFlipX(bool value) {
    flipX_ = value;
    UpdateWorldTransform();
}

void Skeleton::SetFlipY(bool value) {
    flipY_ = value;
    UpdateWorldTransform();
}

// One pass is enough only if each parent stands before its children; a child placed earlier would
// read its parent's transform from the previous call. Bones without a parent hang from the mirror,
// so a flip turns the whole figure: with flipX_ set, a root at x = 10 lands at x = -10.
void Skeleton::UpdateWorldTransform() {
    const Affine mirror{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, 0, 0};
    for (Bone& bone : bones_) {
        const Affine& parent = bone.parent < 0 ? mirror : bones_[bone.parent].world;
        bone.world =
            parent * Affine::Place(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
    }
}

// The corners run round the rectangle, centred on the attachment's own place: a 40 by 20 picture
// starts from (-20, 10), (20, 10), (20, -10), (-20, -10) before the bone's transform is applied.
std::optional<std::array<Vector2, 4>> Skeleton::Corners(const Slot& slot) const {
    const AttachmentData* attachment = AttachmentOf(slot);
    if (!attachment) return std::nullopt;
    const Affine place = bones_[slot.data->bone].world *
                         Affine::Place(attachment->x, attachment->y, attachment->rotation);
    const float halfWidth = attachment->width / 2;
    const float halfHeight = attachment->height / 2;
    return std::array{place({-halfWidth, halfHeight}), place({halfWidth, halfHeight}),
                      place({halfWidth, -halfHeight}), place({-halfWidth, -halfHeight})};
}

void Skeleton::Draw(const DrawContext& context, Color tint,
                    const std::function<Vector2(Vector2)>& toScreen) const {
    for (const Slot& slot : slots_) {
        const AttachmentData* attachment = AttachmentOf(slot);
        // A figure parsed without its pictures (a check of the file alone) has nothing to draw.
        if (!attachment || !attachment->picture) continue;
        // Corners is empty only when the slot has no attachment, which was ruled out above, so it
        // can be dereferenced.
        std::array<Vector2, 4> screen = *Corners(slot);
        for (Vector2& corner : screen) corner = toScreen(corner);
        context.Quad(*attachment->picture, screen, Times(tint, slot.color));
    }
}

}  // namespace platform
