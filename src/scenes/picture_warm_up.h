#pragma once
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "board/board_data.h"
#include "platform/core/component.h"

namespace Zenthar {

/// The scenery background behind boards of the family `type`, as a resource path.
const char* BoardBackground(TypeMap type);

/// While a loading bar runs (or the win screen shows, before its next), does ahead on a thread of
/// its own what the play scene's switch frame would otherwise pay for, since each piece takes
/// longer than a frame and the bar keeps moving. It reads every figure (their files are large and
/// the play scene builds most of them: the fight panel's, the end screens', the encounters'), and
/// rasterises (or reads back from the disk cache) the pictures the next screen's first frame draws,
/// so that frame only makes textures of them: the background of the board it opens (with the first
/// level's light frame on level 1), the home background where asked, and every picture that board's
/// first frame drew in an earlier run, at the size it drew it (see FirstFramePictures). The
/// backgrounds fill the screen, as the picture named `screenPicture` does, so once that one is
/// drawn its size is theirs: no next screen has to be built to learn it. A run that keeps no
/// pictures on disk (headless, tests) skips it, and draws exactly as before.
class PictureWarmUp : public platform::Component {
public:
    /// Whether this run warms pictures up at all.
    static bool Wanted();

    /// A picture drawn over the whole screen here, whose drawn size the backgrounds take; empty
    /// for the background of the board being played.
    std::string screenPicture;
    /// The level whose board the next screen shows.
    int32_t (*level)() = nullptr;
    /// Whether the home background is warmed too (the start scene may open the home screen).
    bool withHome = false;

    /// Once the screen's picture has been drawn, starts the work.
    void Update() override;
    /// Waits for the work, so that nothing runs past the scene.
    void OnDestroy() override;

private:
    /// A picture to prepare and the size to prepare it at.
    struct Sized {
        std::string path;
        int width = 0;
        int height = 0;
    };
    std::vector<Sized> ToPrepare(int width, int height) const;
    /// The picture that fills the screen here; empty while there is none.
    std::string ScreenPicture() const;

    std::thread worker_;
    bool started_ = false;
};

}  // namespace Zenthar
