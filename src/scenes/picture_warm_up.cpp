#include "scenes/picture_warm_up.h"

#include <algorithm>
#include <exception>

#include "platform/base/log.h"
#include "platform/render/picture_cache_disk.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "progress/game_manager.h"
#include "progress/levels.h"

namespace Zenthar {
namespace {

constexpr const char* kStartBackground = "art/backgrounds/start";
constexpr const char* kHomeBackground = "art/backgrounds/home";
constexpr const char* kFirstLevelFrame = "art/tutorial/level_1";

}  // namespace

const char* BoardBackground(TypeMap type) {
    switch (type) {
        case TypeMap::Tower:
            return "art/backgrounds/board_cloud";
        case TypeMap::VoDai:
            return "art/backgrounds/board_arena";
        case TypeMap::CapSule:
            return "art/backgrounds/board_city";
        case TypeMap::KameHouse:
            return "art/backgrounds/board_island";
        case TypeMap::XenBoHung:
            return "art/backgrounds/board_wasteland";
    }
    return "art/backgrounds/board_arena";
}

bool PictureWarmUp::Wanted() {
    return platform::PictureCacheDisk::Keeps();
}

std::vector<std::shared_ptr<const platform::Sprite>> PictureWarmUp::Pictures() const {
    // The level Play opens: the unlocked one, kept within the catalogue (after the last level
    // the stored one is past it, and has no board).
    const int32_t level = std::min(Game_Manager::GetLevel(), Levels::Count());
    std::vector<std::shared_ptr<const platform::Sprite>> pictures{
        platform::Sprite::Load(BoardBackground(LoadBoard(BoardPath(level)).typeMap)),
        platform::Sprite::Load(kHomeBackground)};
    if (level == 1) pictures.push_back(platform::Sprite::Load(kFirstLevelFrame));
    return pictures;
}

void PictureWarmUp::Update() {
    if (started_) return;
    const platform::Sprite& start = *platform::Sprite::Load(kStartBackground);
    const auto size = platform::TextureCache::LastSize(start.file);
    if (!size) return;
    started_ = true;
    // Pictures are loaded here, on the main thread, which shares them; only rasterising moves.
    worker_ = std::thread([pictures = Pictures(), size = *size] {
        for (const auto& picture : pictures) {
            try {
                platform::TextureCache::Prepare(*picture, size.first, size.second);
            } catch (const std::exception& error) {
                // The draw rasterises it again and reports the failure where it shows.
                platform::Log::Warning("{}", error.what());
            }
        }
    });
}

void PictureWarmUp::OnDestroy() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace Zenthar
