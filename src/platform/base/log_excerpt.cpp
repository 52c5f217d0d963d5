/*
 * Turns outside text into one log line: Excerpt cuts the input first and then feeds it byte by
 * byte to AppendEscaped, which adds to the same string.
 */
#include "platform/base/log_excerpt.h"

#include <fmt/format.h>

#include <utility>

namespace platform::Log {
namespace {

/// Bytes written as a letter after the backslash; other unprintable bytes are "\xHH".
constexpr std::pair<char, std::string_view> kNamedEscapes[] = {
    {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}, {'\\', "\\\\"}};

void AppendEscaped(std::string& line, char byte) {
    for (const auto& [raw, escaped] : kNamedEscapes) {
        if (byte == raw) {
            line += escaped;
            return;
        }
    }
    // As a plain char, 0xe9 may be negative; as unsigned it is 233, fails the printable test and
    // becomes "\xe9".
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7f) {
        line += byte;
        return;
    }
    line += fmt::format("\\x{:02x}", code);
}

}  // namespace

std::string Excerpt(std::string_view text) {
    std::string line;
    for (const char byte : text.substr(0, kExcerptBytes)) AppendEscaped(line, byte);
    // Gives the full input size, not the kept one: 300 bytes end in "... (300 bytes)".
    if (text.size() > kExcerptBytes) line += fmt::format("... ({} bytes)", text.size());
    return line;
}

}  // namespace platform::Log
