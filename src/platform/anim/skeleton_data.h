#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/base/color.h"

namespace platform {

struct Sprite;

/// A bone's set-up pose, relative to its parent.
struct BoneData {
    std::string name;
    int parent = -1;  ///< an earlier bone's index; -1 for the root
    float x = 0;
    float y = 0;
    float rotation = 0;  ///< degrees, counter-clockwise
    float scaleX = 1;
    float scaleY = 1;
};

/// A place on a bone that draws one attachment; slots draw in their order, first at the back.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the set-up pose; "" for none
    Color color;
};

/// A picture drawn on a slot's bone.
struct AttachmentData {
    std::string picturePath;                ///< its resource path, "figures/<figure>/<picture>"
    std::shared_ptr<const Sprite> picture;  ///< loaded with the figure
    float x = 0;                            ///< the picture's centre, in the bone's space
    float y = 0;
    float rotation = 0;
    float width = 0;
    float height = 0;
};

/// Attachments by slot and attachment name.
struct SkinData {
    std::string name;
    std::map<std::pair<int, std::string>, AttachmentData> attachments;

    /// The attachment, or null when the skin does not list it.
    const AttachmentData* Find(int slot, const std::string& name) const;
};

/// A figure as its file defines it: read once, shared by every skeleton made from it.
struct SkeletonData {
    std::string path;             ///< its resource path, "figures/<name>"
    std::vector<BoneData> bones;  ///< parents before children; the first is the root
    std::vector<SlotData> slots;  ///< in drawing order
    std::vector<SkinData> skins;  ///< "default" first
    std::vector<std::string> events;
    std::vector<Animation> animations;

    /// The figure at a resource path ("figures/hero"), read on first use and kept (from any
    /// thread). A missing or malformed file, or a missing picture, throws BadInput naming the
    /// file and the field.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    /// A figure from its text, without loading its pictures; `fileName` is for messages.
    static SkeletonData Parse(const std::string& text, const std::string& fileName,
                              const std::string& path);

    /// Indexes by name; -1 when absent.
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    /// By name; null when absent.
    const SkinData* FindSkin(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;
    const SkinData& defaultSkin() const { return skins.front(); }
};

}  // namespace platform
