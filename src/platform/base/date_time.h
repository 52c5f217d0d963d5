#pragma once
#include <cstdint>

namespace platform {

/// A calendar instant as a count of 100 ns ticks since 0001-01-01, with the kind of clock it
/// was read from. Its 64-bit packed form keeps the kind in the top two bits.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    /// The smallest representable date: 0001-01-01 00:00, unspecified kind.
    static constexpr DateTime MinValue() { return {}; }

    /// The packed form: ticks in the low 62 bits, kind in the top two.
    constexpr int64_t ToBinary() const {
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) |
                                    (static_cast<uint64_t>(kind) << 62));
    }

    static constexpr DateTime FromBinary(int64_t packed) {
        const auto bits = static_cast<uint64_t>(packed);
        return {static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1)),
                static_cast<Kind>(bits >> 62)};
    }

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace platform
