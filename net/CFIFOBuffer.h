#pragma once

#include <cstdint>
#include <memory>

#include "AX_API/AX_Mutex.h"

// Receive buffer of a byte stream (the RTP-over-TCP reassembly, an RTSP
// connection): bytes are appended at the write position and read in place
// from the read position. It holds at most capacity - 1 unread bytes, always
// followed by a zero byte, so that text protocols can read them as a string.
class CFIFOBuffer {
public:
    explicit CFIFOBuffer(int32_t capacity);
    // overflowText (a literal) is logged on an overflow in place of the
    // buffer's own line.
    CFIFOBuffer(int32_t capacity, const char* overflowText);
    CFIFOBuffer(const CFIFOBuffer&) = delete;
    CFIFOBuffer& operator=(const CFIFOBuffer&) = delete;

    // 0, or -1 when the bytes were dropped: for a negative length or missing
    // data (nothing changes), or when they do not fit beside the unread bytes
    // (the overflow is logged and the buffer empties itself). Unread bytes
    // move to the front when only that makes room.
    int32_t Append(const char* data, int32_t length);
    // Advances the read position; -1 for a negative n or a position beyond
    // the unread bytes.
    int32_t Consume(int32_t n);
    // Drops every unread byte.
    void Reset();
    const char* ReadPointer() const { return m_data.get() + m_nRead; }
    const uint8_t* ReadBytes() const { return reinterpret_cast<const uint8_t*>(ReadPointer()); }
    int32_t Available() const { return m_nWrite - m_nRead; }
    int32_t GetCapacity() const { return m_nCapacity; }
    int32_t GetMaxUnread() const { return m_nCapacity - 1; }

private:
    // Both positions back to the front; the lock is held.
    void Empty();

    std::unique_ptr<char[]> m_data;
    int32_t m_nCapacity = 0;
    int32_t m_nRead = 0;
    int32_t m_nWrite = 0;
    const char* m_pOverflowText = nullptr;
    AX_Mutex m_lock;
};
