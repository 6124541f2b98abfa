#pragma once

#include <cstdint>
#include <memory>

#include "AX_API/AX_Mutex.h"

// Reassembly buffer of an RTP-over-TCP stream: bytes are appended at the
// write position and read in place from the read position.
class CFIFOBuffer {
public:
    static constexpr int32_t kCapacity = 262144;
    static constexpr int32_t kMaxUnread = kCapacity - 1;

    CFIFOBuffer();
    CFIFOBuffer(const CFIFOBuffer&) = delete;
    CFIFOBuffer& operator=(const CFIFOBuffer&) = delete;

    // 0, or -1 when the bytes do not fit: the buffer then reports the
    // overflow and empties itself.
    int32_t Append(const char* data, int32_t length);
    // Copies what fits (moving the unread bytes to the front first when
    // needed); returns the bytes copied.
    int32_t AppendSome(const char* data, int32_t length);
    // -1 for a negative n or a position beyond the unread bytes.
    int32_t Consume(int32_t n);
    void Reset();
    const uint8_t* ReadPointer() const { return m_data.get() + m_nRead; }
    int32_t Available() const { return m_nWrite - m_nRead; }

private:
    void Compact();

    std::unique_ptr<uint8_t[]> m_data;
    int32_t m_nRead = 0;
    int32_t m_nWrite = 0;
    AX_Mutex m_lock;
};
