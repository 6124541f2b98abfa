#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <new>

#include "AX_API/AX_IAddRefAble.h"
#include "AX_API/AX_Log.h"
#include "AX_API/AX_Mutex.h"

// First-in first-out store of free objects under a lock. T must offer
// SetPool(CObjectPool<T>*) and be deletable; an object taken from the pool
// keeps the pool pointer and comes back by itself on its last Release (see
// CPooledObject).
template <class T>
class CObjectPool {
public:
    static constexpr uint32_t kDefaultLimit = 10000;

    CObjectPool() = default;
    virtual ~CObjectPool()
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        for (T* object : m_free)
            delete object;
        m_free.clear();
    }
    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;

    // The oldest free object, or a new one bound to this pool; the count is 0
    // and the caller takes the first reference. nullptr when allocation fails.
    T* Take()
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        if (!m_free.empty()) {
            T* object = m_free.front();
            m_free.pop_front();
            ++m_nOut;
            return object;
        }
        T* object = new (std::nothrow) T();
        if (object) {
            object->SetPool(this);
            ++m_nOut;
        }
        return object;
    }

    // Stores the object at the back, or deletes it when limit are stored.
    int32_t Give(T* object)
    {
        if (!object)
            return 0;
        AX_Guard<CThreadMutex> guard(m_lock);
        if (m_nOut > 0)
            --m_nOut;
        if (m_bRetired) {
            const bool last = m_nOut == 0;
            guard.Release();
            delete object;
            if (last)
                delete this;
            return 0;
        }
        if (m_free.size() < m_nLimit) {
            m_free.push_back(object);
            return 0;
        }
        guard.Release();
        delete object;
        return 0;
    }

    // Deletes every stored object, and the pool itself once no object it
    // handed out is still held: a packet released later still finds its pool
    // and is deleted by it. The pool must have been made with new; nothing
    // may Take from it after.
    void Retire()
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        m_bRetired = true;
        std::deque<T*> stored;
        stored.swap(m_free);
        const bool last = m_nOut == 0;
        guard.Release();
        for (T* object : stored)
            delete object;
        if (last)
            delete this;
    }

    void SetLimit(uint32_t limit)
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        m_nLimit = limit;
    }
    uint32_t GetLimit()
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        return m_nLimit;
    }
    uint32_t FreeCount()
    {
        AX_Guard<CThreadMutex> guard(m_lock);
        return static_cast<uint32_t>(m_free.size());
    }

private:
    std::deque<T*> m_free;
    CThreadMutex m_lock;
    uint32_t m_nLimit = kDefaultLimit;
    uint64_t m_nOut = 0;  // handed out and not given back
    bool m_bRetired = false;
};

// What a release below zero does: it never deletes or recycles.
enum class PoolOverRelease { Report, Silent };

// Reference-counted object that a CObjectPool<T> hands out (T derives from
// CPooledObject<T>). The Release that brings the count to 0 resets the object
// through OnRecycle and gives it back to its pool, or deletes it when it has
// none.
template <class T, PoolOverRelease kOverRelease = PoolOverRelease::Report>
class CPooledObject : public AX_IAddRefAble {
public:
    using Pool = CObjectPool<T>;

    ~CPooledObject() override = default;

    int32_t Release() override
    {
        int32_t count = DecrementRef();
        if (count > 0)
            return count;
        if (count < 0) {
            if (kOverRelease == PoolOverRelease::Report)
                AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "error, _ref %d < 0", count);
            return count;
        }
        T* self = static_cast<T*>(this);
        if (!m_pPool) {
            delete self;
            return 0;
        }
        OnRecycle();
        m_pPool->Give(self);
        return 0;
    }

    void SetPool(Pool* pool) { m_pPool = pool; }
    Pool* GetPool() const { return m_pPool; }

protected:
    CPooledObject() = default;
    // Clears what the next holder must not see; called before the object goes
    // back to its pool.
    virtual void OnRecycle() {}

private:
    Pool* m_pPool = nullptr;
};

// The process-wide instance of a pool class, made on first use. Delete drops
// it with every stored object (the packets still held are deleted as they
// come back, see Retire); the next Instance makes a new one.
template <class Pool>
class CProcessPool {
public:
    static Pool* Instance()
    {
        Pool* pool = m_pPool.load(std::memory_order_acquire);
        if (pool)
            return pool;
        std::lock_guard<std::mutex> guard(m_lock);
        pool = m_pPool.load(std::memory_order_relaxed);
        if (!pool) {
            pool = new Pool();
            m_pPool.store(pool, std::memory_order_release);
        }
        return pool;
    }

    static void Delete()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (Pool* pool = m_pPool.exchange(nullptr, std::memory_order_acq_rel))
            pool->Retire();
    }

private:
    static inline std::atomic<Pool*> m_pPool{nullptr};
    static inline std::mutex m_lock;
};
