#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/io/resources.h"

namespace platform {

/// Loaded resources by resource path, kept while the resource roots stay the same: a new
/// overlay (a test's own assets, say) reads its files afresh instead of finding the last
/// roots' ones. Safe to use from several threads (a loading screen loads ahead on one of its
/// own); the roots are set before any such thread starts.
template <class T>
class ResourceCache {
public:
    /// The entry of `path`, made by `load` the first time it is asked for. Loading runs outside
    /// the lock, so a long load does not hold up other threads; should two threads load the same
    /// path at once, the first kept is shared. A load that throws keeps nothing.
    template <class Load>
    std::shared_ptr<const T> Get(const std::string& path, Load&& load) {
        {
            const std::lock_guard lock(mutex_);
            if (auto found = Entries().find(path); found != Entries().end()) return found->second;
        }
        std::shared_ptr<const T> loaded = load();
        const std::lock_guard lock(mutex_);
        return Entries().try_emplace(path, std::move(loaded)).first->second;
    }

private:
    std::map<std::string, std::shared_ptr<const T>>& Entries() {
        if (generation_ != Resources::Generation()) {
            loaded_.clear();
            generation_ = Resources::Generation();
        }
        return loaded_;
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const T>> loaded_;
    int generation_ = -1;
};

}  // namespace platform
