/*
 * Gives the fight scenes' figures their reactions: one answers a collision with a random hit
 * effect and a sound, the other takes a sword attachment when it starts.
 */
#include "encounters/panel_fight.h"

#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/physics/collision_2d.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<BossInFight> BossInFight::instance;

void BossInFight::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void BossInFight::OnCollisionEnter2D(const platform::Collision2D& collision) {
    const std::string& tag = collision.gameObject->tag();
    // An empty list has to end here, because the draw below needs at least one entry to pick from.
    if ((tag != "Statue" && tag != "Monkey") || listHit.empty()) return;
    platform::ParticleSystem* hit =
        listHit[platform::Random::Range(0, static_cast<int>(listHit.size()))].get();
    if (!hit) return;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->AttackInFight();
    if (!collision.contacts.empty()) {
        // The first contact places the effect; without contacts it plays wherever it last stood.
        const platform::Vector2 point = collision.contacts.front();
        hit->transform().SetLocalPosition({point.x, point.y, 0});
    }
    hit->Play();
}

void SetSlotPlayer::Start() {
    platform::SkeletonGraphic* hero = Hero.get();
    if (!hero || !hero->skeleton()) return;
    // Range leaves out its upper bound, so Range(0, 2) gives 0 or 1, one for each blade.
    const std::string blade =
        isRandom ? (platform::Random::Range(0, 2) == 0 ? "kiem" : "ThanhLongDao") : nameAttachSword;
    hero->skeleton()->SetAttachment(slotHand_L, blade);
}

}  // namespace Zenthar
