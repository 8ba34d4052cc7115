#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk {

// What a review request hands back: the information a launch needs.
struct ReviewInfo {
    std::string token;
};

// The store's in-app review: request a review flow, then launch it with the
// information obtained. Each reports an error code (0 means no error) at a
// later pump. Main thread only.
class IReview {
public:
    virtual ~IReview() = default;
    virtual void RequestReviewFlow(std::function<void(int error, ReviewInfo info)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) = 0;
};

// The installed review service; a local one until something is installed.
// A null pointer puts the local one back.
IReview& Review();
void InstallReview(std::shared_ptr<IReview> service);

} // namespace sdk
