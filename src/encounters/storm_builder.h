#pragma once

namespace platform {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Zenthar {

/// What strikes an encounter's figure with lightning.
struct Storm {
    /// The dark cloud (the storm figure hanging), a sibling of the figure.
    platform::GameObject* cloud;
    /// The sparks where the lightning lands, under the cloud; hidden until the first strike.
    platform::ParticleSystem* sparks;
    /// On the figure: raising its flag "isActionThunder" lets the lightning fall from the cloud
    /// once; the strike lowers it again, so the next raise strikes anew.
    platform::Animator* lightning;
};

/// Builds the storm of `figure`: the cloud `height` units over the figure's feet and to its
/// right, off the board's visible side, so that sliding it left brings it over the figure. It
/// stands beside the figure rather than under it, so the figure's turns and scaling leave it
/// alone.
Storm BuildStorm(platform::GameObject& figure, float height);

}  // namespace Zenthar
