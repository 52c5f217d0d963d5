#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "presentation/utils.h"
#include "progress/custom_player_prefs.h"

namespace Core::Util {
namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// The trimmed text as a number, or nothing when any of it is not part of the number.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

int32_t Utils::GetInt(std::string_view text) {
    return ParseWhole<int32_t>(text).value_or(0);
}

int64_t Utils::GetLong(std::string_view text) {
    return ParseWhole<int64_t>(text).value_or(0);
}

float Utils::GetFloat(std::string_view text) {
    return ParseWhole<float>(text).value_or(0);
}

double Utils::GetDouble(std::string_view text) {
    return ParseWhole<double>(text).value_or(0);
}

bool Utils::IsInt(std::string_view text) {
    return ParseWhole<int32_t>(text).has_value();
}

bool Utils::IsFloat(std::string_view text) {
    return ParseWhole<float>(text).has_value();
}

bool Utils::IsDouble(std::string_view text) {
    return ParseWhole<double>(text).has_value();
}

bool Utils::IsBool(std::string_view text) {
    return EqualsIgnoringCase(Trim(text), "true");
}

void Utils::GetStringToInt(std::string_view, int, int, int) {
    // The parsed pieces would only reach this function's own copies of a, b and c, so there is
    // nothing for it to do.
}

int32_t Utils::GetObsPref(const std::string& key) {
    return Zenthar::CustomPlayerPrefs::GetInt(key, 0);
}

}  // namespace Core::Util
