#include "RTP/CFIFOBuffer.h"

#include <algorithm>
#include <cstring>

#include "AX_API/AX_Log.h"

CFIFOBuffer::CFIFOBuffer() : m_data(new uint8_t[kCapacity]()) {}

void CFIFOBuffer::Compact()
{
    int32_t unread = m_nWrite - m_nRead;
    if (m_nRead > 0 && unread > 0)
        std::memmove(m_data.get(), m_data.get() + m_nRead, static_cast<size_t>(unread));
    m_nRead = 0;
    m_nWrite = unread;
}

int32_t CFIFOBuffer::Append(const char* data, int32_t length)
{
    AX_Guard<AX_Mutex> guard(m_lock);
    if (length <= 0 || !data)
        return 0;
    if (m_nWrite + length > kMaxUnread) {
        if (m_nWrite - m_nRead + length > kMaxUnread) {
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR,
                        "fifo buffer overflow, len %d, _readPos %d, _writePos %d", length, m_nRead, m_nWrite);
            m_nRead = m_nWrite = 0;
            return -1;
        }
        Compact();
    }
    std::memcpy(m_data.get() + m_nWrite, data, static_cast<size_t>(length));
    m_nWrite += length;
    return 0;
}

int32_t CFIFOBuffer::AppendSome(const char* data, int32_t length)
{
    AX_Guard<AX_Mutex> guard(m_lock);
    if (length <= 0 || !data)
        return 0;
    if (m_nWrite + length > kCapacity)
        Compact();
    int32_t copied = std::min(length, kCapacity - m_nWrite);
    if (copied > 0) {
        std::memcpy(m_data.get() + m_nWrite, data, static_cast<size_t>(copied));
        m_nWrite += copied;
    }
    return copied;
}

int32_t CFIFOBuffer::Consume(int32_t n)
{
    AX_Guard<AX_Mutex> guard(m_lock);
    if (n < 0 || m_nRead + n > m_nWrite)
        return -1;
    m_nRead += n;
    if (m_nRead == m_nWrite)
        m_nRead = m_nWrite = 0;
    return 0;
}

void CFIFOBuffer::Reset()
{
    AX_Guard<AX_Mutex> guard(m_lock);
    m_nRead = m_nWrite = 0;
}
