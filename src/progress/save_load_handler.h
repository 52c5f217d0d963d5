#pragma once
#include <string>

namespace Zenthar {

/// A record store that keeps nothing: saving does nothing and loading gives an empty value.
/// The game's progress lives in the settings store instead.
struct SaveLoadHandler {
    template <class T>
    static void Save(const std::string& /*key*/, const T& /*obj*/) {}
    template <class T>
    static T Load(const std::string& /*key*/) {
        return T{};
    }
    static bool Exist(const std::string& /*key*/) { return false; }
    static void DeleteKey(const std::string& /*key*/) {}
};

}  // namespace Zenthar
