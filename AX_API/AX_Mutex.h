#pragma once

#include <cstdint>
#include <mutex>

#include "AX_API/AX_IAddRefAble.h"

// Reference-counted lock handed to socket objects, sessions and pools, so that
// several objects can share one and it lives as long as its last holder.
class CNewMutex : public AX_IAddRefAble {
public:
    virtual int32_t Lock() = 0;
    virtual int32_t Unlock() = 0;
};

// No exclusion at all: for objects used by one thread only.
class CNullMutex : public CNewMutex {
public:
    int32_t Lock() override { return 0; }
    int32_t Unlock() override { return 0; }
};

// Re-entrant for its owning thread: listeners send from inside notices.
class CThreadMutex : public CNewMutex {
public:
    int32_t Lock() override
    {
        m_mutex.lock();
        return 0;
    }
    int32_t Unlock() override
    {
        m_mutex.unlock();
        return 0;
    }

private:
    std::recursive_mutex m_mutex;
};

// Re-entrant lock held by value. Delete runs once however often it is asked
// for (explicitly or by the destructor); after it, locking does nothing.
class AX_Mutex {
public:
    AX_Mutex() { Init(); }
    ~AX_Mutex() { Delete(); }
    AX_Mutex(const AX_Mutex&) = delete;
    AX_Mutex& operator=(const AX_Mutex&) = delete;

    int32_t Lock()
    {
        if (m_bLive)
            m_mutex.lock();
        return 0;
    }
    int32_t Unlock()
    {
        if (m_bLive)
            m_mutex.unlock();
        return 0;
    }

    // Deletes the lock once; later calls do nothing.
    int32_t Delete()
    {
        if (m_nDeleted == 0) {
            m_nDeleted = 1;
            DeletePlain();
        }
        return 0;
    }
    // Set up and tear down the lock directly, without reading or changing the
    // deleted flag.
    int32_t Init()
    {
        m_bLive = true;
        return 0;
    }
    int32_t DeletePlain()
    {
        m_bLive = false;
        return 0;
    }

    int32_t IsDeleted() const { return m_nDeleted; }

private:
    std::recursive_mutex m_mutex;
    int32_t m_nDeleted = 0;
    bool m_bLive = false;
};

// Scoped lock: state 0 while the lock is held, -1 once released.
template <class MutexT>
class AX_Guard {
public:
    explicit AX_Guard(MutexT& mutex) : m_pMutex(&mutex)
    {
        m_pMutex->Lock();
        m_nState = 0;
    }
    virtual ~AX_Guard() { Release(); }
    AX_Guard(const AX_Guard&) = delete;
    AX_Guard& operator=(const AX_Guard&) = delete;

    void Release()
    {
        if (m_nState != -1) {
            m_pMutex->Unlock();
            m_nState = -1;
        }
    }
    int32_t State() const { return m_nState; }

private:
    MutexT* m_pMutex;
    int32_t m_nState = -1;
};
