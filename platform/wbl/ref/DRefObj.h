#pragma once

#include <atomic>
#include <cassert>
#include <cstdint>
#include <utility>

namespace wbl {

// Intrusive reference count. A new object has the count 0: whoever creates it
// takes the first reference with addref (usually through DRefPtr), and the
// release that brings the count to 0 destroys the object.
class DRefObj {
public:
    DRefObj() = default;
    DRefObj(const DRefObj&) : m_nRef(0) {}
    DRefObj& operator=(const DRefObj&) { return *this; }
    virtual ~DRefObj() = default;

    // The dynamic class name, for diagnostics.
    virtual const char* GetObjInfo() const;

    int32_t addref() { return m_nRef.fetch_add(1, std::memory_order_relaxed) + 1; }
    // The first reference of a new object that no other thread can see yet: a plain
    // store, no locked add. Publishing the object later orders it as any other write.
    void adoptfirst()
    {
        assert(m_nRef.load(std::memory_order_relaxed) == 0);
        m_nRef.store(1, std::memory_order_relaxed);
    }
    // Drops one reference and returns the count left; 0 means the object is gone.
    int32_t release();
    int32_t refcount() const { return m_nRef.load(std::memory_order_acquire); }

protected:
    // Runs when the last reference goes.
    virtual void OnFinalRelease() { delete this; }

private:
    std::atomic<int32_t> m_nRef{0};
};

// Counted reference to a DRefObj.
template <class T>
class DRefPtr {
public:
    DRefPtr() = default;
    DRefPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->addref();
    }
    DRefPtr(const DRefPtr& o) : DRefPtr(o.m_p) {}
    DRefPtr(DRefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    template <class U>
    DRefPtr(const DRefPtr<U>& o) : DRefPtr(o.get())
    {
    }
    ~DRefPtr() { reset(); }

    DRefPtr& operator=(const DRefPtr& o)
    {
        DRefPtr(o).swap(*this);
        return *this;
    }
    DRefPtr& operator=(DRefPtr&& o) noexcept
    {
        DRefPtr(std::move(o)).swap(*this);
        return *this;
    }

    void reset(T* p = nullptr)
    {
        if (p)
            p->addref();
        T* old = m_p;
        m_p = p;
        if (old)
            old->release();
    }
    void swap(DRefPtr& o) noexcept { std::swap(m_p, o.m_p); }
    // Holds a new object nobody else refers to yet (its count is 0).
    static DRefPtr AdoptNew(T* p)
    {
        DRefPtr held;
        if (p) {
            p->adoptfirst();
            held.m_p = p;
        }
        return held;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    friend bool operator==(const DRefPtr& a, const DRefPtr& b) { return a.m_p == b.m_p; }
    friend bool operator!=(const DRefPtr& a, const DRefPtr& b) { return a.m_p != b.m_p; }

private:
    T* m_p = nullptr;
};

}  // namespace wbl
