#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A prepared in-app review, good for one launch of the review flow.
struct ReviewHandle {
    int64_t id = 0;
};

/// The store's in-app review service. Its answers come on the main thread in a later frame.
class InAppReviewClient {
public:
    /// A handle, or no handle and the reason.
    using RequestDone =
        std::function<void(std::optional<ReviewHandle> handle, const std::string& error)>;
    /// "" when the flow completed, else the reason it failed.
    using LaunchDone = std::function<void(const std::string& error)>;

    virtual ~InAppReviewClient() = default;

    /// A new client of the platform's review service. On desktop there is no such service: every
    /// request answers with an error.
    static std::unique_ptr<InAppReviewClient> Create();
    /// Makes Create use `factory` (null: the platform's own client again).
    static void SetFactory(std::function<std::unique_ptr<InAppReviewClient>()> factory);

    /// Asks the service for a review handle.
    virtual void RequestReviewFlow(RequestDone done) = 0;
    /// Shows the review flow `handle` was prepared for.
    virtual void LaunchReviewFlow(const ReviewHandle& handle, LaunchDone done) = 0;
};

}  // namespace platform
