#include "economy/save_coin.h"

#include <string>

#include "platform/core/instance.h"
#include "platform/ui/text.h"
#include "progress/variable_system.h"

namespace Zenthar {
namespace {

/// How far one step of the count after a payment of `plus` moves: the amounts of every rule that
/// holds add up, so a payment under 50 moves 81 a step.
int64_t PaymentStep(int32_t plus) {
    int64_t step = 0;
    if (plus < 50) step += 1;
    if (plus <= 100) step += 5;
    if (plus <= 500) step += 25;
    step += plus <= 1000 ? 50 : 100;
    return step;
}

/// One step of the count from 0 to `balance`; each rule sees the number as the ones before
/// changed it.
int64_t CountUpStep(int64_t shown, int64_t balance) {
    if (balance > 10000 && shown <= 9999) shown += 500;
    if (balance > 5000 && shown <= 4999) shown += 250;
    if (balance > 1000) shown += 50;
    if (balance > 500) shown += 25;
    if (balance > 100) shown += 10;
    if (balance <= 100) shown += 5;
    if (balance > 15000) shown += balance / 15000 * 500;
    return shown;
}

}  // namespace

platform::Ref<SaveCoin> SaveCoin::instance;

void SaveCoin::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void SaveCoin::InitCoin(int32_t Plus) {
    // A new count replaces one still running, which would otherwise race it to another end.
    StopCoroutine(counting_);
    if (Plus != 0) {
        SetShown(static_cast<int64_t>(VariableSystem::Coins()) - Plus);
        counting_ = StartCoroutine(PlusCoin(Plus));
    } else {
        SetShown(0);
        counting_ = StartCoroutine(increaseCoin());
    }
}

platform::Coroutine SaveCoin::PlusCoin(int32_t plus) {
    while (true) {
        co_await platform::WaitForSeconds(0.01);
        const int64_t balance = VariableSystem::Coins();
        if (shown_ >= balance + plus) break;
        SetShown(shown_ + PaymentStep(plus));
    }
    SetShown(VariableSystem::Coins());
}

platform::Coroutine SaveCoin::increaseCoin() {
    while (true) {
        co_await platform::WaitForSeconds(0.001);
        const int64_t balance = VariableSystem::Coins();
        if (shown_ >= balance) break;
        SetShown(CountUpStep(shown_, balance));
    }
    SetShown(VariableSystem::Coins());
}

void SaveCoin::SetShown(int64_t value) {
    shown_ = value;
    if (platform::Text* text = txtCoin.get()) text->SetText(std::to_string(value));
}

}  // namespace Zenthar
