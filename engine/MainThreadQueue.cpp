/*
 * Collects calls under a mutex and runs them in batches on the draining thread, using two vectors
 * that trade places at each drain.
 */
#include "engine/MainThreadQueue.hpp"

#include <exception>
#include <utility>

#include "engine/Log.hpp"

namespace engine {

void MainThreadQueue::Post(std::function<void()> call) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(call));
}

void MainThreadQueue::Drain() {
    {
        // Only the swap holds the lock; the calls run without it, so a call may itself Post
        // without deadlocking.
        const std::lock_guard lock(_mutex);
        _running.swap(_posted);
    }
    for (std::function<void()>& call : _running) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Main-thread call failed: {}", e.what());
        } catch (...) {
            Log::Error("Main-thread call failed");
        }
    }
    _running.clear();  // keeps its capacity: the queue swaps it back next drain
}

bool MainThreadQueue::IsEmpty() const {
    const std::lock_guard lock(_mutex);
    return _posted.empty();
}

}  // namespace engine
