#pragma once
#include <condition_variable>
#include <mutex>

namespace collector {

/// The requests on `--hang` paths: their handlers wait here until the collector stops.
class HeldRequests {
public:
    /// Blocks the calling handler until ReleaseAll; returns at once after it.
    void Hold();
    /// Lets every held handler go (the collector is stopping).
    void ReleaseAll();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasing_ = false;
};

}  // namespace collector
