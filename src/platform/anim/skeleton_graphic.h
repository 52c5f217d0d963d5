#pragma once
#include <memory>
#include <string>

#include "platform/anim/figure.h"
#include "platform/ui/graphic.h"

namespace platform {

/// A figure in an interface: its origin at the object's pivot, 100 canvas units to a figure
/// unit (as pictures are drawn), turned and scaled with the object's transform.
class SkeletonGraphic : public Graphic {
public:
    static constexpr float kCanvasUnitsPerUnit = 100;

    /// Played on track 0 whenever the figure is built ("" for none), looping or not.
    std::string startingAnimation;
    bool startingLoop = false;
    /// The skin a build switches to ("" keeps the default).
    std::string initialSkinName;
    /// Playback speed of this figure, on top of the game's time scale.
    float timeScale = 1;

    /// The figure's resource path ("figures/hero"), or "" before one is set.
    const std::string& figure() const { return figure_.path; }
    /// Sets the figure and builds it at once (see Initialize).
    void SetFigure(const std::string& path);
    /// Builds a fresh skeleton and animation state of the figure, in its set-up pose with the
    /// initial skin, and poses the starting animation at its start. Without `overwrite` a figure
    /// already built is kept. A missing or malformed figure throws BadInput naming the file.
    void Initialize(bool overwrite);

    /// Null until a figure is built.
    const std::shared_ptr<Skeleton>& skeleton() const { return figure_.skeleton; }
    const std::shared_ptr<AnimationState>& animationState() const { return figure_.state; }

    /// Advances the animation state by the frame's time; the skeleton is posed when drawn.
    void Update() override;
    /// Poses the skeleton, then draws each slot's attachment, back to front.
    void Draw(const DrawContext& context, float alpha) const override;

private:
    Figure figure_;
};

}  // namespace platform
