#include "cfl/further/CFLCUUploadFileBurned.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cfl/CFLBase64.h"
#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

void CFLCUUploadFileBurnedRequest::SetData(uint32_t length, const void* bytes)
{
    m_buffer.clear();
    m_nLength = length;
    if (bytes && length > 0) {
        const char* data = static_cast<const char*>(bytes);
        m_buffer.assign(data, data + length);
    }
}

int32_t CFLCUUploadFileBurnedRequest::BuildBody()
{
    size_t id = strnlen(m_szDeviceId, sizeof(m_szDeviceId));
    size_t name = strnlen(m_szFileName, sizeof(m_szFileName));
    if (!CFLIsSafeUrlValue(m_szDeviceId, id) || !CFLIsSafeUrlValue(m_szFileName, name))
        return -1;
    std::string encoded =
        m_buffer.empty() ? std::string() : CFLBase64Encode(m_buffer.data(), m_buffer.size());
    size_t size = encoded.size() + 584;
    std::vector<char> built(size, '\0');
    int n = snprintf(built.data(), size, "deviceId=%.*s&burnerId=%d&fileName=%.*s&action=%d&buf=%s",
                     static_cast<int>(id), m_szDeviceId, m_nBurnerId, static_cast<int>(name), m_szFileName,
                     m_nAction, encoded.c_str());
    if (n < 0 || static_cast<size_t>(n) >= size)
        return -1;
    m_buffer.swap(built);
    m_nLength = static_cast<uint32_t>(size);
    return 0;
}

int32_t CFLCUUploadFileBurnedRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 1)
        return -1;
    size_t n = strnlen(text, static_cast<size_t>(length));
    const char* end = text + n;
    const char* last = nullptr;
    for (const char* p = text; p < end; ++p) {
        if (*p == '&')
            last = p;
    }
    const char* piece = text;
    while (last && piece <= last) {
        const char* amp = static_cast<const char*>(memchr(piece, '&', static_cast<size_t>(last - piece) + 1));
        const char* eq = static_cast<const char*>(memchr(piece, '=', static_cast<size_t>(amp - piece)));
        if (eq && eq + 1 < amp) {
            const char* key = piece;
            size_t keyLength = static_cast<size_t>(eq - piece);
            std::string value(eq + 1, amp);
            if (CFLKeyIs(key, keyLength, "deviceId"))
                CFLCopyText(m_szDeviceId, value.data(), value.size());
            else if (CFLKeyIs(key, keyLength, "fileName"))
                CFLCopyText(m_szFileName, value.data(), value.size());
            else if (CFLKeyIs(key, keyLength, "burnerId"))
                m_nBurnerId = atoi(value.c_str());
            else if (CFLKeyIs(key, keyLength, "action"))
                m_nAction = atoi(value.c_str());
        }
        piece = amp + 1;
    }
    const char* dataPiece = last ? last + 1 : text;
    const char* eq = static_cast<const char*>(memchr(dataPiece, '=', static_cast<size_t>(end - dataPiece)));
    if (eq && eq + 1 < end) {
        size_t valueLength = static_cast<size_t>(end - eq - 1);
        std::vector<char> decoded(valueLength * 2, '\0');
        int32_t bytes = CFLBase64Decode(eq + 1, valueLength, reinterpret_cast<unsigned char*>(decoded.data()),
                                        decoded.size());
        m_buffer.swap(decoded);
        m_nLength = bytes > 0 ? static_cast<uint32_t>(bytes) : 0;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUUploadFileBurnedDescriptor =
    CFLDescribe<CFLCUUploadFileBurnedRequest, CFLCUUploadFileBurnedResponse>();
