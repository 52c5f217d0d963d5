#include "scenes/first_frame_pictures.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/texture_cache.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

/// The most pictures a level's list keeps: its first frame draws about fifty, and a window of
/// another size adds sizes of its own.
constexpr size_t kMostKept = 256;

std::string ListName(int32_t level) {
    return "first-frame-level-" + std::to_string(level);
}

}  // namespace

std::vector<platform::PictureCacheDisk::PictureSize> FirstFramePictures::Kept(int32_t level) {
    return platform::PictureCacheDisk::LoadList(ListName(level));
}

void FirstFramePictures::Awake() {
    level_ = CustomPlayerPrefs::GetInt("currentLevel");
    platform::TextureCache::StartNoting();
}

void FirstFramePictures::Update() {
    std::vector<platform::PictureCacheDisk::PictureSize> pictures =
        platform::TextureCache::TakeNoted();
    std::vector<platform::PictureCacheDisk::PictureSize> kept = Kept(level_);
    // Once a level's list holds what its first frame draws, replaying it writes nothing.
    const bool grows = std::ranges::any_of(pictures, [&](const auto& picture) {
        return std::ranges::find(kept, picture) == kept.end();
    });
    if (grows) {
        // This run's pictures first, so that a full list drops the ones drawn longest ago.
        for (auto& earlier : kept)
            if (pictures.size() < kMostKept &&
                std::ranges::find(pictures, earlier) == pictures.end())
                pictures.push_back(std::move(earlier));
        platform::PictureCacheDisk::StoreList(ListName(level_), pictures);
    }
    platform::TextureCache::DropPrepared();
    SetEnabled(false);
}

}  // namespace Zenthar
