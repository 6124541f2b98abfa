#include "cfl/server/CFLGetDevState.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"

void CFLGetDevStateRequest::SetData(const void* bytes, uint32_t length)
{
    m_data.clear();
    m_nCount = 0;
    if (!bytes || length == 0)
        return;
    const char* text = static_cast<const char*>(bytes);
    m_data.assign(text, text + length);
    m_data.push_back('\0');
    m_nCount = length;
}

int32_t CFLGetDevStateRequest::BuildBody()
{
    if (m_data.empty() && m_nCount != 0)
        return -1;
    std::string text = "count=" + std::to_string(m_nCount) + "&data=";
    // The data goes as text: it ends at its first zero byte.
    if (!m_data.empty())
        text.append(m_data.data(), strnlen(m_data.data(), m_data.size()));
    m_built.assign(text.begin(), text.end());
    m_built.push_back('\0');
    m_nBuiltLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLGetDevStateRequest::ParseBody(const char* text, int32_t length, uint32_t size)
{
    if (!text || length < 1 || size == 0)
        return -1;
    m_data.assign(size, '\0');
    size_t n = strnlen(text, static_cast<size_t>(length));
    // At most two pairs: the data may hold "&" and "=".
    auto read = [this, size](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "count")) {
            m_nCount = CFLPairNumber(value, valueLength);
        } else if (CFLKeyIs(key, keyLength, "data")) {
            size_t take = valueLength < size - 1 ? valueLength : size - 1;
            memcpy(m_data.data(), value, take);
            m_data[take] = '\0';
        }
    };
    // A text that starts with "&" is one pair.
    if (n > 0 && text[0] == '&')
        CFLForEachLeadingPair(text, n, 1, read);
    else
        CFLForEachLeadingPair(text, n, 2, read);
    return 0;
}

const CFLPacketDescriptor CFLGetDevStateDescriptor =
    CFLDescribe<CFLGetDevStateRequest, CFLGetDevStateResponse>();
