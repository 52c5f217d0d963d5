#pragma once

namespace Zenthar {

class Tesk_PushMoreGames;

/// Builds the cross-promotion object, kept across scene changes, and returns its component.
/// Every scene builder calls it once; a newcomer beside the kept one removes itself as it wakes.
Tesk_PushMoreGames* CreateTeskPushMoreGames();

}  // namespace Zenthar
