#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/random.h"
#include "platform/base/vector.h"
#include "platform/core/coroutine.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace platform {
struct Sprite;
class Component;
class GameObject;
class Transform;
}  // namespace platform

namespace Core::Util {

/// The plane an angle between two objects is measured in.
enum class AXIS : int { X_AND_Y = 0, X_AND_Z = 1 };

/// A static toolbox shared by every screen: number formatting, lenient parsing, random picks,
/// angles in degrees, delayed or faded display and object creation. Random draws come from
/// platform::Random, so a seeded run repeats them.
class Utils {
public:
    // Numbers and text (utils_numbers.cpp).

    /// The text's 32-bit number with "." between groups of three digits; "" when it is none.
    static std::string formatStringWithDot(std::string_view text);
    /// The number with "." between groups of three digits: 1234567 → "1.234.567".
    static std::string formatStringWithDot(int32_t number);
    /// The same, rounded to a whole number first (halves away from zero).
    static std::string formatStringWithDot(double number);
    /// The number with "," between groups of three digits: 1234567 → "1,234,567".
    static std::string ConvertLongtoString(int64_t number);
    /// Any text with "." between groups of three characters counted from the right.
    static std::string ConvertToMoneyString(std::string_view text);
    /// Gold in thousands above 10000 ("10.001 K"), in millions above 1000000 ("1.5 M"),
    /// plain otherwise. The quotient is written in the shortest decimal form that reads back
    /// exactly, with "." as the decimal point.
    static std::string ConvertMoney(int64_t gold);
    /// Below 1000 the value rounded down; then thousands, millions or billions with one
    /// decimal and "K", "M" or "B": 1500 → "1.5K", 999999 → "1000.0K".
    static std::string GetCompactNumber(float value);
    static std::string GetCompactNumber(double value);
    /// Below 1000 the whole value; otherwise divided by 1000 until below 1000, with at most
    /// two decimals and the suffix for that many divisions: 1234567 → "1.23M".
    static std::string ToShortFormat(double value);
    /// The first character upper-cased (ASCII letters only), the rest unchanged.
    static std::string CapitalizeFirstLetter(std::string_view s);
    /// True when any character is not an ASCII letter or digit.
    static bool HasSpecialCharacter(std::string_view s);
    /// True when the text has the shape of an e-mail address.
    static bool IsValidEmail(std::string_view email);
    /// The value of a digit; "a"–"f" and "A"–"F" give 1–6; anything else 0.
    static int CharToInt(char c);
    /// h itself up to 8, otherwise its last digit.
    static int demhieuso(int h);
    /// The tens of N (N / 10) from 10 on, otherwise 0.
    static int demhangchuc(int N);
    static bool ConvertIntToBool(int id) { return id != 0; }

    // Lenient parsing (utils_parsing.cpp): surrounding white space is ignored, the rest must
    // be the whole number; anything else gives 0 (or false), never an error.

    static int32_t GetInt(std::string_view text);
    static int64_t GetLong(std::string_view text);
    static float GetFloat(std::string_view text);
    static double GetDouble(std::string_view text);
    static bool IsInt(std::string_view text);
    static bool IsFloat(std::string_view text);
    static bool IsDouble(std::string_view text);
    /// True for "true" in any letter case; false for "false" and for anything else.
    static bool IsBool(std::string_view text);
    /// Kept for old callers. It would parse the first three "-"-separated numbers of `str`
    /// into its own copies of `a`, `b` and `c`, so the caller never sees a result.
    static void GetStringToInt(std::string_view str, int a, int b, int c);
    /// The stored integer under `key`, 0 when absent.
    static int32_t GetObsPref(const std::string& key);

    // Random (utils_random.cpp).

    /// A uniform whole number from min to max, both included (max below INT32_MAX).
    static int Random(int min, int max);
    /// An index drawn by weight: r uniform in [0.001, sum of the weights], then the first
    /// index whose running sum reaches r; −1 when none does (no weights, or a sum below 0.001).
    static int RollChance(std::span<const float> chances);
    /// RollChance over `totalChances` equal weights.
    static int RollEqualChance(int totalChances);
    /// Shuffles in place: each slot from the first takes an element drawn from itself onward.
    template <class T>
    static void Randomize(std::vector<T>& items);
    /// Two friendly words joined, such as "SunnyOtter".
    static std::string RandomName();
    /// The last 10 characters of the device's unique identifier, each through CharToInt,
    /// written one after another ("…ab12cd34ef" → "1212343456"). A shorter identifier is used
    /// whole. The caller passes the identifier until the device facts are reachable from here.
    static std::string GetRandomNameStick(std::string_view deviceUniqueIdentifier);

