#include "cfl/CFLHeapUrlBody.h"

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
