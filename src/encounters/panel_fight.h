#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
struct Collision2D;
}  // namespace platform

namespace Zenthar {

class AllyEncounter;
class BossAction_NomalMode;
class MonkeyAction_NormalMode;
class StatueProperties;

/// The full-screen fight panel: a short scene of an ally striking the boss, or of the hero
/// blowing a fire out with his fan, played by real figures. Taps on nodes are ignored while it
/// shows. Each scene ends by hiding the panel, which removes the ally whose scene it played and
/// pops its cut up over the boss; the panel stays for the next scene of the level.
class PanelFight : public PanelBase {
public:
    /// Claimed when the panel first wakes, on its first showing.
    static platform::Ref<PanelFight> instance;
    /// Where the statue's charge and the monkey's leap end, in the panel's local units.
    static constexpr float kChargeX = 35;
    static constexpr float kMonkeyLandX = 126;
    /// The flag of `animFire` that puts the fan scene's fire out.
    static constexpr const char* kFireGoesOut = "isActiveFireInPanelFight";

    /// The statue that stays on its pedestal, and the one that charges the boss.
    platform::Ref<platform::SkeletonGraphic> statueProterties, statueProterties_1;
    /// The dust of the statue's and of the monkey's scene.
    platform::Ref<platform::ParticleSystem> particleSmoke, particleSmoke_Monkey;
    /// The cracked ground of the statue's scene.
    platform::Ref<platform::GameObject> breakLane;
    /// The screen-shake effect.
    platform::Ref<platform::GameObject> sheakScreen;
    platform::Ref<platform::SkeletonGraphic> bossProperties, player, skeletonMonkey;
    /// The monkey's animations.
    std::string nhay = "Nhay", skill_1 = "Skill_1", skill_2 = "Skill_2", skill_3 = "Skill_3",
                win = "Win", idle = "Idle";
    /// Moved only by TranformImageFight, which no scene starts.
    platform::Ref<platform::Image> imgFight;
    /// The fire of the fan scene.
    platform::Ref<platform::Animator> animFire;
    /// The background, whose colour turns to `endColor` during a scene.
    platform::Ref<platform::Image> changeColorImgBG;
    /// Not read.
    platform::Color beginColor;
    platform::Color endColor;

    void Awake() override;
    /// Shows the panel with the sound of a fight about to start.
    void Show() override;
    /// Hides the panel and settles the scene it played (see the class comment).
    void Hide() override;
    /// Whether a shown panel holds taps on nodes now.
    static bool HoldsTaps();

    /// The fan scene.
    void ShowPanel_PlayerBlow();
    /// The statue's scene: it charges the boss and comes back to its pedestal.
    void ShowPanel_BossFightStatueGohan(StatueProperties& statue, BossAction_NomalMode* boss);
    /// The monkey's scene: it leaps at the boss and slams the ground.
    void ShowPanel_BossFightMonkey(MonkeyAction_NormalMode& monkey, BossAction_NomalMode* boss);

    /// The statue's scene, step by step.
    void SheakScreen();
    void Action();
    void Fight();
    void StatueComeBack();
    void Idle();
    /// The monkey's scene, step by step.
    void JumpUp();
    void JumpDown();
    void AttackBoss();
    void smoke();
    void StopAttack();

    /// Shows or hides `object`, when there is one.
    static void ActiveObject(platform::GameObject* object, bool active);
    /// Slides `imgFight` down to a local y of 240.
    platform::Coroutine TranformImageFight();

private:
    /// The scene's start common to the ally scenes: the boss shown, the hero hidden.
    void ShowAllyScene(AllyEncounter& ally);
    void TweenBackground();
    /// The ally's scene ended: its cut pops up over the boss and the ally goes.
    void SettleAlly();
    /// Puts the figures and effects back as the panel was built (the allies and the effects
    /// hidden), for the next scene.
    void ResetFigures();
    platform::Coroutine Blow();
    platform::Coroutine WindSound();
    platform::Coroutine StatueWalk();

    /// The ally whose scene plays.
    platform::Ref<AllyEncounter> ally_;
    float monkeyHomeX_ = 0;
    float chargerHomeX_ = 0;
    platform::Color backgroundHome_;
    bool homesRead_ = false;
};

/// The boss figure inside the fight panel: a spark of `listHit` plays where a charging ally
/// touches it.
class BossInFight : public platform::Component {
public:
    static platform::Ref<BossInFight> instance;
    std::vector<platform::Ref<platform::ParticleSystem>> listHit;

    void Awake() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

/// Puts a weapon into the hand of the hero figure inside the fight panel when it starts.
class SetSlotPlayer : public platform::Component {
public:
    platform::Ref<platform::SkeletonGraphic> Hero;
    std::string slotHand_L;
    std::string nameAttachSword;
    /// Either of the two blades, by chance, instead of `nameAttachSword`.
    bool isRandom = false;

    void Start() override;
};

/// Markers of the panel's figures, set in its data; they do nothing.
class MonkeyInFight : public platform::Component {
public:
    platform::Ref<platform::SkeletonGraphic> monkeyInFight;
    std::string monkeyWin;
};
class StatueFight : public platform::Component {};
class GangTayThanos : public platform::Component {};

}  // namespace Zenthar
