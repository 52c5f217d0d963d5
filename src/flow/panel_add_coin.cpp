/*
 * Plays a payment as a shower of flying coins and a rising balance, changing only what is shown,
 * never the balance itself. Show starts two independent routines: SpawnCoins, which lets out
 * copies that each run their own Fly, and CountUp, which drives the text. The payer must add the
 * coins and set the reward text before calling Show, because the starting balance is worked out
 * from both.
 */
#include "flow/panel_add_coin.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/light_rays.h"
#include "presentation/move_towards.h"
#include "presentation/utils.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr int kLastCoin = 10;
constexpr float kFramePulse = 1.15f;
constexpr float kFramePulseSeconds = 0.25f;

/// The number after a reward text's sign: 100 for "+100".
int RewardIn(const platform::Text* text) {
    if (!text || text->text().empty()) return 0;
    // Dropping the first character needs a text that is not empty, which the check above ensures.
    return Core::Util::Utils::GetInt(std::string_view(text->text()).substr(1));
}

}  // namespace

void PanelAddCoin::Update() {
    LightRays::Turn(light1.get(), light2.get());
}

void PanelAddCoin::Show() {
    PanelBase::Show();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClamCoin();
    Invoke("Hide", kShowSeconds, [this] { Hide(); });

    // A new shower replaces one still running, which would otherwise race it.
    StopCoroutine(spawning_);
    StopCoroutine(counting_);
    // The counter is reset before the routine starts, since SpawnCoins resumes from whatever value
    // it finds.
    i = 0;
    spawning_ = StartCoroutine(SpawnCoins());
    StartFrameTween();
    const int reward = RewardIn(txtCoinGift.get());
    // The reward is already in the balance, so the old balance is found by subtraction: 350 coins
    // with "+100" count up from 250. Widening to 64 bits first keeps the subtraction from
    // overflowing.
    const int64_t before = int64_t{VariableSystem::Coins()} - reward;
    if (txtCoin) txtCoin->SetText(std::to_string(before));
    counting_ = StartCoroutine(CountUp(before, reward));
}

platform::Coroutine PanelAddCoin::SpawnCoins() {
    // The count is raised before each copy, so i runs from 0 to 10 on entry and eleven coins leave
    // in about 1.1 seconds, within the time the panel stays.
    while (i <= kLastCoin) {
        ++i;
        if (platform::Image* coin = CopyCoin()) {
            imgCoinINI = coin;
            StartCoroutine(Fly(coin));
        }
        co_await platform::WaitForSeconds(kCoinInterval);
    }
    PauseFrameTween();
}

platform::Image* PanelAddCoin::CopyCoin() {
    if (!imgCoin || !parent || !imgCoinParent) return nullptr;
    auto* object = platform::GameObject::Create("imgCoin(Clone)", &parent->transform());
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(imgCoin->rectTransform()->sizeDelta());
    // Laid out once first, so that the layout keeps the start place rather than the anchors'.
    rect->UpdateLayout();
    // The copy is a child of the target but is placed by world position at the start point, so its
    // local position is the way it still has to fly.
    object->transform().SetPosition(imgCoinParent->transform().position());
    auto* coin = object->AddComponent<platform::Image>();
    coin->sprite = imgCoin->sprite;
    // Flying coins must not catch taps meant for what lies under them.
    coin->raycastTarget = false;
    return coin;
}

platform::Coroutine PanelAddCoin::Fly(platform::Ref<platform::Image> coin) {
    const platform::Vector3 origin{};
    // The exact comparison relies on MoveTowards landing on the origin. The coin is tested again
    // each frame because it can be destroyed in mid-flight.
    while (coin && coin->transform().localPosition() != origin) {
        platform::RectTransform* rect = coin->rectTransform();
        const platform::Vector2 size = rect->sizeDelta();
        // Each side loses one unit per frame and stops at 0, so the shrinking follows the frame
        // count while the flight follows elapsed time.
        rect->SetSizeDelta({std::max(0.0f, size.x - 1), std::max(0.0f, size.y - 1)});
        platform::Transform& at = coin->transform();
        at.SetLocalPosition(
            MoveTowards(at.localPosition(), origin, platform::Time::deltaTime() * speed));
        co_await platform::NextFrame();
    }
    if (coin) platform::Destroy(&coin->gameObject());
}

platform::Coroutine PanelAddCoin::CountUp(int64_t from, int reward) {
    // One coin every 1 / reward seconds, as many as fall due in a frame: about a second in all.
    // Counted in 64 bits, so that a balance held at its limit is not overshot into a wrap.
    double elapsed = 0;
    int64_t shown = from;
    // The balance is read again on each pass, so the text ends on the current value. A reward of 0
    // starts at the balance and skips the loop.
    while (shown < VariableSystem::Coins()) {
        co_await platform::NextFrame();
        elapsed += platform::Time::deltaTime();
        // For a reward of 100, half a second gives the start plus 50; the minimum keeps a long
        // frame from showing more than the balance.
        shown = std::min<int64_t>(VariableSystem::Coins(),
                                  from + static_cast<int64_t>(elapsed * reward));
        if (txtCoin) txtCoin->SetText(std::to_string(shown));
    }
}

void PanelAddCoin::StartFrameTween() {
    if (!FrameCoin) return;
    // The old pulse must end before the scale is reset, or two tweens would drive the same frame.
    PauseFrameTween();
    platform::Transform& frame = FrameCoin->transform();
    frame.SetLocalScale({1, 1, 1});
    frameTween_ = platform::Tween::Scale(frame, {kFramePulse, kFramePulse, 1}, kFramePulseSeconds)
                      .SetEase(platform::Ease::InOutQuad)
                      .SetLoops(-1, platform::LoopType::Yoyo);
}

void PanelAddCoin::PauseFrameTween() {
    // The tween is ended for good rather than paused; StartFrameTween builds a new one from scale
    // 1.
    if (frameTween_) frameTween_->Kill();
    frameTween_.reset();
}

}  // namespace Zenthar
