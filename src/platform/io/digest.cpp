/*
 * Hashes bytes in one OpenSSL call and spells the result in hexadecimal; the two public functions
 * differ only in the algorithm they pass.
 */
#include "platform/io/digest.h"

#include <openssl/evp.h>

#include <array>

namespace platform {
namespace {

std::string HexDigest(std::string_view bytes, const EVP_MD* kind) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1) return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so byte 0x3f becomes "3f" and a 16-byte MD5 digest gives 32 characters.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha256());
}

}  // namespace platform
