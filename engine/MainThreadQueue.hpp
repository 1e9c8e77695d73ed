#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Calls that other threads hand to the main loop (a decoded video frame, say). Posting is safe from any
// thread; the engine drains the queue at one fixed point of the frame. A thread that posts must be joined
// before its engine goes.
class MainThreadQueue {
public:
    void Post(std::function<void()> call);
    // Runs, in posting order, every call posted before this drain began; calls posted meanwhile wait for the
    // next drain. A call that throws is logged and the drain goes on.
    void Drain();
    bool IsEmpty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _posted;  // guarded by _mutex
    std::vector<std::function<void()>> _running;  // main thread only
};

}  // namespace engine
