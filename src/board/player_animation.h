#pragma once
#include <string>
#include <vector>

#include "board/state_player.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"
#include "progress/weapon.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace Zenthar::Script::Core {
class EffectPower;
}

namespace Zenthar {

/// The hero's figure and his state: every animation an encounter asks of him, and the state
/// each one leaves him in. Animation names are set on the hero object.
class PlayerAnimation : public Ostra::Tools::SetupAnimation {
public:
    using Weapon = Zenthar::Weapon;

    std::string fire, fireDie;
    std::vector<std::string> heroAnimaAttack;
    std::vector<std::string> heroAnimDam;
    /// The attack list in use.
    std::vector<std::string> list;
    std::string heroRescureOlong;
    std::string heroIdle, idle_CamQuat;
    std::vector<std::string> heroAnimLose;
    std::string getItem, heroGetFan, blow;
    std::vector<std::string> heroRun, heroAnimWin;
    std::string slotHand_L;
    std::string nameAttachSword;
    std::vector<std::string> heroAttack_Punch, heroAttack_Trident, heroAttack_Whis;
    platform::Ref<platform::ParticleSystem> power_1, power_2, buff_1, buff_1_loop, buff_2;
    platform::Ref<platform::GameObject> buffHealing;
    platform::Ref<Script::Core::EffectPower> effectPower;
    bool isFlip = false;
    static StatePlayer statePlayer;
    /// Where collected items fly to.
    platform::Ref<platform::GameObject> PosItemMoveTo;

    void OnRun();
    void HeroIdle();
    void HeroIdle_1();
    void HeroBlow();
    void HeroWin();
    void HeroLose();
    /// Returns the animation's length in seconds, as the others that return a number.
    float HeroRescure();
    void GetItem();
    float Get_Fan();
    void Idle_CamQuat();
    float Fire();
    float FireDie();
    /// The three-hit combo of `weapon`'s attack list, in a random order.
    void OnAttack(const std::string& weapon);
    void OnAttack(int indexAnim, bool loop);
    void OnAttack_SuperPower(int indexAnim, bool loop);
    void SetSlot(Weapon weapon);
    void Power_1();
    void Power_2();
    void Buff_1();
    void Buff_2();
    void BuffHeal();

    /// The attack list of a weapon name: trident, punch and staff weapons have their own.
    const std::vector<std::string>& AttackListOf(const std::string& weapon) const;

protected:
    /// Pauses the effects and puts the stored weapon in the hand.
    void Start() override;

private:
    /// Plays `name` once and returns to idle when it ends.
    float PlayThenIdle(const std::string& name);
    platform::Coroutine SET_SOUND_ATTACK_COMBO();
};

}  // namespace Zenthar
