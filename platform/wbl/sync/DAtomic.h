#pragma once

#include <atomic>
#include <cstdint>

namespace wbl {

// 32-bit counter whose operations return the new value.
class DAtomic {
public:
    explicit DAtomic(int32_t value = 0) : m_value(value) {}
    DAtomic(const DAtomic&) = delete;
    DAtomic& operator=(const DAtomic&) = delete;

    int32_t Inc() { return Add(1); }
    int32_t Dec() { return Add(-1); }
    // Wraps around in two's complement, never undefined.
    int32_t Add(int32_t delta)
    {
        return static_cast<int32_t>(
            static_cast<uint32_t>(m_value.fetch_add(delta, std::memory_order_acq_rel)) +
            static_cast<uint32_t>(delta));
    }
    int32_t Get() const { return m_value.load(std::memory_order_acquire); }
    void Set(int32_t value) { m_value.store(value, std::memory_order_release); }
    // Stores desired when the value equals expected; true when it did.
    bool CompareExchange(int32_t expected, int32_t desired)
    {
        return m_value.compare_exchange_strong(expected, desired, std::memory_order_acq_rel);
    }

private:
    std::atomic<int32_t> m_value;
};

}  // namespace wbl
