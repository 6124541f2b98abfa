#include "cfl/CFLHeapUrlBody.h"

#include <cstdint>
#include <cstring>

void CFLHeapUrlBody::SetData(uint32_t length, const void* bytes)
{
    m_data.clear();
    m_nDataLen = 0;
    if (!bytes || length == 0)
        return;
    const char* data = static_cast<const char*>(bytes);
    m_data.assign(data, data + length);
    m_data.push_back('\0');
    m_nDataLen = length;
}

int32_t CFLHeapUrlBody::DataText(std::string& value) const
{
    if (!m_data.empty())
        value.assign(m_data.data(), strnlen(m_data.data(), m_data.size() - 1));
    return 0;
}

void CFLHeapUrlBody::KeepData(const char* value, size_t length)
{
    m_data.assign(value, value + length);
    m_data.push_back('\0');
}

int32_t CFLHeapUrlBody::Build(const CFLUrlForm& form, const void* packet)
{
    if (m_nDataLen != 0 && m_data.empty())
        return -1;
    std::string text;
    if (CFLUrlFormAppend(form, packet, text) < 0)
        return -1;
    // A body past what Content-Length can state is refused, never cut.
    if (text.size() > static_cast<size_t>(INT32_MAX))
        return -1;
    m_nBuiltLength = static_cast<int32_t>(text.size());
    m_built.assign(text.c_str(), text.c_str() + text.size() + 1);
    return 0;
}

int32_t CFLHeapUrlBody::Parse(const CFLUrlForm& form, void* packet, const char* text, int32_t length,
                              uint32_t pieces, Length rule)
{
    if (!text || length < 0)
        return -1;
    m_data.clear();
    CFLUrlFormReadLeading(form, packet, text, static_cast<size_t>(length), pieces);
    size_t held = m_data.empty() ? 0 : m_data.size() - 1;
    if (rule == Length::Held || m_nDataLen > held)
        m_nDataLen = static_cast<uint32_t>(held);
    return 0;
}

void CFLHeapUrlBody::KeepCutCopy(const char* text, int32_t length, uint32_t pieces)
{
    if (!text || length < 0)
        return;
    m_built.assign(text, text + length);
    m_built.push_back('\0');
    m_nBuiltLength = length + 1;
    CutInPlace(m_built.data(), length, pieces);
}

void CFLHeapUrlBody::CutInPlace(char* text, int32_t length, uint32_t pieces)
{
    if (!text || length < 0)
        return;
    char* copy = text;
    const size_t size = strnlen(copy, static_cast<size_t>(length));
    size_t pos = 0;
    for (uint32_t number = 1;; ++number) {
        char* start = copy + pos;
        const size_t rest = size - pos;
        char* amp = static_cast<char*>(memchr(start, '&', rest));
        const bool last = !amp || amp == start || number == pieces;
        const size_t piece = last ? rest : static_cast<size_t>(amp - start);
        if (char* eq = static_cast<char*>(memchr(start, '=', piece)))
            *eq = '\0';
        if (last)
            return;
        *amp = '\0';
        pos = static_cast<size_t>(amp - copy) + 1;
    }
}
