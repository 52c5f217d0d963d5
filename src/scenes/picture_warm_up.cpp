/*
 * Loads skeletons and prepares pictures on a worker thread while the current screen is still
 * showing. Update asks every frame whether the screen's own picture has been drawn, then takes its
 * drawn size for the full-screen pictures and starts the thread once. OnDestroy joins that thread.
 */
#include "scenes/picture_warm_up.h"

#include <exception>

#include "flow/level_loader.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"
#include "platform/io/resources.h"
#include "platform/render/picture_cache_disk.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "scenes/first_frame_pictures.h"

namespace Zenthar {
namespace {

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
    // Reached only by a value without a case above, which gets the arena picture.
    return "art/backgrounds/board_arena";
}

bool PictureWarmUp::Wanted() {
    return platform::PictureCacheDisk::Keeps();
}

// Calls `level` without testing it, so it must be set before the first Update that finds a drawn
// picture.
std::vector<PictureWarmUp::Sized> PictureWarmUp::ToPrepare(int width, int height) const {
    const int32_t shown = level();
    std::vector<Sized> pictures{
        {BoardBackground(LoadBoard(BoardPath(shown)).typeMap), width, height}};
    if (withHome) pictures.push_back({kHomeBackground, width, height});
    if (shown == 1) pictures.push_back({kFirstLevelFrame, width, height});
    for (const auto& drawn : FirstFramePictures::Kept(shown))
        pictures.push_back({drawn.file, drawn.width, drawn.height});
    return pictures;
}

namespace {

/// Runs `work`, logging what it throws: whatever fails here fails again where it shows, and is
/// reported there.
template <class Work>
void Logged(Work&& work) {
    // An exception leaving the thread's function would end the process. Each item is wrapped
    // separately, so one failed picture does not stop those after it.
    try {
        work();
    } catch (const std::exception& error) {
        platform::Log::Warning("{}", error.what());
    }
}

}  // namespace

std::string PictureWarmUp::ScreenPicture() const {
    if (!screenPicture.empty()) return screenPicture;
    const LevelLoader* loader = LevelLoader::instance.get();
    // A scene without a loader, or a loader without its board yet, gives an empty string, and
    // Update asks again next frame.
    return loader && loader->board ? BoardBackground(loader->board->typeMap) : "";
}

void PictureWarmUp::Update() {
    if (started_) return;
    const std::string screen = ScreenPicture();
    if (screen.empty()) return;
    const auto size = platform::TextureCache::LastSize(platform::Sprite::Load(screen)->file);
    // No size means the picture has not been drawn yet; `started_` stays false so the next frame
    // retries.
    if (!size) return;
    started_ = true;
    // Both lists are built here on the calling thread and owned by the closure, so the worker
    // reads no member of the component.
    worker_ = std::thread([figures = platform::Resources::List("figures", ".json"),
                           pictures = ToPrepare(size->first, size->second)] {
        for (const std::string& figure : figures)
            Logged([&] { platform::SkeletonData::Load(figure); });
        for (const Sized& picture : pictures)
            Logged([&] {
                platform::TextureCache::Prepare(*platform::Sprite::Load(picture.path),
                                                picture.width, picture.height);
            });
    });
}

void PictureWarmUp::OnDestroy() {
    // Destroying a std::thread that is still joinable ends the process. If Update never started
    // one, there is nothing to join.
    if (worker_.joinable()) worker_.join();
}

}  // namespace Zenthar
