#include "cfl/server/CFLNotifyAreas.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

void CFLNotifyAreasRequest::SetData(const void* bytes, uint32_t length)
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

int32_t CFLNotifyAreasRequest::BuildBody()
{
    if (m_data.empty() && m_nCount != 0)
        return -1;
    size_t idLength = strnlen(m_szIdText, sizeof(m_szIdText));
    if (!CFLIsSafeUrlValue(m_szIdText, idLength))
        return -1;
    std::string text =
        "id=" + std::string(m_szIdText, idLength) + "&count=" + std::to_string(m_nCount) + "&data=";
    // The body is built to its length, not into a count + 1024 byte buffer:
    // nothing is ever sent cut.
    if (!m_data.empty())
        text.append(m_data.data(), strnlen(m_data.data(), m_data.size()));
    m_built.assign(text.begin(), text.end());
    m_built.push_back('\0');
    m_nBuiltLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLNotifyAreasRequest::ParseBody(const char* text, int32_t length, uint32_t size)
{
    if (!text || length < 1)
        return -1;
    // With no room for data none is kept, and a later BuildBody with a count
    // refuses rather than read from a buffer that holds nothing.
    m_data.assign(size, '\0');
    size_t n = strnlen(text, static_cast<size_t>(length));
    auto read = [this, size](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "id")) {
            CFLCopyText(m_szIdText, value, valueLength);
        } else if (CFLKeyIs(key, keyLength, "count")) {
            m_nCount = CFLPairNumber(value, valueLength);
        } else if (CFLKeyIs(key, keyLength, "data") && size > 0) {
            size_t take = valueLength < size - 1 ? valueLength : size - 1;
            memcpy(m_data.data(), value, take);
            m_data[take] = '\0';
        }
    };
    // A piece that starts with "&" runs to the end.
    size_t pos = 0;
    for (int piece = 0; piece < 3 && pos <= n; ++piece) {
        const char* start = text + pos;
        size_t end = n;
        if (piece < 2 && pos < n && text[pos] != '&') {
            const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
            if (amp)
                end = static_cast<size_t>(amp - text);
        }
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            read(key, keyLength, eq + 1, end - static_cast<size_t>(eq + 1 - text));
        }
        if (end >= n)
            break;
        pos = end + 1;
    }
    return 0;
}

const CFLPacketDescriptor CFLNotifyAreasDescriptor =
    CFLDescribe<CFLNotifyAreasRequest, CFLNotifyAreasReponse>();
