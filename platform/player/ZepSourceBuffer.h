#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace zep {

// The player's source buffer: the fed bytes waiting for the demuxer. Writing
// never waits (a block that does not fit is refused whole); reading waits
// for bytes until it is interrupted. The ring starts small and grows to the
// capacity only as far as the bytes waiting need it.
class CSourceBuffer {
public:
    explicit CSourceBuffer(size_t capacity);

    // True when all n bytes were taken.
    bool Write(const uint8_t* data, size_t n);
    // The head and then the data as one block: both are taken, or neither.
    bool Write(const uint8_t* head, size_t headLength, const uint8_t* data, size_t n);
    // Up to n bytes; waits while empty. 0 once interrupted (Interrupt, Reset) or ended (SetEnd).
    size_t Read(uint8_t* data, size_t n);
    // Copies up to n bytes from the front without taking them; never waits.
    size_t Peek(uint8_t* data, size_t n) const;
    // Waits until at least n bytes wait, the input ends, or it is interrupted; the bytes waiting.
    size_t WaitFor(size_t n);

    // Makes waiting reads return 0 until ClearInterrupt.
    void Interrupt();
    void ClearInterrupt();
    // No more input: reads return what is left, then 0.
    void SetEnd();
    bool IsEnded() const;
    // Drops every waiting byte.
    void Reset();

    size_t Size() const;
    // True while a Read waits on an empty buffer.
    bool IsReaderWaiting() const { return m_bReaderWaiting.load(); }
    size_t Capacity() const { return m_nCapacity; }
    // Bytes accepted since creation or the last Reset.
    uint64_t TotalWritten() const;
    // Bytes read since creation or the last Reset.
    uint64_t TotalRead() const;

    // The bytes the ring holds now, never more than the capacity.
    size_t Allocated() const;

    static constexpr size_t kFirstRing = 64 * 1024;

private:
    // Makes room for n more waiting bytes, under the lock; false beyond the capacity.
    bool Reserve(size_t n);
    // Copies n bytes behind the waiting ones, under the lock, with room made.
    void Append(const uint8_t* data, size_t n);

    const size_t m_nCapacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<uint8_t> m_ring;
    size_t m_nHead = 0;
    size_t m_nSize = 0;
    uint64_t m_nWritten = 0;
    uint64_t m_nRead = 0;
    bool m_bInterrupted = false;
    bool m_bEnded = false;
    std::atomic<bool> m_bReaderWaiting{false};
};

}  // namespace zep
