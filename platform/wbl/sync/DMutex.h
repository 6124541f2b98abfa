#pragma once

#include <mutex>

namespace wbl {

// Re-entrant for its owning thread: a handler that walks a map under its lock
// may erase from the same map through a helper that takes the lock again.
class DMutex {
public:
    DMutex() = default;
    DMutex(const DMutex&) = delete;
    DMutex& operator=(const DMutex&) = delete;

    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    bool TryLock() { return m_mutex.try_lock(); }

    // BasicLockable, so std::condition_variable_any can wait on it.
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

class DMutexGuard {
public:
    explicit DMutexGuard(DMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~DMutexGuard() { m_mutex.Unlock(); }
    DMutexGuard(const DMutexGuard&) = delete;
    DMutexGuard& operator=(const DMutexGuard&) = delete;

private:
    DMutex& m_mutex;
};

}  // namespace wbl
