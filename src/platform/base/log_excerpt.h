#pragma once
#include <string>
#include <string_view>

namespace platform::Log {

/// Bytes of outside text that Excerpt keeps.
inline constexpr size_t kExcerptBytes = 256;

/// Outside text (a server's answer, its status line, an address it sent) made fit for one log
/// line: its first kExcerptBytes bytes, then "... (N bytes)" when it is longer. Every byte that
/// is not printable ASCII is escaped ("\n", "\r", "\t", "\x1b"), and so is the backslash ("\\"),
/// so that the text can neither start a line of its own nor pass for an escape.
std::string Excerpt(std::string_view text);

}  // namespace platform::Log
