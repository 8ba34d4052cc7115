/*
 * Holds one process-wide queue of callbacks that any thread may fill and Pump empties in order.
 * The queue and the identity of the main thread share one mutex, which is released before
 * callbacks run, so a callback can post more work without a deadlock.
 */
#include "sdk/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>
#include <thread>

namespace sdk {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    std::thread::id mainId;
    bool bound = false;
};

Queue& TheQueue() {
    // A function-local static is built on first use, so posting works even during static
    // initialisation.
    static Queue queue;
    return queue;
}

} // namespace

void MainThread::Post(std::function<void()> callback) {
    // An empty std::function would throw when the pump called it.
    if (!callback) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(callback));
}

void MainThread::Pump() {
    Queue& q = TheQueue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (!q.bound) {
            q.mainId = std::this_thread::get_id();
            q.bound = true;
        }
        // Swapping fixes the batch: if a callback posts another, that one lands in the emptied
        // queue and waits, so work that keeps re-posting itself cannot hold up the frame.
        batch.swap(q.items);
    }
    for (auto& callback : batch) {
        try {
            callback();
        } catch (const std::exception& e) {
            std::cerr << "sdk: a service callback threw: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "sdk: a service callback threw an unknown exception\n";
        }
    }
}

bool MainThread::IsMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.bound && q.mainId == std::this_thread::get_id();
}

void MainThread::BindToCurrentThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.mainId = std::this_thread::get_id();
    q.bound = true;
}

std::size_t MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

void MainThread::Clear() {
    Queue& q = TheQueue();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.items);
        // The next Pump then binds whichever thread calls it.
        q.bound = false;
        q.mainId = {};
    }
    // Dropped callbacks are destroyed outside the lock: their captures may post.
}

} // namespace sdk