    // Geometry, angles in degrees (utils_geometry.cpp).

    /// The y at `x` on the straight line through `a` and `b`.
    static float GetYInVectorIntoTwoPoint(platform::Vector3 a, platform::Vector3 b, float x);
    /// The direction from `fromPos` to `targetPos` in the plane, counter-clockwise from +x.
    static float Get2DRotationToward(platform::Vector3 targetPos, platform::Vector3 fromPos);
    /// The z rotation that turns an object at `fromTrans` to face `toTrans` (0 when either is
    /// missing).
    static float GetZangleFromTwoPosition(const platform::Transform* fromTrans,
                                          const platform::Transform* toTrans);
    /// The same angle measured with z in place of y.
    static float GetYangleFromTwoPosition(const platform::Transform* fromTrans,
                                          const platform::Transform* toTrans);
    /// The z angle for X_AND_Y, the y angle for X_AND_Z, 0 for any other value.
    static float GetAngleFromTwoPosition(const platform::Transform* fromTrans,
                                         const platform::Transform* toTrans, AXIS axisMove);
    /// The angle brought into [0, 360] by whole turns.
    static float Get360Angle(float angle);
    /// A width laid out for the 800 × 480 reference screen, scaled to the screen's width.
    static float ResizeWidth(float width);
    /// A height laid out for the 800 × 480 reference screen, scaled to the screen's height.
    static float ResizeHeight(float height);

    // Pictures and objects from the packaged resources (utils_resources.cpp).

    /// The picture at a resource path (".svg" or ".png").
    static std::shared_ptr<const platform::Sprite> LoadSprite(const std::string& pathName);
    /// Every picture in a resource folder, in name order.
    static std::vector<std::shared_ptr<const platform::Sprite>> LoadListSprite(
        const std::string& path);
    /// An object showing the packaged picture at `path`, placed at `pos`.
    static platform::GameObject* CreateObjectFromResource(const std::string& path,
                                                          platform::Vector3 pos);

    // Objects and timing (utils_objects.cpp).

    /// Shows `txt` on the text label of the object's first child, when there is one.
    static void SetText(platform::GameObject* obj, std::string txt);
    /// Shows or hides the object when it exists.
    static void SetActiveObject(platform::GameObject* obj, bool isActive);
    /// When both exist, `child` moves under `parent`, keeping its world position.
    static void SetParent(platform::GameObject* child, platform::GameObject* parent);
    /// `objChild` moves under `objParent`, keeping its world position; both must exist.
    static void Parent(platform::GameObject* objParent, platform::GameObject* objChild);
    /// A copy of the prefab at (posX, posY, 0), unrotated.
    static platform::GameObject* CreateObjectFromPrefab(const platform::Prefab& objInPrefabl,
                                                        float posX, float posY);
    /// Timed routine: after `t` seconds a copy of `obj` stands at `point`, unrotated, for
    /// `time` seconds.
    static platform::Coroutine InsObject(float t, platform::Prefab obj, platform::Vector3 point,
                                         float time);
    /// Makes nothing and returns null; kept for old callers.
    static platform::GameObject* InstanceObject(float t, const platform::Prefab& obj,
                                                platform::Vector3 point);
    /// Timed routine: raises the group's opacity by 0.02 every 0.01 s until it reaches
    /// `_value`. `Group` has `alpha()` and `SetAlpha(float)`; run the routine on a component
    /// of the group's own object so the group outlives it.
    template <class Group>
    static platform::Coroutine IEDoFadeCanvas(Group* _canvas, float _value);
    /// Shows or hides `_obj` after `_time` seconds, timed by `_mono`: the change is dropped if
    /// `_mono`'s object goes away first.
    static void DelayActiveObj(platform::Component* _mono, platform::GameObject* _obj,
                               bool _isActive, float _time);
    /// Timed routine: waits `_time` seconds, then shows or hides `_obj` if it still exists.
    static platform::Coroutine IEDelayActiveObject(platform::Ref<platform::GameObject> _obj,
                                                   bool _isActive, float _time);
    /// Does nothing; kept for old callers.
    static void SetFalseBool(bool value1, bool value2, bool value3, bool value4, bool value5,
                             bool value6);
};

template <class T>
void Utils::Randomize(std::vector<T>& items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i + 1 < count; ++i)
        std::swap(items[i], items[platform::Random::Range(i, count)]);
}

template <class Group>
platform::Coroutine Utils::IEDoFadeCanvas(Group* _canvas, float _value) {
    while (_canvas->alpha() < _value) {
        _canvas->SetAlpha(_canvas->alpha() + 0.02f);
        co_await platform::WaitForSeconds(0.01);
    }
}

}  // namespace Core::Util
