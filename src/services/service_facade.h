#pragma once

namespace Zenthar {

/// Creates the service object "Tesk_Interface" (Tesk_Interface, Tesk_Ads, Cloud_Analytics and
/// Tesk_KeepObjects) unless a live Tesk_Interface exists. Every scene builder calls it: the
/// first object survives the scene changes, and no later scene brings a second Tesk_Ads, which
/// would take over as the current one and then be lost with its scene.
void CreateServiceFacade();

}  // namespace Zenthar
