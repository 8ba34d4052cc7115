/*
 * Holds the one installed review service and creates a LocalReview when the slot is empty, also
 * after a null install. Its answers are posted with error 0, while the launch count rises within
 * the call itself.
 */
#include "sdk/LocalReview.h"

namespace sdk {

namespace {
std::shared_ptr<IReview>& Slot() {
    static std::shared_ptr<IReview> slot;
    return slot;
}
} // namespace

IReview& Review() {
    if (!Slot()) Slot() = std::make_shared<LocalReview>();
    return *Slot();
}

void InstallReview(std::shared_ptr<IReview> service) { Slot() = std::move(service); }

void LocalReview::RequestReviewFlow(std::function<void(int, ReviewInfo)> done) {
    lifetime_.Post([done = std::move(done)]() {
        if (done) done(0, ReviewInfo{"local-review"});
    });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo&, std::function<void(int)> done) {
    ++launches_;
    lifetime_.Post([done = std::move(done)]() {
        if (done) done(0);
    });
}

} // namespace sdk
