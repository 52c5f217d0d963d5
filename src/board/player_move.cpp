/*
 * Moves the hero from node to node in answer to taps. Locate::OnSelect brings a tap to
 * OnLocateSelect, which acts on the verdict of AnswerTap; a walk or a teleport sets target and
 * isMove, and Update carries him there frame by frame. Trigger contacts may fill enemy, and while
 * it is set the arrival waits. CompleteArrival then locks the node, shows the new arrows and looks
 * for a dead end. During a walk locateCurrent already names the destination.
 */
#include "board/player_move.h"

#include "board/locate.h"
#include "board/map_control.h"
#include "board/play_screen.h"
#include "board/player_animation.h"
#include "board/tutorial_map1.h"
#include "encounters/encounter_duel.h"
#include "encounters/enemy_manager.h"
#include "encounters/mission_win.h"
#include "encounters/panel_fight.h"
#include "encounters/teleport.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "powers/panel_super_power.h"
#include "presentation/move_towards.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

// Compared with a squared distance, so the hero counts as arrived when he is within 0.00001 units
// of the target.
constexpr float kArrivedSquaredDistance = 1e-10f;

// Level ids count from one and this index from zero: level 1 gives 0.
int32_t CurrentIndex() {
    return VariableSystem::IDLevelSelect() - 1;
}

}  // namespace

platform::Ref<PlayerMove> PlayerMove::instance;

void PlayerMove::Awake() {
    platform::RegisterWhenEmpty(instance, this);
    // The state is static and may still hold the end of an earlier level; a leftover Lose would
    // make every walk be dropped.
    PlayerAnimation::statePlayer = StatePlayer::Idle;
}

void PlayerMove::Start() {
    Locate::OnSelect.Add(*this, [this](Locate* tapped) { OnLocateSelect(tapped); });
    if (MapControl* graph = map.get()) graph->Direct(locateCurrent.get());
    // The start node counts as visited, so the hero cannot walk back onto it.
    if (Locate* start = locateCurrent.get()) ShowVisited(*start);
}

bool PlayerMove::HeldByPanels() {
    const PanelSuperPower* superPower = PanelSuperPower::instance.get();
    return (superPower && superPower->isShow) ||
           PlayerAnimation::statePlayer == StatePlayer::SuperPower_Rada ||
           PanelFight::HoldsTaps() || EncounterDuel::HoldsTaps();
}

// Asks about no particular node, so locks and lanes play no part: a true here does not promise
// that a given tap will be accepted.
bool PlayerMove::IsReadyForTap() const {
    const Zenthar::Teleport* teleport = Zenthar::Teleport::instance.get();
    return !HeldByPanels() && MissionOpen(enemyManager.get()) &&
           !(teleport && !teleport->stateTele) &&
           PlayerAnimation::statePlayer == StatePlayer::Idle && !isMove;
}

TapAnswer PlayerMove::AnswerTap(Locate& tapped) const {
    // Rules 1 to 3 only drop the tap, so their order does not matter.
    if (HeldByPanels() || !MissionOpen(enemyManager.get())) return TapAnswer::Held;
    // While a teleport exists it alone decides: the jump follows no edge, so the node's lock and
    // lanes are not consulted.
    if (const Zenthar::Teleport* teleport = Zenthar::Teleport::instance.get())
        return teleport->stateTele ? TapAnswer::Teleport : TapAnswer::Dropped;
    MapControl* graph = map.get();
    const bool idle = PlayerAnimation::statePlayer == StatePlayer::Idle;
    if (tapped.IsLock || !idle || isMove ||
        (graph && !graph->CheckConnectOfLocate(locateCurrent.get(), &tapped)))
        // Idle and still: the node is locked or the lane blocked, which the player is told.
        return !isMove && idle ? TapAnswer::Refused : TapAnswer::Dropped;
    // CheckConnectOfLocate also passes nodes that share no edge, so the edge itself is tested
    // here. A tap on such a node is dropped without the banner.
    if (!tapped.gameObject().activeInHierarchy() || !graph ||
        !graph->CheckConnectLocation(locateCurrent.get(), &tapped))
        return TapAnswer::Dropped;
    return TapAnswer::Walk;
}

bool PlayerMove::AcceptsTap(Locate& tapped) const {
    const TapAnswer answer = AnswerTap(tapped);
    return answer == TapAnswer::Walk || answer == TapAnswer::Teleport;
}

