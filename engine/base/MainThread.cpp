/*
 * Keeps one process-wide list of calls behind a mutex; threads append to it, and draining takes
 * the whole list and runs it.
 */
#include "engine/base/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct CallQueue {
    std::mutex mutex;
    std::condition_variable queued;
    std::vector<std::function<void()>> calls;
};

// Never destroyed: the threads of static objects may still post while the process exits.
CallQueue& Queue() {
    static CallQueue& queue = *new CallQueue;
    return queue;
}

}  // namespace

void RunOnMainThread(std::function<void()> call) {
    {
        const std::lock_guard lock(Queue().mutex);
        Queue().calls.push_back(std::move(call));
    }
    Queue().queued.notify_all();
}

void DrainMainThreadCalls() {
    std::vector<std::function<void()>> due;
    {
        // Swapped out under the lock but run without it, so a call can queue another without
        // deadlocking on the mutex.
        const std::lock_guard lock(Queue().mutex);
        due.swap(Queue().calls);
    }
    for (const auto& call : due) call();
}

bool WaitForMainThreadCall(std::chrono::milliseconds timeout) {
    std::unique_lock lock(Queue().mutex);
    // The predicate covers calls queued before the wait and spurious wake-ups. The calls stay
    // queued for DrainMainThreadCalls.
    return Queue().queued.wait_for(lock, timeout, [] { return !Queue().calls.empty(); });
}

}  // namespace engine
