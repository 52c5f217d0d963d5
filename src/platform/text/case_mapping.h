#pragma once
#include <string>
#include <string_view>

namespace platform {

// Unicode case mapping through ICU, on UTF-8 text. `locale` is an ICU locale identifier ("tr",
// "en_US", "" for the root locale): it decides language rules such as Turkish dotted İ.

std::string UpperCase(std::string_view text, const char* locale);
std::string LowerCase(std::string_view text, const char* locale);

/// The first character (a whole grapheme, with its marks) upper-cased, the rest unchanged.
std::string UpperFirstCharacter(std::string_view text, const char* locale);

/// Each word's first letter in title case and the rest of it lower-cased, except that a word
/// written entirely in capitals (an acronym) is left as it is.
std::string TitleCase(std::string_view text, const char* locale);

}  // namespace platform
