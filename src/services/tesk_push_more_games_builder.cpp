/*
 * Assembles one game object from two components, adding Tesk_KeepObjects before
 * Tesk_PushMoreGames, and hands back only the second.
 */
#include "services/tesk_push_more_games_builder.h"

#include "platform/core/game_object.h"
#include "services/tesk_keep_objects.h"
#include "services/tesk_push_more_games.h"

namespace Zenthar {

Tesk_PushMoreGames* CreateTeskPushMoreGames() {
    auto* object = platform::GameObject::Create("Tesk_PushMoreGames");
    object->AddComponent<Tesk_KeepObjects>();
    return object->AddComponent<Tesk_PushMoreGames>();
}

}  // namespace Zenthar
