#include "cfl/further/MultipartReader.h"

#include <cstring>
#include <new>

namespace {

// The first occurrence of needle (n bytes) in the length bytes at text.
const char* MultipartFind(const char* text, size_t length, const char* needle, size_t n)
{
    if (n == 0 || length < n)
        return nullptr;
    const char* end = text + (length - n) + 1;
    for (const char* p = text; p < end; ++p) {
        p = static_cast<const char*>(memchr(p, needle[0], static_cast<size_t>(end - p)));
        if (!p)
            return nullptr;
        if (memcmp(p, needle, n) == 0)
            return p;
    }
    return nullptr;
}

}  // namespace

MultipartReader::MultipartReader(const char* body, int32_t length, const char* boundary)
    : m_nRemain(body && length > 0 ? length : 0), m_pPos(body)
{
    if (boundary) {
        size_t n = strnlen(boundary, sizeof(m_szBoundary) - 1);
        memcpy(m_szBoundary, boundary, n);
        m_nBoundaryLength = static_cast<int32_t>(n);
    }
}

int32_t MultipartReader::FindBoundary(const char* from, int32_t n)
{
    int32_t b = m_nBoundaryLength;
    if (n < b + 2) {
        m_bEnd = true;
        return -1;
    }
    const char* hit =
        b == 0 ? from : MultipartFind(from, static_cast<size_t>(n - 2), m_szBoundary, static_cast<size_t>(b));
    if (!hit)
        return -1;
    if (hit[b] == '-' && hit[b + 1] == '-')
        m_bEnd = true;
    return static_cast<int32_t>(hit - from);
}

bool MultipartReader::ReadPart(CFLBinaryPart& part)
{
    if (!m_pPos || FindBoundary(m_pPos, m_nRemain) != 0)
        return false;
    const char* start = m_pPos + m_nBoundaryLength;
    int32_t after = m_nRemain - m_nBoundaryLength;
    int32_t partEnd = FindBoundary(start, after);
    if (partEnd < 0)
        return false;

    static const char kType[] = "Content-Type: ";
    const char* type = MultipartFind(start, static_cast<size_t>(partEnd), kType, sizeof(kType) - 1);
    if (!type)
        return false;
    const char* typeText = type + sizeof(kType) - 1;
    const char* crlf = MultipartFind(typeText, static_cast<size_t>(start + partEnd - typeText), "\r\n", 2);
    if (!crlf)
        return false;
    size_t typeLength = static_cast<size_t>(crlf - typeText);
    if (typeLength <= sizeof(part.szContentType) - 2) {
        memcpy(part.szContentType, typeText, typeLength);
        part.szContentType[typeLength] = '\0';
    } else {
        part.szContentType[0] = '\0';
    }

    const char* data = crlf + 2;
    size_t dataLength = static_cast<size_t>(start + partEnd - data);
    part.pData.reset(new (std::nothrow) char[dataLength + 1]);
    if (!part.pData)
        return false;
    memcpy(part.pData.get(), data, dataLength);
    part.pData[dataLength] = '\0';
    part.nLength = static_cast<int32_t>(dataLength + 1);

    m_pPos += m_nBoundaryLength + partEnd;
    m_nRemain -= m_nBoundaryLength + partEnd;
    return true;
}
