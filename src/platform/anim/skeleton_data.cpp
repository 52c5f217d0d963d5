/*
 * Loads figures and looks up their parts by name. Load goes through a cache; a path it lacks is
 * read as text, parsed, and given its pictures before it is shared as const. The lookups scan in
 * order: bones and slots yield indexes, skins and animations yield pointers into the figure's own
 * vectors.
 */
#include "platform/anim/skeleton_data.h"

#include <algorithm>

#include "platform/base/exit_error.h"
#include "platform/io/resource_cache.h"
#include "platform/io/resources.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&name](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The pointer goes into the vector itself, so it holds only while the vector is neither changed
// nor destroyed.
template <class T>
const T* Named(const std::vector<T>& items, const std::string& name) {
    const int index = IndexOf(items, name);
    return index < 0 ? nullptr : &items[index];
}

/// Every attachment's picture, so a figure missing one fails as it loads, not as it draws.
void LoadPictures(SkeletonData& data, const std::string& fileName) {
    for (SkinData& skin : data.skins) {
        for (auto& [key, attachment] : skin.attachments) {
            try {
                attachment.picture = Sprite::Load(attachment.picturePath);
            } catch (const ExitError& error) {
                // Rethrown with the field that named the picture: attachment "hat" of slot "head"
                // in the default skin reads as skins.default.head.hat.picture.
                throw BadInput(fileName + ": skins." + skin.name + "." +
                               data.slots[key.first].name + "." + key.second +
                               ".picture: " + error.what());
            }
        }
    }
}

std::shared_ptr<const SkeletonData> Read(const std::string& path) {
    const std::string fileName = Resources::DisplayName(path, ".json");
    // Mutable only until the pictures are in; the return turns it into a pointer to const.
    auto data = std::make_shared<SkeletonData>(
        SkeletonData::Parse(Resources::ReadText(path, ".json"), fileName, path));
    LoadPictures(*data, fileName);
    return data;
}

}  // namespace

// The key pairs slot and name, so two slots may use one attachment name for different pictures.
const AttachmentData* SkinData::Find(int slot, const std::string& name) const {
    const auto found = attachments.find({slot, name});
    return found == attachments.end() ? nullptr : &found->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    static ResourceCache<SkeletonData> loaded;
    return loaded.Get(path, [&] { return Read(path); });
}

int SkeletonData::FindBone(const std::string& name) const {
    return IndexOf(bones, name);
}

int SkeletonData::FindSlot(const std::string& name) const {
    return IndexOf(slots, name);
}

const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    return Named(skins, name);
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    return Named(animations, name);
}

}  // namespace platform
