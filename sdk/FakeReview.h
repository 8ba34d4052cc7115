#pragma once

#include <vector>

#include "sdk/IReview.h"
#include "sdk/Lifetime.h"

namespace sdk {

// Review flow for tests: answers at the next pump with the scripted error
// codes and records every launch.
class FakeReview : public IReview {
public:
    int requestError = 0;
    int launchError = 0;

    void RequestReviewFlow(std::function<void(int error, ReviewInfo info)> done) override {
        ++requests;
        lifetime_.Post([this, done = std::move(done)]() {
            if (done) done(requestError, requestError == 0 ? ReviewInfo{"fake-review"} : ReviewInfo{});
        });
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) override {
        launched.push_back(info.token);
        lifetime_.Post([this, done = std::move(done)]() {
            if (done) done(launchError);
        });
    }

    int requests = 0;
    std::vector<std::string> launched;

private:
    Lifetime lifetime_;
};

} // namespace sdk
