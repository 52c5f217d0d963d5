#pragma once
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// Reads enumeration members from their names.
struct EnumExtenstion {
    /// The member whose name equals `value` without regard to case. A text that names no
    /// member is the caller's error: it throws std::invalid_argument.
    template <class E>
    static E ParseEnum(std::string_view value) {
        const auto& names = platform::EnumNames<E>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (SameIgnoringCase(names[i], value)) return static_cast<E>(i);
        throw std::invalid_argument("\"" + std::string(value) + "\" names no member");
    }

private:
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
            return std::tolower(x) == std::tolower(y);
        });
    }
};

}  // namespace Zenthar
