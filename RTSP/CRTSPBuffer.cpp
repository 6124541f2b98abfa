#include "RTSP/CRTSPBuffer.h"

#include <cstring>

#include "AX_API/AX_Log.h"

CRTSPBuffer::CRTSPBuffer() : m_data(new char[kCapacity]()) {}

int32_t CRTSPBuffer::Append(const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return -1;
    AX_Guard<AX_Mutex> guard(m_lock);
    if (static_cast<int64_t>(m_nWrite) + length > kMaxUnread) {
        if (static_cast<int64_t>(m_nWrite - m_nRead) + length > kMaxUnread) {
            AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "warning: drop rtsp data, due to length-exceed. \n");
            m_nRead = 0;
            m_nWrite = 0;
            m_data[0] = 0;
            return -1;
        }
        memmove(m_data.get(), m_data.get() + m_nRead, static_cast<size_t>(m_nWrite - m_nRead));
        m_nWrite -= m_nRead;
        m_nRead = 0;
    }
    if (length > 0)
        memcpy(m_data.get() + m_nWrite, data, static_cast<size_t>(length));
    m_nWrite += length;
    m_data[m_nWrite] = 0;
    return 0;
}

int32_t CRTSPBuffer::Consume(int32_t n)
{
    AX_Guard<AX_Mutex> guard(m_lock);
    if (n < 0 || static_cast<int64_t>(m_nRead) + n >= kCapacity || m_nRead + n > m_nWrite)
        return -1;
    m_nRead += n;
    return 0;
}

void CRTSPBuffer::Reset()
{
    AX_Guard<AX_Mutex> guard(m_lock);
    m_nRead = 0;
    m_nWrite = 0;
    m_data[0] = 0;
}
