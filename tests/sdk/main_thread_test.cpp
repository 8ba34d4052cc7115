/*
 * Pins down the main-thread queue: callbacks wait for a pump, run in posting order, and run once.
 * Post may be called from any thread, while Pump runs the callbacks on the thread it is called
 * from. The fixture binds the test's own thread before each test, so the test body counts as the
 * main thread.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include "sdk/MainThread.h"
#include "tests/sdk/sdk_test_support.h"

namespace sdk {
namespace {

using MainThreadTest = testing::SdkTest;

TEST_F(MainThreadTest, RunsQueuedCallbacksInOrderOnlyWhenPumped) {
    std::vector<int> ran;
    // The index is captured by value, so each callback keeps its own number after the loop has
    // moved on.
    for (int i = 0; i < 5; ++i) MainThread::Post([&ran, i]() { ran.push_back(i); });
    EXPECT_TRUE(ran.empty());
    MainThread::Pump();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    MainThread::Pump();
    EXPECT_EQ(ran.size(), 5u) << "a callback ran twice";
}

TEST_F(MainThreadTest, CallbackPostedDuringPumpRunsAtNextPump) {
    std::vector<std::string> ran;
    MainThread::Post([&]() {
        ran.push_back("first");
        // Each level is posted from inside a running callback, so each one needs a further pump. A
        // queue that drained until empty would run all four in the first pump.
        MainThread::Post([&]() {
            ran.push_back("nested");
            MainThread::Post([&]() { ran.push_back("nested again"); });
        });
    });
    MainThread::Post([&]() { ran.push_back("second"); });

    MainThread::Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    MainThread::Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "nested"}));
    MainThread::Pump();
    EXPECT_EQ(ran.back(), "nested again");
}

TEST_F(MainThreadTest, PostsFromOtherThreadsRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int PER_THREAD = 500;
    // Needs no lock, because the workers only post; the callbacks that append to it run later,
    // inside Pump on the test's thread.
    std::vector<std::pair<int, int>> ran;  // (thread, sequence)
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t]() {
            for (int i = 0; i < PER_THREAD; ++i) {
                MainThread::Post([&, t, i]() {
                    if (!MainThread::IsMainThread()) ++offMain;
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    // Joining first means all 2000 callbacks are queued before the single pump.
    for (auto& th : threads) th.join();
    EXPECT_TRUE(ran.empty());
    MainThread::Pump();

    ASSERT_EQ(ran.size(), 4u * PER_THREAD);
    EXPECT_EQ(offMain.load(), 0);
    std::vector<int> next(4, 0);
    // Threads may interleave freely, but each one's numbers must rise by one. If thread 2 gives 0,
    // 1, 3, the last step finds 3 where next[2] is 2 and fails.
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, next[t]) << "thread " << t << " callbacks out of order";
        next[t] = i + 1;
    }
}

TEST_F(MainThreadTest, OnlyTheBoundThreadIsTheMainThread) {
    EXPECT_TRUE(MainThread::IsMainThread());
    // Starts as true, so only an answer from the other thread can make the check below pass.
    bool otherIsMain = true;
    std::thread([&]() { otherIsMain = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);

    // Clear also drops the thread binding, so not even the test's thread is the main one until the
    // next pump.
    MainThread::Clear();
    EXPECT_FALSE(MainThread::IsMainThread());
    MainThread::Pump();  // the first pump binds its thread
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST_F(MainThreadTest, ThrowingCallbackDoesNotStopTheOthers) {
    std::vector<int> ran;
    MainThread::Post([&]() { ran.push_back(1); });
    MainThread::Post([]() { throw std::runtime_error("boom"); });
    MainThread::Post([&]() { ran.push_back(3); });
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(MainThread::Pump());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_NE(err.find("boom"), std::string::npos);
}

TEST_F(MainThreadTest, ContinuationCalledOnAWorkerRunsLaterOnTheMainThread) {
    std::vector<std::pair<int, std::string>> got;
    bool onMain = false;
    auto cont = ContinueWithOnMainThread<int, std::string>([&](int n, std::string s) {
        onMain = MainThread::IsMainThread();
        got.emplace_back(n, s);
    });
    // The arguments must outlive this call, since the worker has ended before the pump delivers
    // them.
    std::thread([&]() { cont(7, "seven"); }).join();
    EXPECT_TRUE(got.empty()) << "the continuation ran on the worker";
    MainThread::Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::pair<int, std::string>{7, "seven"}));
    EXPECT_TRUE(onMain);
}

} // namespace
} // namespace sdk
