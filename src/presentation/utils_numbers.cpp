#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

#include "platform/text/case_mapping.h"
#include "presentation/utils.h"

namespace Core::Util {
namespace {

/// Suffixes of ToShortFormat by the number of divisions by 1000; none beyond the table.
constexpr std::array<std::string_view, 30> kShortSuffixes = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
    "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay"};

/// The units of GetCompactNumber, smallest first: a value is shown in the largest unit it
/// reaches a thousand of.
struct CompactUnit {
    double size;
    std::string_view suffix;
};
constexpr std::array<CompactUnit, 3> kCompactUnits = {{{1e3, "K"}, {1e6, "M"}, {1e9, "B"}}};

/// Longer than any address can be (RFC 5321); also keeps libstdc++'s recursive matcher from
/// running out of stack on huge inputs.
constexpr size_t kMaxEmailLength = 254;

/// The value in fixed notation: with the given number of decimals, or, when none is given,
/// in the shortest text that reads back exactly.
template <class... Decimals>
std::string FixedText(double value, Decimals... decimals) {
    // Room for the largest double written out in full.
    std::array<char, 512> buffer{};
    // Adding zero turns a −0 left by rounding into 0.
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value + 0.0,
                                   std::chars_format::fixed, decimals...)
                         .ptr;
    return std::string(buffer.begin(), end);
}

/// The value rounded to `decimals` decimals, halves away from zero.
double RoundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

/// `separator` between groups of three characters counted from the right.
std::string GroupFromRight(std::string_view text, char separator) {
    std::string grouped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && (text.size() - i) % 3 == 0) grouped += separator;
        grouped += text[i];
    }
    return grouped;
}

/// A number's text grouped by `separator`, a leading minus sign kept outside the groups.
std::string GroupDigits(std::string_view number, char separator) {
    const size_t signLength = number.starts_with('-') ? 1 : 0;
    return std::string(number.substr(0, signLength)) +
           GroupFromRight(number.substr(signLength), separator);
}

}  // namespace

std::string Utils::formatStringWithDot(std::string_view text) {
    if (!IsInt(text)) return "";
    return formatStringWithDot(GetInt(text));
}

std::string Utils::formatStringWithDot(int32_t number) {
    return GroupDigits(std::to_string(number), '.');
}

std::string Utils::formatStringWithDot(double number) {
    return GroupDigits(FixedText(RoundTo(number, 0), 0), '.');
}

std::string Utils::ConvertLongtoString(int64_t number) {
    return GroupDigits(std::to_string(number), ',');
}

std::string Utils::ConvertToMoneyString(std::string_view text) {
    return GroupFromRight(text, '.');
}

std::string Utils::ConvertMoney(int64_t gold) {
    if (gold > 10000 && gold < 1000000) return FixedText(gold / 1e3) + " K";
    if (gold > 1000000) return FixedText(gold / 1e6) + " M";
    return std::to_string(gold);
}

std::string Utils::GetCompactNumber(float value) {
    return GetCompactNumber(static_cast<double>(value));
}

std::string Utils::GetCompactNumber(double value) {
    if (value < 1000) return FixedText(std::floor(value), 0);
    size_t unit = 0;
    while (unit + 1 < kCompactUnits.size() && value >= kCompactUnits[unit + 1].size) ++unit;
    const CompactUnit& shown = kCompactUnits[unit];
    return FixedText(RoundTo(value / shown.size, 1), 1) + std::string(shown.suffix);
}

std::string Utils::ToShortFormat(double value) {
    // Infinity would never drop below 1000.
    if (value < 1000 || !std::isfinite(value)) return FixedText(RoundTo(value, 0), 0);
    size_t divisions = 0;
    while (value >= 1000) {
        value /= 1000;
        ++divisions;
    }
    const std::string_view suffix =
        divisions < kShortSuffixes.size() ? kShortSuffixes[divisions] : "";
    return FixedText(RoundTo(value, 2)) + std::string(suffix);
}

std::string Utils::CapitalizeFirstLetter(std::string_view s) {
    return platform::UpperFirstCharacter(s, "");
}

bool Utils::HasSpecialCharacter(std::string_view s) {
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return true;
    return false;
}

bool Utils::IsValidEmail(std::string_view email) {
    // Local part of dot-separated runs, then a domain name or a dotted IPv4 address.
    static const std::regex pattern(
        R"re(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*)re"
        R"re(@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)re",
        std::regex::ECMAScript);
    if (email.size() > kMaxEmailLength) return false;
    return std::regex_match(email.begin(), email.end(), pattern);
}

int Utils::CharToInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 1;
    if (c >= 'A' && c <= 'F') return c - 'A' + 1;
    return 0;
}

int Utils::demhieuso(int h) {
    return h <= 8 ? h : h % 10;
}

int Utils::demhangchuc(int N) {
    return N >= 10 ? N / 10 : 0;
}

}  // namespace Core::Util
