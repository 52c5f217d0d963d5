#pragma once
#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest of `bytes` in lower-case hexadecimal; empty if the digest cannot be made.
std::string Md5Hex(std::string_view bytes);
/// The SHA-256 digest of `bytes` in lower-case hexadecimal; empty if the digest cannot be made.
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform
