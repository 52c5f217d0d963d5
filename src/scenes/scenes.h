#pragma once

namespace platform {
class Slider;
class Transform;
}  // namespace platform

namespace Zenthar {

/// The scenes of the game by name: "StartScene", "HomeUI_Scene" and "GamePlayScene".
inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kHomeScene = "HomeUI_Scene";
inline constexpr const char* kPlayScene = "GamePlayScene";

/// Registers the builder of every scene with the scene manager.
void RegisterScenes();

// The builders, one per scene.
void BuildStartScene();
void BuildHomeScene();
void BuildPlayScene();

/// A loading bar near the bottom of `parent`, filled 0–100 by its slider.
platform::Slider* CreateLoadingBar(platform::Transform& parent);

}  // namespace Zenthar
