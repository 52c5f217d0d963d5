#pragma once
#include <memory>
#include <thread>
#include <vector>

#include "board/board_data.h"
#include "platform/core/component.h"

namespace platform {
struct Sprite;
}

namespace Zenthar {

/// The scenery background behind boards of the family `type`, as a resource path.
const char* BoardBackground(TypeMap type);

/// While the start scene's loading bar runs, rasterises the pictures that cost the first frames
/// of the next screens most: the home background, and the background of the board Play opens
/// (with the first level's light frame on level 1), at the size they take in this window. They
/// all fill the screen, as the start scene's background does, so its drawn size is theirs: no
/// next screen has to be built to learn it. The work runs on a thread of its own, since one
/// such picture takes longer than a frame, and the bar keeps moving. A run that keeps no
/// pictures on disk (headless, tests) skips it, and draws exactly as before.
class PictureWarmUp : public platform::Component {
public:
    /// Whether this run warms pictures up at all.
    static bool Wanted();

    /// Once the start scene's background has been drawn, starts the work.
    void Update() override;
    /// Waits for the work, so that nothing runs past the scene.
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<const platform::Sprite>> Pictures() const;

    std::thread worker_;
    bool started_ = false;
};

}  // namespace Zenthar
