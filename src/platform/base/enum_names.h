#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

/// Names of an enumeration's members in declaration order, values 0 … N−1.
/// Specialise it next to each enumeration that is read from or written to text:
///   template <> struct EnumNames<Color> { static constexpr std::array names{"Red", "Green"}; };
template <class E>
struct EnumNames;

/// The member name of a value, or "" for a value outside the enumeration.
template <class E>
constexpr std::string_view NameOf(E value) {
    const auto& names = EnumNames<E>::names;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

/// The member whose name is exactly `name`.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

/// How many members the enumeration has.
template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}

}  // namespace platform
