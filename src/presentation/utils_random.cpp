/*
 * Draws whole numbers, weighted indexes and made-up names from platform::Random, and turns a
 * device identifier into digits without drawing anything. RollEqualChance builds equal weights and
 * leaves the draw to RollChance.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "presentation/utils.h"

namespace Core::Util {
namespace {

// Starting above zero keeps a leading index of weight 0 from being picked when the weights add up
// to more than this.
constexpr float kLowestRoll = 0.001f;

// The last word of each list is never drawn.
constexpr std::string_view kNameFirstWords =
    "Sunny Brave Lucky Happy Swift Gentle Clever Bright Jolly Mighty Cozy Bouncy Witty Calm";
constexpr std::string_view kNameSecondWords =
    "Otter Panda Fox Robin Koala Tiger Falcon Badger Puffin Lynx Beaver Gecko Bison Heron";

/// A word drawn uniformly from a space-separated list, never its last one.
std::string DrawWord(std::string_view list) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start <= list.size();) {
        // After the last word find returns npos; capping it at the list's length makes that word
        // end there and then stops the loop.
        const size_t end = std::min(list.find(' ', start), list.size());
        words.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return std::string(words[platform::Random::Range(0, static_cast<int>(words.size()) - 1)]);
}

}  // namespace

int Utils::Random(int min, int max) {
    return platform::Random::Range(min, max + 1);
}

int Utils::RollChance(std::span<const float> chances) {
    float sum = 0;
    for (const float chance : chances) sum += chance;
    const float roll = platform::Random::Range(kLowestRoll, sum);
    // Summed in the same order as above, so the last running sum equals `sum` exactly.
    float runningSum = 0;
    // With weights 1 and 3 a roll of 2.5 passes index 0 (running sum 1) and stops at index 1
    // (running sum 4). The weights need not add up to 1.
    for (size_t i = 0; i < chances.size(); ++i) {
        runningSum += chances[i];
        if (runningSum >= roll) return static_cast<int>(i);
    }
    return -1;
}

int Utils::RollEqualChance(int totalChances) {
    // A negative count would turn into a huge vector size, so it must be turned away before the
    // weights are built.
    if (totalChances <= 0) return -1;
    const std::vector<float> chances(totalChances, 1.0f / totalChances);
    return RollChance(chances);
}

std::string Utils::RandomName() {
    return DrawWord(kNameFirstWords) + DrawWord(kNameSecondWords);
}

std::string Utils::GetRandomNameStick(std::string_view deviceUniqueIdentifier) {
    constexpr size_t kUsedCharacters = 10;
    // Taking the smaller length keeps the unsigned subtraction from wrapping: 32 characters skip
    // 22, 6 skip none.
    const size_t skipped =
        deviceUniqueIdentifier.size() - std::min(deviceUniqueIdentifier.size(), kUsedCharacters);
    std::string digits;
    for (const char c : deviceUniqueIdentifier.substr(skipped))
        digits += std::to_string(CharToInt(c));
    return digits;
}

}  // namespace Core::Util
