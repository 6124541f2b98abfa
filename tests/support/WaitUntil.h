#pragma once
// A wait for a condition another thread makes true: the deadline only bounds
// a hang, so load slows the wait and never fails it.
#include <chrono>
#include <functional>
#include <thread>

namespace kva_test {

// Polls done until it holds or ms have passed; whether it held.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 60000, int pollMs = 20)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return true;
}

}  // namespace kva_test
