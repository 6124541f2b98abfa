#include "cfl/CFLSizedBody.h"

#include <cstdio>
#include <cstring>

void CFLSizedBody::SetData(uint32_t length, const void* bytes)
{
    m_data.clear();
    m_nLength = 0;
    if (!bytes || length == 0)
        return;
    const char* data = static_cast<const char*>(bytes);
    m_data.assign(data, data + length);
    m_data.push_back('\0');
    m_nLength = length;
}

int32_t CFLSizedBody::BuildBody()
{
    if (m_nLength != 0 && m_data.empty())
        return -1;
    char head[1024];
    int prefix = snprintf(head, sizeof(head), "%s=%u&%s=", m_pLengthKey, m_nLength, m_pDataKey);
    m_encoded.assign(static_cast<size_t>(m_nLength) + 1024, '\0');
    memcpy(m_encoded.data(), head, static_cast<size_t>(prefix));
    // Copied by length, not as text: pictures hold zero bytes.
    if (m_nLength != 0)
        memcpy(m_encoded.data() + prefix, m_data.data(), m_nLength);
    m_nEncodedLength = prefix + static_cast<int32_t>(m_nLength);
    return 0;
}

void CFLSizedBody::Keep(const char* data, size_t length, uint32_t stated)
{
    m_data.assign(data, data + length);
    m_data.push_back('\0');
    m_nStatedLength = stated;
    m_nLength = stated < length ? stated : static_cast<uint32_t>(length);
}
