/*
 * Checks that the answer of the dependency check reaches the game on the main thread, whichever
 * thread produced it. A request takes a callback; ContinueWithOnMainThread wraps the test's own
 * callback so that it is queued and runs at a later MainThread::Pump. The local framework answers
 * from a worker thread, while the fake holds its answer until the test completes it. The tests
 * therefore alternate between completing and pumping, and check after each step what has run.
 */
#include <optional>
#include <thread>

#include "sdk/FakeAppFramework.h"
#include "sdk/LocalAppFramework.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using AppFrameworkTest = testing::SdkTest;

// What the continuation saw. The empty status means no answer yet, and calls also reveals a
// continuation that ran twice.
struct Observed {
    std::optional<DependencyStatus> status;
    bool onMainThread = false;
    int calls = 0;
};

// The returned function keeps a reference to seen, so the Observed must outlive the pump that runs
// it.
std::function<void(DependencyStatus)> Continuation(Observed& seen) {
    return ContinueWithOnMainThread<DependencyStatus>([&seen](DependencyStatus s) {
        seen.status = s;
        seen.onMainThread = MainThread::IsMainThread();
        ++seen.calls;
    });
}

TEST_F(AppFrameworkTest, LocalCheckAnswersOnAWorkerAndTheContinuationRunsOnTheMainThread) {
    LocalAppFramework framework(DependencyStatus::UnavailableUpdaterequired);
    // Optional, so that the comparison with false fails as well when the raw callback never ran.
    std::optional<bool> rawOnMain;
    Observed seen;
    auto continuation = Continuation(seen);
    // The raw callback runs on the thread that answers. It notes that thread first and then passes
    // the status on to the wrapped continuation.
    framework.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        rawOnMain = MainThread::IsMainThread();
        continuation(s);
    });
    // Waits until the worker has answered; without it the two checks below would race with that
    // thread.
    framework.WaitForWorkers();
    EXPECT_EQ(rawOnMain, false) << "the check should answer off the main thread";
    EXPECT_EQ(seen.calls, 0) << "the continuation ran before the main thread pumped";

    MainThread::Pump();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.status, DependencyStatus::UnavailableUpdaterequired);
    EXPECT_TRUE(seen.onMainThread);
    // The default instance exists after the check even though the status was not Available.
    ASSERT_TRUE(framework.DefaultInstance());
}

// However late the worker thread gets going, the local check answers during
// the first pump after the request, so its continuation runs at the second.
TEST_F(AppFrameworkTest, LocalCheckAnswersDuringTheNextPumpWhateverTheThreadTiming) {
    LocalAppFramework framework;
    std::optional<bool> rawOnMain;
    Observed seen;
    auto continuation = Continuation(seen);
    framework.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        rawOnMain = MainThread::IsMainThread();
        continuation(s);
    });
    EXPECT_EQ(MainThread::PendingCount(), 1u) << "only the wait for the worker is queued";

    // The first pump runs the queued wait, which holds the main thread until the worker has
    // answered.
    MainThread::Pump();
    EXPECT_EQ(rawOnMain, false) << "the pump returned before the worker answered";
    EXPECT_EQ(seen.calls, 0);
    // The count is 1 again, but the entry is now the continuation: work queued during a pump is
    // left for the next one.
    EXPECT_EQ(MainThread::PendingCount(), 1u);

    MainThread::Pump();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.status, DependencyStatus::Available);
    EXPECT_TRUE(seen.onMainThread);
}

TEST_F(AppFrameworkTest, FakeCompletionFromAnyThreadStillContinuesOnTheMainThread) {
    struct Case {
        const char* label;
        DependencyStatus status;
        // How the row finishes the check. The row with its own std::thread joins it, so the
        // completion has returned before the checks that follow.
        std::function<void(FakeAppFramework&)> complete;
    };
    const Case CASES[] = {
        {"worker thread", DependencyStatus::Available, [](FakeAppFramework& f) { f.CompleteOnWorkerThread(); }},
        {"inline from another thread", DependencyStatus::UnavailableMissing,
         [](FakeAppFramework& f) { std::thread([&f]() { f.CompleteInline(); }).join(); }},
        {"inline on the main thread", DependencyStatus::UnavailableOther,
         [](FakeAppFramework& f) { f.CompleteInline(); }},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.label);
        FakeAppFramework fake;
        fake.status = c.status;
        Observed seen;
        fake.CheckAndFixDependenciesAsync(Continuation(seen));
        // Pumping with nothing completed shows that the fake keeps the request waiting by itself.
        MainThread::Pump();
        EXPECT_EQ(seen.calls, 0) << "completed before the test said so";
        EXPECT_EQ(fake.WaitingChecks(), 1u);

        c.complete(fake);
        // Holds for the main-thread row too: even there the continuation is queued rather than
        // called on the spot.
        EXPECT_EQ(seen.calls, 0) << "the continuation ran inside the completion";
        MainThread::Pump();
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.status, c.status);
        EXPECT_TRUE(seen.onMainThread);
        EXPECT_EQ(fake.WaitingChecks(), 0u);
    }
}

TEST(DependencyStatusName, NamesTheStatusForTheLog) {
    EXPECT_EQ(DependencyStatusName(DependencyStatus::Available), "Available");
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailablePermission), "UnavailablePermission");
}

} // namespace
} // namespace sdk
