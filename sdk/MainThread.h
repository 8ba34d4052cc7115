#pragma once

#include <concepts>
#include <functional>
#include <tuple>
#include <utility>

namespace sdk {

// Queue of callbacks delivered on the main thread, once per frame.
// Services never run a callback inside the call that causes it: they post it
// here and the application loop pumps the queue.
class MainThread {
public:
    // Queues a callback; safe from any thread.
    static void Post(std::function<void()> callback);

    // Runs everything queued before this call, in order. Callbacks posted while
    // pumping run at the next pump. A callback that throws is reported on
    // stderr and the rest still run. Binds the main thread on first use.
    static void Pump();

    // True on the thread that first called Pump() or BindToCurrentThread().
    static bool IsMainThread();
    static void BindToCurrentThread();

    // Number of callbacks waiting for the next pump.
    static std::size_t PendingCount();

    // Drops everything queued and forgets the main thread (tests).
    static void Clear();
};

// Wraps a callback so that calling the wrapper, from any thread, queues the
// real callback with its arguments for the main thread.
//   auto cont = ContinueWithOnMainThread<DependencyStatus>([](DependencyStatus s) { ... });
template <typename... Args, typename F>
    requires std::invocable<F&, Args...>
std::function<void(Args...)> ContinueWithOnMainThread(F&& callback) {
    return [cb = std::function<void(Args...)>(std::forward<F>(callback))](Args... args) {
        MainThread::Post([cb, saved = std::make_tuple(std::move(args)...)]() mutable {
            std::apply(cb, std::move(saved));
        });
    };
}

} // namespace sdk
