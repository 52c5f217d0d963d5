/*
 * Turns typed reads and writes into calls on the current settings store. Integers, floats and
 * strings go straight through, while flags travel as integers, and doubles and dates as text. A
 * getter falls back to the caller's default when the key is absent or, for the text-backed types,
 * when the text does not parse. Nothing is cached here, so each read sees what the store holds at
 * that moment.
 */
#include "progress/custom_player_prefs.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/io/settings_store.h"

namespace Zenthar {
namespace {

// Looked up on every call, so the work goes to whichever store is current then. One has to be
// current before this class is used.
platform::SettingsStore& Store() {
    return *platform::SettingsStore::Current();
}

void FlushWhen(bool isSaveImmediately) {
    if (isSaveImmediately) Store().Flush();
}

/// The whole text as a number, or nothing when any of it is not part of the number.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with `stop` before the
    // x, and the second test rejects it. Empty text and values out of range for `T` set `error`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void CustomPlayerPrefs::SetBool(const std::string& key, bool value, bool isSaveImmediately) {
    // Flags share the integer form, so GetInt on the same key sees 1 or 0.
    SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void CustomPlayerPrefs::SetInt(const std::string& key, int32_t value, bool isSaveImmediately) {
    Store().SetInt(key, value);
    FlushWhen(isSaveImmediately);
}

void CustomPlayerPrefs::SetFloat(const std::string& key, float value, bool isSaveImmediately) {
    Store().SetFloat(key, value);
    FlushWhen(isSaveImmediately);
}

void CustomPlayerPrefs::SetString(const std::string& key, const std::string& value,
                                  bool isSaveImmediately) {
    Store().SetString(key, value);
    FlushWhen(isSaveImmediately);
}

void CustomPlayerPrefs::SetDouble(const std::string& key, double value, bool isSaveImmediately) {
    // 17 significant digits give back the identical double.
    char text[40];
    // The longest results, such as -1.7976931348623157E+308, take 24 characters, so 40 leaves room
    // for the terminator. 0.1 is stored as 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17G", value);
    SetString(key, text, isSaveImmediately);
}

void CustomPlayerPrefs::SetDateTime(const std::string& key, platform::DateTime value,
                                    bool isSaveImmediately) {
    SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

bool CustomPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    const int32_t fallback = defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
    // The default counts only when the key is absent. A stored 2 reads as false even if
    // `defaultValue` is true.
    return GetInt(key, fallback) == BOOL_TRUE_INT_VALUE;
}

int32_t CustomPlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    return Store().GetInt(key).value_or(defaultValue);
}

float CustomPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key).value_or(defaultValue);
}

double CustomPlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
    const auto text = Store().GetString(key);
    if (!text || text->empty()) return defaultValue;
    return ParseWhole<double>(*text).value_or(defaultValue);
}

platform::DateTime CustomPlayerPrefs::GetDateTime(const std::string& key,
                                                  platform::DateTime defaultValue) {
    const auto text = Store().GetString(key);
    if (!text || text->empty()) return defaultValue;
    // The text must be a whole signed 64-bit decimal, as SetDateTime writes it. Anything else
    // yields the default, not an error.
    const auto packed = ParseWhole<int64_t>(*text);
    return packed ? platform::DateTime::FromBinary(*packed) : defaultValue;
}

std::string CustomPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key).value_or(defaultValue);
}

bool CustomPlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void CustomPlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
    Store().Flush();
}

void CustomPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
    Store().Flush();
}

void CustomPlayerPrefs::Save() {
    // Pushes out earlier writes made without `isSaveImmediately`.
    Store().Flush();
}

}  // namespace Zenthar
