/*
 * Keeps fed bytes in a growable ring between a feeding thread and a reading one. m_nHead marks the
 * oldest waiting byte and m_nSize counts the waiting ones, which may wrap past the ring's end, so
 * copies are done in two parts. A write reserves room, appends and wakes the waiters, while a read
 * takes bytes from the head and frees their room. One mutex guards the ring, its counters and the
 * flags for interruption and end of input.
 */
#include "player/ZepSourceBuffer.h"

#include <algorithm>
#include <cstring>

namespace zep {

CSourceBuffer::CSourceBuffer(size_t capacity) : m_nCapacity(capacity), m_ring(std::min(capacity, kFirstRing))
{
}

bool CSourceBuffer::Reserve(size_t n)
{
    // m_nSize never exceeds the capacity, so this subtraction cannot wrap, whereas m_nSize + n
    // could for a huge n.
    if (n > m_nCapacity - m_nSize) {
        return false;
    }
    if (n <= m_ring.size() - m_nSize) {
        return true;
    }
    size_t size = m_ring.size();
    // Doubles until n fits: with 60000 bytes waiting in a ring of 65536 and n = 100000, 131072
    // leaves only 71072 free, so the size becomes 262144, or the capacity if that is smaller. The
    // check against the capacity above guarantees that the loop ends.
    while (size - m_nSize < n) {
        size = std::min(m_nCapacity, std::max<size_t>(size * 2, 1));
    }
    // The waiting bytes move to the front of the larger ring.
    std::vector<uint8_t> ring(size);
    size_t first = std::min(m_nSize, m_ring.size() - m_nHead);
    std::memcpy(ring.data(), &m_ring[m_nHead], first);
    std::memcpy(ring.data() + first, &m_ring[0], m_nSize - first);
    m_ring.swap(ring);
    m_nHead = 0;
    return true;
}

void CSourceBuffer::Append(const uint8_t* data, size_t n)
{
    // In a ring of 10 with head 7 and 2 bytes waiting, the tail is 9: of 4 new bytes one goes to
    // index 9 and three to index 0.
    size_t tail = (m_nHead + m_nSize) % m_ring.size();
    size_t first = std::min(n, m_ring.size() - tail);
    std::memcpy(&m_ring[tail], data, first);
    std::memcpy(&m_ring[0], data + first, n - first);
    m_nSize += n;
    m_nWritten += n;
}

bool CSourceBuffer::Write(const uint8_t* data, size_t n)
{
    if (data == nullptr || n == 0) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bEnded || !Reserve(n)) {
            return false;
        }
        Append(data, n);
    }
    // Read and WaitFor share this condition with different predicates, so waking a single waiter
    // could pick one that still has to wait.
    m_cond.notify_all();
    return true;
}

bool CSourceBuffer::Write(const uint8_t* head, size_t headLength, const uint8_t* data, size_t n)
{
    if (head == nullptr || headLength == 0 || data == nullptr || n == 0 || n > m_nCapacity) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Room for both parts is reserved in one step, so a refusal leaves no lone head in the
        // ring.
        if (m_bEnded || !Reserve(headLength + n)) {
            return false;
        }
        Append(head, headLength);
        Append(data, n);
    }
    m_cond.notify_all();
    return true;
}

size_t CSourceBuffer::Read(uint8_t* data, size_t n)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_nSize == 0) {
        m_bReaderWaiting = true;
        m_cond.wait(lock, [&] { return m_nSize > 0 || m_bInterrupted || m_bEnded; });
        m_bReaderWaiting = false;
    }
    // An interrupt wins over waiting bytes: they stay in the ring and can be read after
    // ClearInterrupt.
    if (m_bInterrupted) {
        return 0;
    }
    size_t take = std::min(n, m_nSize);
    if (take == 0) {
        return 0;
    }
    size_t first = std::min(take, m_ring.size() - m_nHead);
    std::memcpy(data, &m_ring[m_nHead], first);
    std::memcpy(data + first, &m_ring[0], take - first);
    m_nHead = (m_nHead + take) % m_ring.size();
    m_nSize -= take;
    m_nRead += take;
    return take;
}

size_t CSourceBuffer::Peek(uint8_t* data, size_t n) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t take = std::min(n, m_nSize);
    size_t first = std::min(take, m_ring.size() - m_nHead);
    std::memcpy(data, &m_ring[m_nHead], first);
    std::memcpy(data + first, &m_ring[0], take - first);
    return take;
}

size_t CSourceBuffer::WaitFor(size_t n)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // May return less than n after an interrupt or the end of input, so the caller has to check
    // the result.
    m_cond.wait(lock, [&] { return m_nSize >= n || m_bInterrupted || m_bEnded; });
    return m_nSize;
}

void CSourceBuffer::Interrupt()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bInterrupted = true;
    }
    m_cond.notify_all();
}

void CSourceBuffer::ClearInterrupt()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bInterrupted = false;
}

void CSourceBuffer::SetEnd()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
    }
    m_cond.notify_all();
}

bool CSourceBuffer::IsEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bEnded;
}

void CSourceBuffer::Reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The ring keeps the size it has grown to; clearing m_bEnded lets writes in again.
        m_nHead = 0;
        m_nSize = 0;
        m_nWritten = 0;
        m_nRead = 0;
        m_bEnded = false;
    }
    m_cond.notify_all();
}

size_t CSourceBuffer::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nSize;
}

size_t CSourceBuffer::Allocated() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ring.size();
}

uint64_t CSourceBuffer::TotalWritten() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nWritten;
}

uint64_t CSourceBuffer::TotalRead() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRead;
}

}  // namespace zep
