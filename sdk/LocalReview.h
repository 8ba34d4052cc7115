#pragma once

#include "sdk/IReview.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Review flow for play: every request and launch succeeds at the next pump;
// nothing is shown and the launches are only counted.
class LocalReview : public IReview {
public:
    void RequestReviewFlow(std::function<void(int error, ReviewInfo info)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) override;
    int launches() const { return launches_; }

private:
    int launches_ = 0;
    Lifetime lifetime_;
};

} // namespace sdk
