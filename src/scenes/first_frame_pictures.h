#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/picture_cache_disk.h"

namespace Zenthar {

/// Notes what the play scene's first frame had to rasterise or read back (every picture no
/// texture held, at the size it was drawn), and keeps that list on disk beside the pictures
/// under the level's name, so that the next time this level is loaded behind a loading bar,
/// PictureWarmUp prepares them all before the switch. The list a level keeps gathers what its
/// first frames drew in every run (bounded), since a picture still held from the screen before
/// is not noted. Afterwards, the prepared pictures no frame took are freed. Built only in a run
/// that keeps pictures on disk.
class FirstFramePictures : public platform::Component {
public:
    /// What the first frames of `level` drew in earlier runs.
    static std::vector<platform::PictureCacheDisk::PictureSize> Kept(int32_t level);

    /// Starts noting, before anything of the scene is drawn.
    void Awake() override;
    /// Runs once, after the first frame was drawn: keeps the list and frees the leftovers.
    void Update() override;

private:
    int32_t level_ = 0;
};

}  // namespace Zenthar
