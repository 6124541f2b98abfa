#include "cfl/further/CFLFUNBatchSurveyBinary.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

int32_t CFLFUNBatchSurveyBinaryRequest::Encode()
{
    BuildRequestURI();
    size_t n = strnlen(m_szRequestURI, sizeof(m_szRequestURI));
    if (n + 1 < sizeof(m_szRequestURI)) {
        m_szRequestURI[n] = '?';
        m_szRequestURI[n + 1] = '\0';
    }
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLFUNBatchSurveyBinaryRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

void CFLFUNBatchSurveyBinaryRequest::SetData(uint32_t length, const void* bytes)
{
    m_data.clear();
    m_nCount = 0;
    if (!bytes || length == 0)
        return;
    const char* data = static_cast<const char*>(bytes);
    m_data.assign(data, data + length);
    m_data.push_back('\0');
    m_nCount = length;
}

int32_t CFLFUNBatchSurveyBinaryRequest::BuildBody()
{
    if (m_nCount != 0 && m_data.empty())
        return -1;
    size_t id = strnlen(m_szOptSurvet, sizeof(m_szOptSurvet));
    if (!CFLIsSafeUrlValue(m_szOptSurvet, id))
        return -1;
    char head[256];
    int n = snprintf(head, sizeof(head),
                     "optSurvet=%.*s&surComplete=%u&surNum=%u&count=%u&data=", static_cast<int>(id),
                     m_szOptSurvet, m_nSurComplete, m_nSurNum, m_nCount);
    if (n < 0 || static_cast<size_t>(n) >= sizeof(head))
        return -1;
    size_t held = m_data.empty() ? 0 : m_data.size() - 1;
    size_t data = m_nCount < held ? m_nCount : held;
    m_built.assign(head, head + n);
    m_built.insert(m_built.end(), m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(data));
    m_nBuiltLength = static_cast<int32_t>(m_built.size());
    m_built.push_back('\0');
    return 0;
}

int32_t CFLFUNBatchSurveyBinaryRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_built.assign(text, text + n);
    m_built.push_back('\0');
    m_nBuiltLength = length + 1;
    m_data.assign(n + 1, '\0');
    const char* copy = m_built.data();
    const char* dataValue = nullptr;
    size_t dataLength = 0;
    CFLForEachLeadingPair(copy, n, 5,
                          [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
                              if (CFLKeyIs(key, keyLength, "optSurvet")) {
                                  CFLCopyText(m_szOptSurvet, value, strnlen(value, valueLength));
                              } else if (CFLKeyIs(key, keyLength, "surComplete")) {
                                  m_nSurComplete = CFLPairNumber(value, valueLength);
                              } else if (CFLKeyIs(key, keyLength, "surNum")) {
                                  m_nSurNum = CFLPairNumber(value, valueLength);
                              } else if (CFLKeyIs(key, keyLength, "count")) {
                                  m_nCount = CFLPairNumber(value, valueLength);
                              } else if (CFLKeyIs(key, keyLength, "data")) {
                                  dataValue = value;
                                  dataLength = valueLength;
                              }
                          });
    if (dataValue) {
        size_t take = m_nCount < dataLength ? m_nCount : dataLength;
        memcpy(m_data.data(), dataValue, take);
    }
    // The data length never passes the bytes that arrived.
    if (m_nCount > dataLength)
        m_nCount = static_cast<uint32_t>(dataLength);
    return 0;
}

const CFLPacketDescriptor CFLFUNBatchSurveyBinaryDescriptor =
    CFLDescribe<CFLFUNBatchSurveyBinaryRequest, CFLFUNBatchSurveyBinaryResponse>();
