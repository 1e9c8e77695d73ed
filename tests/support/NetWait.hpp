#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Loopback transfers finish on the wire, not on the manual clock: tests that wait for one give it this much
// real time, looking every millisecond, and fail with the condition still false.
inline bool WaitForNetwork(const std::function<bool()>& done, const std::function<void()>& between,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        between();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
