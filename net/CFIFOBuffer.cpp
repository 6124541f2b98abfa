#include "net/CFIFOBuffer.h"

#include <cstring>

#include "AX_API/AX_Log.h"

CFIFOBuffer::CFIFOBuffer(int32_t capacity)
    : m_data(new char[capacity > 1 ? capacity : 1]()), m_nCapacity(capacity > 1 ? capacity : 1)
{
}

CFIFOBuffer::CFIFOBuffer(int32_t capacity, const char* overflowText) : CFIFOBuffer(capacity)
{
    m_pOverflowText = overflowText;
}

void CFIFOBuffer::Empty()
{
    m_nRead = 0;
    m_nWrite = 0;
    m_data[0] = 0;
}

int32_t CFIFOBuffer::Append(const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return -1;
    AX_Guard<AX_Mutex> guard(m_lock);
    int32_t maxUnread = GetMaxUnread();
    if (static_cast<int64_t>(m_nWrite) + length > maxUnread) {
        int32_t unread = m_nWrite - m_nRead;
        if (static_cast<int64_t>(unread) + length > maxUnread) {
            if (m_pOverflowText)
                AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "%s", m_pOverflowText);
            else
                AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG,
                            "fifo buffer overflow, len %d, _readPos %d, _writePos %d", length, m_nRead,
                            m_nWrite);
            Empty();
            return -1;
        }
        std::memmove(m_data.get(), m_data.get() + m_nRead, static_cast<size_t>(unread));
        m_nRead = 0;
        m_nWrite = unread;
    }
    if (length > 0)
        std::memcpy(m_data.get() + m_nWrite, data, static_cast<size_t>(length));
    m_nWrite += length;
    m_data[m_nWrite] = 0;
    return 0;
}

int32_t CFIFOBuffer::Consume(int32_t n)
{
    AX_Guard<AX_Mutex> guard(m_lock);
    if (n < 0 || static_cast<int64_t>(m_nRead) + n > m_nWrite)
        return -1;
    m_nRead += n;
    // Once all is read, later bytes start at the front and need no move.
    if (m_nRead == m_nWrite)
        Empty();
    return 0;
}

void CFIFOBuffer::Reset()
{
    AX_Guard<AX_Mutex> guard(m_lock);
    Empty();
}
