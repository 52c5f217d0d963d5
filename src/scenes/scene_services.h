#pragma once

namespace platform {
class BackKey;
}

namespace Zenthar {

/// Places the services every scene carries: localization, sound, the service facade, the telemetry
/// transport and cross-promotion. Each keeps one live instance by its own rule, so a run that
/// starts in any scene has exactly one of each.
void CreateSceneServices();

/// The scene's view of the remote configuration, holding the defaults until an answer arrives.
void CreateRemoteConfig();

/// The scene's back key: it closes the dialog on top. What it does with no dialog open is the
/// scene's to set (`whenNothingOpen`); a scene that sets nothing ignores it then.
platform::BackKey& CreateBackKey();

}  // namespace Zenthar
