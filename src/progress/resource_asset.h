#pragma once
#include <memory>
#include <string>
#include <utility>

namespace Zenthar {

/// A packaged asset loaded on first use and kept for the rest of the process.
/// `T` provides `static std::unique_ptr<T> Load(const std::string& path)`, which throws
/// platform::ExitError (bad input) when the file is missing or malformed.
template <class T>
class ResourceAsset {
public:
    explicit ResourceAsset(std::string path_) : path(std::move(path_)) {}

    /// The resource path, such as "Data/Levels".
    std::string path;
    /// The loaded asset; empty until the first `Value`. Emptying it makes the next `Value` load
    /// the file again.
    std::unique_ptr<T> asset;

    /// The asset, loaded through `T::Load(path)` when it is empty. A failed load throws and
    /// leaves `asset` empty, so the next call tries again.
    T& Value() {
        if (!asset) asset = T::Load(path);
        return *asset;
    }
};

}  // namespace Zenthar