void PlayerMove::OnLocateSelect(Locate* _locate) {
    const TapAnswer answer = AnswerTap(*_locate);
    // A held tap leaves the tutorial hand in place; any other answer, even a dropped tap, removes
    // it.
    if (answer == TapAnswer::Held) return;
    if (TutorialMap1* hand = TutorialMap1::instance.get()) platform::Destroy(&hand->gameObject());
    switch (answer) {
        case TapAnswer::Teleport:
            Teleport(*_locate);
            return;
        case TapAnswer::Refused:
            if (PlayScreen* screen = PlayScreen::current.get()) screen->CanNotMoveToLocate();
            platform::Log::Info("Can't Move Here");
            return;
        case TapAnswer::Walk:
            WalkTo(*_locate);
            return;
        case TapAnswer::Held:
        case TapAnswer::Dropped:
            return;
    }
}

void PlayerMove::WalkTo(Locate& tapped) {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickLocation();
    // Set before the walk begins, because CompleteArrival takes this as the node arrived at.
    locateCurrent = &tapped;
    if (MapControl* graph = map.get()) graph->RemoveListDirect();
    const platform::Vector3 to = tapped.transform().position();
    StartMoveTarget(to, speed);
    // Walking from x = 3 to x = 1 flips the figure, and walking the other way unflips it.
    if (playerAnim) playerAnim->SetFlipX(transform().position().x > to.x);
}

void PlayerMove::Teleport(Locate& tapped) {
    if (MapControl* graph = map.get()) graph->RemoveListDirect();
    const platform::Vector3 to = tapped.transform().position();
    transform().SetPosition(to);
    // Relies on AnswerTap having found the instance. Clearing the flag spends the jump, so the
    // next tap cannot teleport again on it.
    Zenthar::Teleport::instance->stateTele = false;
    if (Locate* left = locateCurrent.get()) ShowVisited(*left);
    locateCurrent = &tapped;
    // The hero already stands on the target; the move is started all the same so that Update runs
    // CompleteArrival for the new node.
    StartMoveTarget(to, speed);
    isMove = true;
}

// The speed given here is kept, so it also serves later walks.
void PlayerMove::StartMoveTarget(platform::Vector3 _taget, float _speed) {
    speed = _speed;
    target = _taget;
    isMove = true;
    if (playerAnim) playerAnim->OnRun();
}

// Also true for a hero standing still on his last target, which is why Update tests isMove as
// well.
bool PlayerMove::FinishMove() const {
    const platform::Vector3 gap = transform().position() - target;
    const float squared = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
    return squared < kArrivedSquaredDistance && !enemy;
}

bool PlayerMove::FinishAttack() const {
    return !enemy;
}

void PlayerMove::Update() {
    // Speed is in units per second: at speed 5, a frame of 0.02 seconds covers up to 0.1 units.
    if (isMove)
        transform().SetPosition(
            MoveTowards(transform().position(), target, speed * platform::Time::deltaTime()));
    if (FinishMove() && isMove && locateCurrent) CompleteArrival();
}

void PlayerMove::CompleteArrival() {
    Locate& node = *locateCurrent;
    // Nothing on the node took the hero over: he stands, rather than running on the spot and
    // dropping every later tap, which would leave the level without an end.
    if (PlayerAnimation::statePlayer == StatePlayer::Run && playerAnim) playerAnim->HeroIdle();
    ShowVisited(node);
    MapControl* graph = map.get();
    if (graph) graph->Direct(&node);
    // The game state is checked so that a level already decided gets no dead-end banner when its
    // last node leads nowhere.
    if (graph && !graph->CheckTheWay(&node) &&
        Levels::GetGameState(CurrentIndex()) == GameState::Playing)
        if (PlayScreen* screen = PlayScreen::current.get()) screen->ShowImgNoMoveLeft();
    isMove = false;
}

// The lock is set even on a node without a marker, since the path rules depend on IsLock alone.
void PlayerMove::ShowVisited(Locate& node) {
    if (node.markLocation) node.markLocation->SetActive(true);
    node.IsLock = true;
}

void PlayerMove::OnTriggerEnter2D(platform::Collider2D& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Statue") {
        enemy = nullptr;
    } else if (tag == "Locate") {
        if (auto* node = other.gameObject().GetComponent<Locate>()) locateCurrent = node;
    } else if (tag != "Lever" && tag != "Teleport") {
        // Whatever carries none of the tags above, even an untagged collider, holds up the arrival
        // until enemy is empty again.
        enemy = &other;
    }
}

}  // namespace Zenthar
