#pragma once

#include <utility>

namespace RWSdk {

// Holds one reference to a CFL packet (AddRef/Release) for its scope.
template <class T>
class PacketRef {
public:
    PacketRef() = default;
    explicit PacketRef(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    PacketRef(PacketRef&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    PacketRef& operator=(PacketRef&& o) noexcept
    {
        std::swap(m_p, o.m_p);
        return *this;
    }
    PacketRef(const PacketRef&) = delete;
    PacketRef& operator=(const PacketRef&) = delete;
    ~PacketRef()
    {
        if (m_p)
            m_p->Release();
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

}  // namespace RWSdk
