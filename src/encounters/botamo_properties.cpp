#include "encounters/botamo_properties.h"

#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_properties.h"
#include "encounters/botamo_animation.h"
#include "encounters/mission_win.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/text_mesh.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kResolutionSeconds = 2;
constexpr float kHeroRemovalSeconds = 1.5f;

}  // namespace

platform::Ref<BotamoProperties> BotamoProperties::instance;

void BotamoProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) txtamount->SetText(std::to_string(value));
}

void BotamoProperties::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void BotamoProperties::Start() {
    if (botamoAnim) botamoAnim->BotamoIdle();
}

void BotamoProperties::OnTriggerEnter2D(platform::Collider2D& other) {
    if (CheckCollider) return;
    PP = other.gameObject().GetComponent<PlayerManager>();
    if (PP && botamoAnim)
        botamoAnim->SetFlipX(PP->transform().position().x > transform().position().x);
    if (PP && PP->playerAnim) PP->playerAnim->OnAttack(VariableSystem::_Wepon());
    if (botamoAnim) botamoAnim->BotamoAttack();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->Fight();
    // The fight's step as the brawler was authored names no step it has; its Check_Amount
    // decides instead, so that the fight ends.
    Invoke("Check_Amount", kResolutionSeconds, [this] { Check_Amount(); });
    CheckCollider = true;
}

void BotamoProperties::Check_Amount() {
    if (!PP || !PP->playerProperties) return;
    const int32_t hero = PP->playerProperties->Amount();
    if (hero < amount_) {
        if (PP->playerAnim) PP->playerAnim->HeroLose();
        Invoke("TimeDelayForDetroyPlayer", kHeroRemovalSeconds,
               [this] { TimeDelayForDetroyPlayer(); });
        return;
    }
    const float dying = botamoAnim ? botamoAnim->BotamoDie() : 0;
    VariableSystem::SetSlayDragoned(VariableSystem::SlayDragoned() + 1);
    PP->playerProperties->SetAmount(hero - amount_);
    if (PP->playerAnim) PP->playerAnim->HeroWin();
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void BotamoProperties::TimeDelayForDetroyBoss() {
    platform::Destroy(&gameObject());
}

void BotamoProperties::TimeDelayForDetroyPlayer() {
    RemoveHeroAndLose(PP.get());
}

}  // namespace Zenthar
