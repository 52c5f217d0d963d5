#pragma once
#include <memory>
#include <string>

#include "platform/anim/figure.h"
#include "platform/render/renderer_2d.h"

namespace platform {

/// A figure in the world: its skeleton stands on the transform (the figure's origin at the
/// transform's position, turned and scaled with it) and plays its animation state every frame.
class SkeletonAnimation : public Renderer2D {
public:
    /// The figure's resource path ("figures/hero"), or "" before one is set.
    const std::string& figure() const { return figure_.path; }
    /// Builds a fresh skeleton and animation state of the figure, in its set-up pose. A missing
    /// or malformed figure throws BadInput naming the file.
    void SetFigure(const std::string& path) { figure_ = Figure::Load(path); }

    /// Null until a figure is set. Shared, so a helper holding them never outlives them.
    const std::shared_ptr<Skeleton>& skeleton() const { return figure_.skeleton; }
    const std::shared_ptr<AnimationState>& animationState() const { return figure_.state; }

    /// Playback speed of this figure, on top of the game's time scale.
    float timeScale = 1;

    /// Advances the animation state by the frame's time; the skeleton is posed when drawn.
    void Update() override;
    /// Poses the skeleton from the state as it stands, without advancing it.
    void ForcePoseUpdate() { figure_.Pose(); }

    /// Poses the skeleton, then draws each slot's attachment, back to front.
    void Draw(const DrawContext& context) const override;

private:
    Figure figure_;
};

}  // namespace platform
