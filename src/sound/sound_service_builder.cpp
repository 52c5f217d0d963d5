#include "sound/sound_service_builder.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/game_object.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

platform::AudioSource* AddPlayer(platform::GameObject& object, std::string name) {
    auto* player = object.AddComponent<platform::AudioSource>();
    player->playerName = std::move(name);
    return player;
}

void LoadClips(SoundMusicManager& service) {
#define SOUND_LOAD_CLIP(field) service.field = platform::SoundBank::LoadClip("sounds/" #field);
    SOUND_SINGLE_CLIPS(SOUND_LOAD_CLIP)
#undef SOUND_LOAD_CLIP
#define SOUND_LOAD_CLIP_LIST(field) \
    service.field = platform::SoundBank::LoadClipList("sounds/" #field);
    SOUND_CLIP_LISTS(SOUND_LOAD_CLIP_LIST)
#undef SOUND_LOAD_CLIP_LIST
}

}  // namespace

SoundMusicManager* CreateSoundMusicManager() {
    // A newcomer beside a service kept from an earlier scene removes itself as it wakes: reading
    // the clip files again would be wasted.
    const bool newcomer = SoundMusicManager::isReadly;
    auto* object = platform::GameObject::Create("SoundMusicManager");
    auto* service = object->AddComponent<SoundMusicManager>();
    service->audioSourceMusic = AddPlayer(*object, "music");
    service->audioSourceSound = AddPlayer(*object, "sound");
    if (!newcomer) LoadClips(*service);
    return service;
}

}  // namespace Zenthar
