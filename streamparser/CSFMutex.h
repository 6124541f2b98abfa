/*
 * Wraps std::mutex in a plain lock and a scope guard that locks on construction and unlocks on
 * every way out of the scope.
 */
#pragma once
// The library's own small locks.

#include <mutex>

class CSFMutex {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

class CSFAutoMutexLock {
public:
    explicit CSFAutoMutexLock(CSFMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~CSFAutoMutexLock() { m_mutex.Unlock(); }
    CSFAutoMutexLock(const CSFAutoMutexLock&) = delete;
    CSFAutoMutexLock& operator=(const CSFAutoMutexLock&) = delete;

private:
    CSFMutex& m_mutex;
};
