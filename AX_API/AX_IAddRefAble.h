#pragma once

#include <atomic>
#include <cstdint>

// Interlocked reference count of the network stack's shared objects. A new
// object has the count 0: the creator holds no reference, the first holder
// calls AddRef, and the Release that brings the count to 0 deletes it.
class AX_IAddRefAble {
public:
    virtual ~AX_IAddRefAble() = default;

    virtual int32_t AddRef() { return m_nRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }

    virtual int32_t Release()
    {
        int32_t count = m_nRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (count > 0)
            return count;
        delete this;
        return 0;
    }

    int32_t RefCount() const { return m_nRefCount.load(std::memory_order_relaxed); }

protected:
    AX_IAddRefAble() = default;
    // Lowers the count without deleting, for objects that recycle themselves
    // into a pool; returns the new count.
    int32_t DecrementRef() { return m_nRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1; }
    AX_IAddRefAble(const AX_IAddRefAble&) : m_nRefCount(0) {}
    AX_IAddRefAble& operator=(const AX_IAddRefAble&) { return *this; }

private:
    std::atomic<int32_t> m_nRefCount{0};
};
