// The utility toolbox: number texts, lenient parsing, random picks, angles, and the small
// helpers that show, move, copy and time objects.

#include "presentation/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/io/resources.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/random_anim.h"
#include "progress/custom_player_prefs.h"
#include "support/engine_fixture.h"

namespace {

using Core::Util::AXIS;
using Core::Util::Utils;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using Zenthar::RandomAnim;

// A braced list cannot tell the compiler its element types, so tests that pass one name `In` and
// `Out` in the call; a named `Rows` variable needs neither.
template <class In, class Out>
using Rows = std::vector<std::pair<In, Out>>;

/// Every row's input through `convert` gives the row's expected output.
template <class In, class Out, class Convert>
void ExpectRows(const Rows<In, Out>& rows, Convert convert) {
    for (const auto& [input, expected] : rows) {
        // The trace adds the input to a failure message, since every row shares the same EXPECT
        // line.
        SCOPED_TRACE(testing::PrintToString(input));
        EXPECT_EQ(convert(input), expected);
    }
}

/// The same for angles and other float results, to a thousandth.
template <class In, class Convert>
void ExpectNearRows(const Rows<In, float>& rows, Convert convert) {
    for (const auto& [input, expected] : rows) {
        SCOPED_TRACE(testing::PrintToString(input));
        EXPECT_NEAR(convert(input), expected, 1e-3);
    }
}

// Numbers and text.

TEST(UtilsNumbers, FormatStringWithDotGroupsByThreeAndKeepsTheSign) {
    // Text is trimmed and read as a signed 32-bit whole number before it is grouped. 2147483648 is
    // one above the largest such number, so it gives an empty text, as do letters, decimals and
    // empty input.
    ExpectRows<std::string, std::string>(
        {{"1234567", "1.234.567"},
         {" -1234\t", "-1.234"},
         {"999", "999"},
         {"1000", "1.000"},
         {"0", "0"},
         {"2147483648", ""},
         {"12a", ""},
         {"1.5", ""},
         {"", ""}},
        [](const std::string& t) { return Utils::formatStringWithDot(t); });
    // INT_MIN is the edge case: its magnitude does not fit in 32 bits, so simply negating it in
    // that type would overflow.
    ExpectRows<int32_t, std::string>({{0, "0"},
                                      {999, "999"},
                                      {1000, "1.000"},
                                      {-1234567, "-1.234.567"},
                                      {INT_MIN, "-2.147.483.648"}},
                                     [](int32_t n) { return Utils::formatStringWithDot(n); });
    // Halves round away from zero: 1234.5 becomes 1.235 and -1234.5 becomes -1.235. A value that
    // rounds to zero loses its sign, and 1e12 shows that this overload is not held to 32 bits.
    ExpectRows<double, std::string>({{1234.5, "1.235"},
                                     {-1234.5, "-1.235"},
                                     {999.4, "999"},
                                     {-0.4, "0"},
                                     {1e12, "1.000.000.000.000"}},
                                    [](double n) { return Utils::formatStringWithDot(n); });
}

TEST(UtilsNumbers, ConvertLongtoStringPutsCommasBetweenGroups) {
    ExpectRows<int64_t, std::string>({{0, "0"},
                                      {999, "999"},
                                      {1000, "1,000"},
                                      {123456, "123,456"},
                                      {INT64_MAX, "9,223,372,036,854,775,807"}},
                                     Utils::ConvertLongtoString);
}

TEST(UtilsNumbers, ConvertToMoneyStringGroupsAnyCharactersFromTheRight) {
    // The text is not parsed, only cut into threes from the right, so seven letters split as 1 + 3
    // + 3. A length that is a multiple of three must not get a leading dot.
    ExpectRows<std::string, std::string>({{"", ""},
                                          {"12", "12"},
                                          {"123", "123"},
                                          {"1234", "1.234"},
                                          {"123456", "123.456"},
                                          {"abcdefg", "a.bcd.efg"}},
                                         Utils::ConvertToMoneyString);
}

TEST(UtilsNumbers, ConvertMoneyShowsThousandsAndMillionsStrictlyInsideTheirRanges) {
    // The quotient is written in its shortest exact decimal form.
    ExpectRows<int64_t, std::string>({{0, "0"},
                                      {-50000, "-50000"},
                                      {10000, "10000"},
                                      {10001, "10.001 K"},
                                      {12500, "12.5 K"},
                                      {20000, "20 K"},
                                      {999999, "999.999 K"},
                                      {1000000, "1000000"},
                                      {1000001, "1.000001 M"},
                                      {2500000, "2.5 M"}},
                                     Utils::ConvertMoney);
}

TEST(UtilsNumbers, GetCompactNumberRoundsDownSmallValuesAndShowsOneDecimalAbove) {
    // Below 1000 the value is floored, so -1.5 gives -2 and not -1. Above that, one decimal is
    // rounded, with 1.25 going up to 1.3. The unit is chosen before rounding, which is why 999999
    // reads 1000.0K and not 1.0M. B is the largest unit, so 1.5e12 stays 1500.0B.
    ExpectRows<double, std::string>({{0, "0"},
                                     {999.9, "999"},
                                     {-1.5, "-2"},
                                     {1000, "1.0K"},
                                     {1250, "1.3K"},
                                     {1500, "1.5K"},
                                     {999999, "1000.0K"},
                                     {1000000, "1.0M"},
                                     {2345678, "2.3M"},
                                     {999999999, "1000.0M"},
                                     {1e9, "1.0B"},
                                     {1.5e12, "1500.0B"}},
                                    [](double v) { return Utils::GetCompactNumber(v); });
    // The float overload must follow the same rules: 999.5 is still floored to 999.
    ExpectRows<float, std::string>({{999.5f, "999"}, {1500.f, "1.5K"}, {2e9f, "2.0B"}},
                                   [](float v) { return Utils::GetCompactNumber(v); });
}

TEST(UtilsNumbers, ToShortFormatDividesByThousandsAndNamesTheStep) {
    // Here small values are rounded, not floored, and trailing zeros are dropped. The step is
    // again fixed before rounding, so 999.6 gives a bare 1000. After T come letter pairs from 1e15
    // on: 2e87 is 24 steps further and gets "ay". One step more has no name, and the number stands
    // alone.
    ExpectRows<double, std::string>({{0, "0"},
                                     {999.4, "999"},
                                     {999.6, "1000"},
                                     {1000, "1K"},
                                     {1500, "1.5K"},
                                     {1234567, "1.23M"},
                                     {999999, "1000K"},
                                     {4.5e9, "4.5B"},
                                     {1e12, "1T"},
                                     {1e15, "1aa"},
                                     {2e87, "2ay"},
                                     {2e90, "2"}},
                                    Utils::ToShortFormat);
}

TEST(UtilsNumbers, CharToIntReadsDigitsAndCountsHexLettersFromOne) {
    // Letters count from one, so 'a' is 1 and not the 10 of ordinary hexadecimal. Characters
    // outside the accepted ones give 0, the same as the digit '0', so callers cannot tell the two
    // apart.
    ExpectRows<char, int>(
        {{'0', 0}, {'9', 9}, {'a', 1}, {'f', 6}, {'A', 1}, {'F', 6}, {'g', 0}, {'-', 0}},
        Utils::CharToInt);
}

TEST(UtilsNumbers, DigitHelpers) {
    // `demhieuso` leaves values up to 9 as they are, negative ones included, and reduces 27 to 7.
    // `demhangchuc` gives the number of whole tens, so 123 yields 12 and not 2, and values below
    // 10 yield 0.
    ExpectRows<int, int>({{-5, -5}, {0, 0}, {8, 8}, {9, 9}, {10, 0}, {27, 7}}, Utils::demhieuso);
    ExpectRows<int, int>({{-20, 0}, {9, 0}, {10, 1}, {57, 5}, {123, 12}}, Utils::demhangchuc);
    ExpectRows<int, bool>({{0, false}, {1, true}, {-3, true}}, Utils::ConvertIntToBool);
}

TEST(UtilsText, CapitalizeFirstLetterTouchesOnlyTheFirstCharacterOfAnyScript) {
    // The last row is UTF-8: é takes two bytes, C3 A9, and its capital is C3 89. Changing case
    // byte by byte in plain ASCII would leave it alone. The second é must stay small.
    ExpectRows<std::string, std::string>({{"", ""},
                                          {"hello world", "Hello world"},
                                          {"Hello", "Hello"},
                                          {"1abc", "1abc"},
                                          {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9"}},
                                         Utils::CapitalizeFirstLetter);
}

TEST(UtilsText, HasSpecialCharacterFlagsAnythingButLettersAndDigits) {
    // Spaces and underscores count as special too, while an empty text has nothing to flag.
    ExpectRows<std::string, bool>({{"", false},
                                   {"abc123", false},
                                   {"ABC", false},
                                   {"a b", true},
                                   {"a_b", true},
                                   {"hi!", true}},
                                  Utils::HasSpecialCharacter);
}

TEST(UtilsText, IsValidEmail) {
    // The ending after the last dot decides several rows: one letter or seven are refused, two to
    // four pass, and a numeric host is accepted as well. Doubled or leading dots fail, and a
    // trailing space is not trimmed away. The 300-letter name has only valid characters, so its
    // length is what rules it out.
    ExpectRows<std::string, bool>({{"player@example.com", true},
                                   {"first.last+tag@mail.co.uk", true},
                                   {"o'neil@games.info", true},
                                   {"a@127.0.0.1", true},
                                   {"a@b.c", false},
                                   {"a@b.company", false},
                                   {"a..b@x.com", false},
                                   {".a@x.com", false},
                                   {"no-at.example.com", false},
                                   {"a@x.com ", false},
                                   {std::string(300, 'a') + "@x.com", false}},
                                  Utils::IsValidEmail);
}

// Lenient parsing.

TEST(UtilsParsing, NumbersAreTrimmedAndMustBeWhole) {
    // Any failure gives 0, which looks the same as a parsed "0"; `IsInt` tells them apart. Spaces
    // around the number are dropped, but a plus sign, trailing letters or a value beyond 32 bits
    // make the whole text fail.
    ExpectRows<std::string, int32_t>({{"42", 42},
                                      {"  -7\t", -7},
                                      {"+5", 0},
                                      {"12abc", 0},
                                      {"", 0},
                                      {"3.5", 0},
                                      {"2147483648", 0}},
                                     Utils::GetInt);
    // The two long rows sit on either side of the 64-bit limit: the largest value is kept, and the
    // next one gives 0 instead of wrapping or being clamped.
    ExpectRows<std::string, int64_t>(
        {{"9223372036854775807", INT64_MAX}, {"9223372036854775808", 0}, {" 12 ", 12}},
        Utils::GetLong);
    // 1e39 is above the largest float, about 3.4e38, and gives 0, not infinity. The double row
    // with 1,5 shows that a comma is not taken as a decimal point.
    ExpectRows<std::string, float>({{" 2.5 ", 2.5f}, {"1e3", 1000}, {"abc", 0}, {"1e39", 0}},
                                   Utils::GetFloat);
    ExpectRows<std::string, double>({{"-0.125", -0.125}, {"1e308", 1e308}, {"1,5", 0}},
                                    Utils::GetDouble);
}

TEST(UtilsParsing, IsChecksTellWhetherTheParseSucceeds) {
    // The same text can pass one check and fail another: "10.0" is no integer, and 1e39 fits a
    // double but not a float.
    ExpectRows<std::string, bool>({{" 10 ", true}, {"10.0", false}, {"", false}}, Utils::IsInt);
    ExpectRows<std::string, bool>({{"10.5", true}, {"1e39", false}, {"x", false}}, Utils::IsFloat);
    ExpectRows<std::string, bool>({{"1e39", true}, {"1e400", false}, {".", false}},
                                  Utils::IsDouble);
    // `IsBool` answers with the value itself: "false" gives false just as an unknown word does.
    // Case and surrounding spaces do not matter.
    ExpectRows<std::string, bool>({{"true", true},
                                   {" TRUE ", true},
                                   {"True", true},
                                   {"false", false},
                                   {"yes", false},
                                   {"1", false},
                                   {"", false}},
                                  Utils::IsBool);
}

TEST(UtilsParsing, GetObsPrefReadsTheStoredIntegerOrZero) {
    testing_support::EngineFixture world;
    // The value is stored first and read back through the helper; a key that was not set reads as
    // 0.
    Zenthar::CustomPlayerPrefs::SetInt("obs", 7);
    EXPECT_EQ(Utils::GetObsPref("obs"), 7);
    EXPECT_EQ(Utils::GetObsPref("absent"), 0);
}

// Random picks, from a seeded source.

class UtilsRandom : public testing::Test {
protected:
    // Seeding before each test makes its draws repeatable and independent of the tests that ran
    // earlier.
    void SetUp() override { platform::Random::Seed(20240611); }

    /// How often each result of `draw` came up in `count` draws.
    template <class Draw>
    static std::map<int, int> Tally(int count, Draw draw) {
        std::map<int, int> seen;
        // Indexing the map creates a missing entry as 0, so the first appearance of a result
        // counts as 1.
        for (int i = 0; i < count; ++i) ++seen[draw()];
        return seen;
    }
    /// The results of `count` draws, each once.
    template <class Draw>
    static std::set<int> Results(int count, Draw draw) {
        std::set<int> seen;
        for (const auto& [result, times] : Tally(count, draw)) seen.insert(result);
        return seen;
    }
};

TEST_F(UtilsRandom, RandomIncludesBothEnds) {
    // Equality with the whole set checks two things: both ends are reached, and nothing outside
    // them is drawn. With 300 draws over three values, missing one by chance is practically
    // impossible.
    EXPECT_EQ(Results(300, [] { return Utils::Random(3, 5); }), (std::set<int>{3, 4, 5}));
}

TEST_F(UtilsRandom, RollChancePicksByWeightAndNeverAZeroWeightFirst) {
    // With a single positive weight the outcome is certain, even when a zero weight stands before
    // it. With no weights, or only zeros, there is nothing to pick and the answer is -1. The rows
    // are repeated because one lucky draw could hide a mistake.
    const Rows<std::vector<float>, int> certain = {
        {{0, 1, 0}, 1}, {{0, 2}, 1}, {{0.5f, 0}, 0}, {{}, -1}, {{0, 0}, -1}};
    for (int round = 0; round < 50; ++round) ExpectRows(certain, Utils::RollChance);

    const std::vector<float> weights = {1, 3};
    // Weights 1 and 3 sum to 4, so the shares should be 0.25 and 0.75. Over 8000 draws the
    // standard deviation is about 0.005, so a tolerance of 0.02 leaves roughly four times that.
    const auto seen = Tally(8000, [&] { return Utils::RollChance(weights); });
    EXPECT_NEAR(seen.at(0) / 8000.0, 0.25, 0.02);
    EXPECT_NEAR(seen.at(1) / 8000.0, 0.75, 0.02);
}

TEST_F(UtilsRandom, RollEqualChanceReachesEveryIndex) {
    EXPECT_EQ(Results(400, [] { return Utils::RollEqualChance(4); }), (std::set<int>{0, 1, 2, 3}));
    // No choices gives -1, as `RollChance` does for an empty list; callers must check before using
    // it as an index.
    EXPECT_EQ(Utils::RollEqualChance(0), -1);
}

TEST_F(UtilsRandom, RandomizeShufflesTheSameWayForTheSameSeed) {
    std::vector<int> first(10);
    std::iota(first.begin(), first.end(), 0);
    const std::vector<int> sorted = first;
    std::vector<int> second = first;

    Utils::Randomize(first);
    // Going back to the seed from `SetUp` replays the random sequence, so the second shuffle sees
    // the same draws as the first.
    platform::Random::Seed(20240611);
    Utils::Randomize(second);

    EXPECT_EQ(first, second);
    EXPECT_NE(first, sorted);
    // Sorting the result must give back the original ten numbers, which shows that the shuffle
    // neither lost nor repeated one.
    std::ranges::sort(first);
    EXPECT_EQ(first, sorted);
}

TEST_F(UtilsRandom, RandomNameJoinsTwoCapitalisedWords) {
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(Utils::RandomName());
    EXPECT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        // Only letters are allowed, so the words are joined without a space, and the two capitals
        // mark where each begins.
        EXPECT_TRUE(std::ranges::all_of(name, ::isalpha)) << name;
        EXPECT_EQ(std::ranges::count_if(name, ::isupper), 2) << name;
    }
}

TEST(UtilsDevice, GetRandomNameStickTurnsTheLastTenCharactersIntoDigits) {
    // Each of the last ten characters turns into a digit by the rule of `CharToInt`: "6789abcdef"
    // becomes 6789 followed by 123456. Letters past f give 0, and a text shorter than ten
    // characters keeps its length, so "a9" becomes "19".
    ExpectRows<std::string, std::string>({{"0123456789abcdef", "6789123456"},
                                          {"XYZ-0000000000", "0000000000"},
                                          {"zzzzzzzzzzzz", "0000000000"},
                                          {"a9", "19"},
                                          {"", ""}},
                                         Utils::GetRandomNameStick);
}

TEST_F(UtilsRandom, RandomAnimPicksEveryElementAndIndex) {
    const std::vector<std::string> animations = {"idle", "run", "jump"};
    std::set<std::string> picked;
    for (int i = 0; i < 100; ++i) picked.insert(RandomAnim::randomAnim(animations));
    EXPECT_EQ(picked, std::set<std::string>(animations.begin(), animations.end()));
    // An empty list has no element to return, so picking from it throws, whereas `randomIndex(0)`
    // just below gives 0. That 0 is not a valid index into an empty list.
    EXPECT_THROW(RandomAnim::randomAnim(std::vector<int>{}), std::out_of_range);

    EXPECT_EQ(Results(200, [] { return RandomAnim::randomIndex(5); }),
              (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(RandomAnim::randomIndex(0), 0);
}

TEST_F(UtilsRandom, RandomPositonStaysBelowAndLeftWithinTheDeviationAndDropsDepth) {
    std::set<float> offsets;
    for (int i = 0; i < 200; ++i) {
        const Vector3 moved = RandomAnim::RandomPositon({2, 3, 7}, 0.5f);
        // From x = 2 with a deviation of 0.5, the result lies between 1.5 and 1.95: the shift is
        // at least 0.05, so the point does not stay where it was.
        EXPECT_GE(moved.x, 1.5f);
        EXPECT_LE(moved.x, 1.95f);
        EXPECT_GE(moved.y, 2.5f);
        EXPECT_LE(moved.y, 2.95f);
        EXPECT_EQ(moved.z, 0);
        // If both axes shared one shift, x - y would stay at about -1 in every round; many
        // different values show two separate draws.
        offsets.insert(moved.x - moved.y);
    }
    EXPECT_GT(offsets.size(), 100u) << "x and y move independently";
}

// Geometry.

TEST(UtilsGeometry, Get360AngleAddsOrRemovesWholeTurns) {
    // Angles already from 0 to 360 are left alone, so both ends can come back: 720 stops at 360
    // and -360 stops at 0. Otherwise whole turns are applied until the angle is in range, as in
    // -450 + 720 = 270.
    ExpectNearRows<float>(
        {{-90, 270}, {0, 0}, {180, 180}, {360, 360}, {450, 90}, {720, 360}, {-360, 0}, {-450, 270}},
        Utils::Get360Angle);
}

TEST(UtilsGeometry, LinesAndDirectionsInThePlane) {
    // The line through (0, 1) and (2, 5) rises 2 per unit: y = 1 + 2x. At x = -1 it gives -1, so
    // it extends beyond its two points.
    EXPECT_NEAR(Utils::GetYInVectorIntoTwoPoint({0, 1}, {2, 5}, 1), 3, 1e-5);
    EXPECT_NEAR(Utils::GetYInVectorIntoTwoPoint({0, 1}, {2, 5}, -1), -1, 1e-5);
    // The angle is measured counterclockwise from the x axis, as seen from the origin passed as
    // `{}`. Straight down is -90, not 270.
    ExpectNearRows<Vector3>({{{1, 1}, 45}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}},
                            [](Vector3 target) { return Utils::Get2DRotationToward(target, {}); });
    // Width and height scale by factors of their own: 800 to 540 is 0.675, and 120 to 240 is 2.
    EXPECT_NEAR(Utils::ResizeWidth(800), 540, 1e-4);  // the 540×960 game area
    EXPECT_NEAR(Utils::ResizeHeight(120), 240, 1e-4);
}

class UtilsFacing : public testing::Test {
protected:
    platform::Transform* At(Vector3 position) {
        platform::Transform& placed = GameObject::Create("point")->transform();
        placed.SetPosition(position);
        return &placed;
    }

    // This must stay above `from`, whose initialiser already creates an object.
    testing_support::EngineFixture world;
    platform::Transform* from = At({1, 1, 0});
};

TEST_F(UtilsFacing, ZAngleTurnsClockwiseTowardTheTarget) {
    // Seen from (1, 1), up is 0 and the angle falls through right and down to -270 at the left. It
    // does not flip to +90 there, so callers get values from -270 to 0 in these rows.
    ExpectNearRows<Vector3>(
        {{{1, 3}, 0}, {{2, 1}, -90}, {{1, 0}, -180}, {{0, 1}, -270}},
        [&](Vector3 to) { return Utils::GetZangleFromTwoPosition(from, At(to)); });
    // A missing end on either side gives 0, which is also the angle of a target straight ahead.
    EXPECT_EQ(Utils::GetZangleFromTwoPosition(from, nullptr), 0);
    EXPECT_EQ(Utils::GetYangleFromTwoPosition(nullptr, from), 0);
}

TEST_F(UtilsFacing, AxisChoosesTheDepthOrTheHeight) {
    platform::Transform* to = At({2, 5, -1});
    // The target is 1 to the right and 1 back in depth, which is 135 degrees clockwise from
    // straight ahead. Its height of 5 plays no part in this angle.
    EXPECT_NEAR(Utils::GetYangleFromTwoPosition(from, to), -135, 1e-3);
    EXPECT_EQ(Utils::GetAngleFromTwoPosition(from, to, AXIS::X_AND_Y),
              Utils::GetZangleFromTwoPosition(from, to));
    EXPECT_EQ(Utils::GetAngleFromTwoPosition(from, to, AXIS::X_AND_Z),
              Utils::GetYangleFromTwoPosition(from, to));
    // A value that is neither of the two axes falls through to 0.
    EXPECT_EQ(Utils::GetAngleFromTwoPosition(from, to, static_cast<AXIS>(2)), 0);
}

// Objects and timing.

/// A fading group that only records its opacity.
struct Group {
    float value = 0;
    float alpha() const { return value; }
    void SetAlpha(float to) { value = to; }
};

class UtilsObjects : public testing::Test {
protected:
    static GameObject* WithLabel(std::string name, platform::Transform* parent) {
        GameObject* made = GameObject::Create(std::move(name), parent);
        made->AddComponent<platform::Text>();
        return made;
    }
    static std::string LabelOf(const GameObject* object) {
        // The label is used without a check, so pass only objects made with a Text.
        return object->GetComponent<platform::Text>()->text();
    }

    testing_support::EngineFixture world;
    // A bare component is enough to own the coroutines and timers started below.
    platform::Component* owner = GameObject::Create("owner")->AddComponent<platform::Component>();
    GameObject* target = GameObject::Create("target");
};

TEST_F(UtilsObjects, SetTextWritesOnlyTheFirstChildsLabel) {
    GameObject* first = WithLabel("first", &target->transform());
    GameObject* second = WithLabel("second", &target->transform());
    Utils::SetText(target, "42");
    EXPECT_EQ(LabelOf(first), "42");
    EXPECT_EQ(LabelOf(second), "");

    GameObject* bare = GameObject::Create("bare");
    // The first child has no label here. The text is dropped and not passed on to the second
    // child, which has one.
    GameObject::Create("plain", &bare->transform());
    GameObject* labelled = WithLabel("labelled", &bare->transform());
    Utils::SetText(bare, "lost");
    // An object's own label does not count, only that of its first child, so this call changes
    // nothing.
    Utils::SetText(labelled, "no children");
    Utils::SetText(nullptr, "nobody");
    EXPECT_EQ(LabelOf(labelled), "");
}

TEST_F(UtilsObjects, ParentingKeepsTheWorldPositionAndSkipsMissingObjects) {
    target->transform().SetPosition({4, 5});
    GameObject* holder = GameObject::Create("holder");
    holder->transform().SetPosition({1, 1});

    Utils::SetParent(target, holder);
    EXPECT_EQ(target->transform().parent(), &holder->transform());
    // With the holder at (1, 1), the local position has to become (3, 4) for the object to stay at
    // (4, 5) in the world.
    EXPECT_EQ(target->transform().position(), (Vector3{4, 5}));

    // A null parent does not detach the object; the call is ignored and the holder remains its
    // parent.
    Utils::SetParent(target, nullptr);
    Utils::SetParent(nullptr, holder);
    EXPECT_EQ(target->transform().parent(), &holder->transform());

    Utils::SetActiveObject(target, false);
    Utils::SetActiveObject(nullptr, true);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(UtilsObjects, CreateObjectFromPrefabPlacesAnUnrotatedCopy) {
    const platform::Prefab coin = [](platform::Transform* parent) {
        GameObject* made = GameObject::Create("coin", parent);
        // The prefab turns its object by 45 degrees, so an angle of 0 on the copy shows that the
        // helper resets the rotation.
        made->transform().SetLocalEulerAngles({0, 0, 45});
        return made;
    };
    GameObject* copy = Utils::CreateObjectFromPrefab(coin, 3, 4);
    EXPECT_EQ(copy->name(), "coin");
    EXPECT_EQ(copy->transform().position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(copy->transform().eulerZ(), 0);
    // With 0 as its first argument there is no object to return, so callers must be ready for
    // null.
    EXPECT_EQ(Utils::InstanceObject(0, coin, {}), nullptr);
}

TEST_F(UtilsObjects, InsObjectShowsACopyLateForAWhile) {
    // The reference becomes empty once its object is destroyed, which lets the test watch the copy
    // both appear and vanish.
    Ref<GameObject> copy;
    const platform::Prefab spark = [&copy](platform::Transform* parent) {
        copy = GameObject::Create("spark", parent);
        return copy.get();
    };
    // Half a second is 30 frames, so the copy is missing at frame 20 and present at frame 40. Its
    // one second of life adds 60 frames and is over by frame 100. The checks keep clear of the
    // exact frames.
    owner->StartCoroutine(Utils::InsObject(0.5f, spark, {1, 2, 3}, 1));
    world.Frames(20);
    EXPECT_FALSE(copy) << "not yet made";
    world.Frames(20);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 3}));
    world.Frames(60);
    EXPECT_FALSE(copy) << "removed a second after it appeared";
}

TEST_F(UtilsObjects, DelayActiveObjHidesTheObjectOnceTheTimeIsUp) {
    Utils::DelayActiveObj(owner, target, false, 0.5f);
    world.Frames(20);
    EXPECT_TRUE(target->activeSelf());
    world.Frames(20);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(UtilsObjects, DelayActiveObjIsDroppedWithItsTimerAndSurvivesAGoneObject) {
    Utils::DelayActiveObj(owner, target, false, 0.5f);
    // The timer belongs to its owner, so destroying the owner cancels it and the target stays
    // visible.
    platform::Destroy(owner);
    GameObject* doomed = GameObject::Create("doomed");
    platform::Component* keeper = GameObject::Create("keeper")->AddComponent<platform::Component>();
    Utils::DelayActiveObj(keeper, doomed, false, 0.5f);
    // Here the timer lives on but its object is gone before it fires. The 40 frames below run past
    // that moment, which must pass without touching the destroyed object.
    platform::Destroy(doomed);
    world.Frames(40);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(UtilsObjects, IEDoFadeCanvasRaisesOpacityStepByStepUpToTheValue) {
    Group group;
    // The fade starts running inside `StartCoroutine`, so one step of 0.02 is visible before any
    // frame has passed. Two frames later it has taken three steps: 0.06.
    owner->StartCoroutine(Utils::IEDoFadeCanvas(&group, 0.1f));
    EXPECT_FLOAT_EQ(group.alpha(), 0.02f) << "the first step is taken at once";
    world.Frames(2);
    EXPECT_FLOAT_EQ(group.alpha(), 0.06f) << "one step per frame of 1/60 s";
    world.Frames(10);
    EXPECT_GE(group.alpha(), 0.1f);
    // Five float steps of 0.02 may add up to slightly less than 0.1, and then one more is taken.
    // The upper bound allows for that extra step.
    EXPECT_LT(group.alpha(), 0.12f + 1e-6f);

    Group opaque{1};
    owner->StartCoroutine(Utils::IEDoFadeCanvas(&opaque, 0.5f));
    // The fade only raises opacity: a group already above the requested 0.5 is left at 1.
    EXPECT_EQ(opaque.alpha(), 1);
}

}  // namespace

namespace {

TEST(UtilsResources, PicturesAndObjectsComeFromThePackagedResources) {
    testing_support::EngineFixture fixture;
    const auto sprites = Core::Util::Utils::LoadListSprite("art/sprites");
    // Every picture of the folder, in name order.
    const auto files = platform::Resources::List("art/sprites", ".svg");
    // Fatal if the counts differ, because the loop indexes both lists together.
    ASSERT_EQ(sprites.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(sprites[i]->path, files[i]);
    const auto star = std::find(files.begin(), files.end(), "art/sprites/star");
    // The position of `star` is used as an index into `sprites` below, so it has to be found
    // first.
    ASSERT_NE(star, files.end());
    // Loading one picture by path must give the very sprite that the folder list holds, not a
    // second copy.
    EXPECT_EQ(Core::Util::Utils::LoadSprite("art/sprites/star"), sprites[star - files.begin()]);
    EXPECT_EQ(Core::Util::Utils::LoadSprite("art/sprites/node")->width, 200);

    platform::GameObject* made =
        Core::Util::Utils::CreateObjectFromResource("art/sprites/star", {1, 2, 0});
    // The new object is named after the last part of the path, without its folders.
    EXPECT_EQ(made->name(), "star");
    EXPECT_EQ(made->transform().position(), (platform::Vector3{1, 2, 0}));
    EXPECT_EQ(made->GetComponent<platform::SpriteRenderer>()->sprite,
              sprites[star - files.begin()]);
}

}  // namespace
