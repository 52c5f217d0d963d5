#pragma once

namespace Zenthar {

/// Places the services every scene carries: localization, sound, the service facade, the telemetry
/// transport and cross-promotion. Each keeps one live instance by its own rule, so a run that
/// starts in any scene has exactly one of each.
void CreateSceneServices();

/// The scene's view of the remote configuration, holding the defaults until an answer arrives.
void CreateRemoteConfig();

}  // namespace Zenthar
