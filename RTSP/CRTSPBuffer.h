#pragma once

#include <cstdint>
#include <memory>

#include "AX_API/AX_Mutex.h"

// Receive buffer of an RTSP connection: bytes are appended at the write
// position and read in place from the read position. The unread bytes are
// always followed by a zero byte, so they read as text.
class CRTSPBuffer {
public:
    static constexpr int32_t kCapacity = 512000;
    static constexpr int32_t kMaxUnread = kCapacity - 1;

    CRTSPBuffer();
    CRTSPBuffer(const CRTSPBuffer&) = delete;
    CRTSPBuffer& operator=(const CRTSPBuffer&) = delete;

    // 0, or -1 when the bytes were dropped; an overflow empties the buffer.
    int32_t Append(const char* data, int32_t length);
    // Advances the read position; -1 for a negative n or a position beyond
    // the unread bytes.
    int32_t Consume(int32_t n);
    // Drops every unread byte.
    void Reset();
    const char* ReadPointer() const { return m_data.get() + m_nRead; }
    int32_t Available() const { return m_nWrite - m_nRead; }

private:
    std::unique_ptr<char[]> m_data;
    int32_t m_nRead = 0;
    int32_t m_nWrite = 0;
    AX_Mutex m_lock;
};
