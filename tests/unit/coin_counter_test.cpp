// The coin and diamond counters: the count-up after a payment and from zero, and the diamond
// balance shown every frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/save_coin.h"
#include "economy/save_diamod.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "progress/variable_system.h"
#include "support/engine_fixture.h"

namespace {

using Zenthar::SaveCoin;
using Zenthar::VariableSystem;

class CoinCounter : public testing::Test {
protected:
    // The world member is already built when this body runs, so the object is created in a live
    // engine. Count reads the numbers back from this text, so it has to be wired to the counter
    // before InitCoin.
    CoinCounter() {
        auto* object = platform::GameObject::Create("Coin");
        text = object->AddComponent<platform::Text>();
        counter = object->AddComponent<SaveCoin>();
        counter->txtCoin = text;
    }

    /// Every number the counter shows, frame by frame, from the call until it settles.
    std::vector<std::string> Count(int32_t plus) {
        counter->InitCoin(plus);
        // The first entry is the text as InitCoin leaves it, before a frame runs. A number held
        // for several frames is listed once, because an entry is added only when the text differs
        // from the last one.
        std::vector<std::string> shown{text->text()};
        for (int frame = 0; frame < 600; ++frame) {
            world.Frames(1);
            if (text->text() != shown.back()) shown.push_back(text->text());
        }
        return shown;
    }

    testing_support::EngineFixture world;
    platform::Text* text = nullptr;
    SaveCoin* counter = nullptr;
};

/// The numbers `from`, `from + step` … up to `last`, then `final`.
std::vector<std::string> Steps(int from, int step, int last, int final) {
    std::vector<std::string> texts;
    // Steps(40, 80, 200, 90) gives 40, 120, 200 and 90.
    for (int value = from; value <= last; value += step) texts.push_back(std::to_string(value));
    texts.push_back(std::to_string(final));
    return texts;
}

TEST_F(CoinCounter, CountsUpStepByStepThenShowsTheBalance) {
    // A count starts at the balance less the reward, or at 0 for a reward of 0, and steps until it
    // reaches the balance plus the reward. With 90 and 50 it starts at 40, passes 120, stops at
    // 200 because that is past 140, and then the text falls back to 90.
    const struct Case {
        const char* what;
        int32_t balance;
        int32_t plus;
        std::vector<std::string> shown;
    } cases[] = {
        {"40 to 90: a reward of 50 moves 5 + 25 + 50 a step", 90, 50, Steps(40, 80, 200, 90)},
        {"a reward under 50 moves 1 + 5 + 25 + 50 a step", 100, 30, Steps(70, 81, 151, 100)},
        {"a reward over 1000 moves 100 a step", 1300, 1200, Steps(100, 100, 2500, 1300)},
        {"from zero, 5 a step up to 100", 37, 0, Steps(0, 5, 40, 37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariableSystem::SetCoins(c.balance);
        EXPECT_EQ(Count(c.plus), c.shown);
    }
}

TEST_F(CoinCounter, FromZeroToTwiceFifteenThousandTheFirstStepAddsEveryRule) {
    VariableSystem::SetCoins(30000);
    const auto shown = Count(0);
    ASSERT_GE(shown.size(), 2u);
    // The count starts at 0, so the second text equals the first step, 1835.
    EXPECT_EQ(shown[1], std::to_string(500 + 250 + 50 + 25 + 10 + 2 * 500));
    EXPECT_EQ(shown.back(), "30000");
}

TEST_F(CoinCounter, ANewCountReplacesOneStillRunning) {
    VariableSystem::SetCoins(5000);
    counter->InitCoin(0);
    // Three frames leave the count towards 5000 unfinished. If it went on beside the next one, its
    // numbers would break the exact list expected below.
    world.Frames(3);
    VariableSystem::SetCoins(5050);
    EXPECT_EQ(Count(50), Steps(5000, 80, 5160, 5050));
}

TEST(DiamondCounter, ShowsTheDiamondBalanceEveryFrame) {
    testing_support::EngineFixture world;
    auto* object = platform::GameObject::Create("Diamond");
    auto* text = object->AddComponent<platform::Text>();
    object->AddComponent<Zenthar::SaveDiamod>()->txtDiamod = text;
    VariableSystem::SetGems(12);
    world.Frames(1);
    EXPECT_EQ(text->text(), "12");
    // A lower balance shows after one frame too, with no numbers in between and no call to the
    // counter.
    VariableSystem::SetGems(7);
    world.Frames(1);
    EXPECT_EQ(text->text(), "7");
}

}  // namespace
