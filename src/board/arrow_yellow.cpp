#include "board/arrow_yellow.h"

#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace Zenthar {
namespace {

constexpr float kSpacing = 0.4f;
constexpr float kBlinkSeconds = 0.2f;

/// The local x of arrow `i` of `n`: the middle one (n / 2) at 0, or −0.2 when n is even, and
/// the others 0.4 apart, later arrows further left.
float ArrowX(int i, int n) {
    const int middle = n / 2;
    const float middleX = n % 2 == 1 ? 0 : -kSpacing / 2;
    return middleX - kSpacing * static_cast<float>(i - middle);
}

}  // namespace

void ArrowYellow::Init(int count) {
    for (int i = 0; i < count; ++i) {
        platform::GameObject* arrow = muiten(&transform());
        arrow->transform().SetLocalPosition({ArrowX(i, count), 0, 0});
        listMuiTen.emplace_back(arrow);
        if (auto* picture = arrow->GetComponent<platform::SpriteRenderer>())
            platform::Tween::Fade(*picture, 0.1f, kBlinkSeconds)
                .SetEase(platform::Ease::Linear)
                .SetDelay(kBlinkSeconds / static_cast<float>(count) * static_cast<float>(i))
                .SetLoops(-1, platform::LoopType::Yoyo);
    }
}

}  // namespace Zenthar
