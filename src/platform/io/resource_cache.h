#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/io/resources.h"

namespace platform {

/// Loaded resources by resource path, kept while the resource roots stay the same: a new
/// overlay (a test's own assets, say) reads its files afresh instead of finding the last
/// roots' ones.
template <class T>
class ResourceCache {
public:
    /// The entry of `path`, empty until the caller fills it.
    std::shared_ptr<const T>& Slot(const std::string& path) {
        if (generation_ != Resources::Generation()) {
            loaded_.clear();
            generation_ = Resources::Generation();
        }
        return loaded_[path];
    }

private:
    std::map<std::string, std::shared_ptr<const T>> loaded_;
    int generation_ = -1;
};

}  // namespace platform
