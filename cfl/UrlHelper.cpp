#include "cfl/UrlHelper.h"

#include <strings.h>
#include <cinttypes>
#include <cstdlib>
#include <cstring>

bool CFLIsSafeUrlValue(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '&' || text[i] == '\r' || text[i] == '\n')
            return false;
    }
    return true;
}

namespace {

void Wipe(wbl::DStr& text)
{
    if (!text.empty())
        explicit_bzero(&text.str()[0], text.length());
}

}  // namespace

UrlHelper::~UrlHelper()
{
    Wipe(m_output);
    for (auto& pair : m_pairs)
        Wipe(pair.second);
}

int32_t UrlHelper::Parse(const char* text)
{
    if (!text)
        return 0;
    const char* pair = text;
    const char* value = nullptr;
    for (const char* p = text;; ++p) {
        if (*p == '=') {
            // Keys never hold "=": the first one splits, so values such as
            // URLs with a query survive.
            if (!value)
                value = p + 1;
        } else if (*p == '&' || *p == '\0') {
            if (value)
                m_pairs[wbl::DStr(pair, value - 1 - pair)] = wbl::DStr(value, p - value);
            if (*p == '\0')
                break;
            pair = p + 1;
            value = nullptr;
        }
    }
    return 0;
}

int32_t UrlHelper::Output(char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return -1;
    size_t length = m_output.length();
    if (length > 0)
        --length;
    if (m_bRefused || length > size - 1) {
        buffer[0] = '\0';
        return -1;
    }
    memcpy(buffer, m_output.data(), length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
}

const wbl::DStr* UrlHelper::Find(const char* name) const
{
    if (!name)
        return nullptr;
    auto it = m_pairs.find(wbl::DStr(name));
    return it == m_pairs.end() ? nullptr : &it->second;
}

int32_t UrlHelper::GetInt(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? wbl::DStr::atoi(value->c_str()) : 0;
}

int64_t UrlHelper::GetInt64(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? value->toInt64() : 0;
}

uint32_t UrlHelper::GetUInt(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? wbl::DStr::atoul(value->c_str()) : 0;
}

uint64_t UrlHelper::GetUInt64(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? wbl::DStr::atoull(value->c_str()) : 0;
}

float UrlHelper::GetFloat(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? static_cast<float>(strtod(value->c_str(), nullptr)) : 0.0f;
}

int32_t UrlHelper::GetString(const char* name, char* buffer, size_t size)
{
    const wbl::DStr* value = Find(name);
    wbl::DStr::strcpy_x(buffer, size, value ? value->c_str() : "");
    return 0;
}

std::string UrlHelper::GetStdString(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? value->str() : std::string();
}

wbl::DStr UrlHelper::GetDStr(const char* name)
{
    const wbl::DStr* value = Find(name);
    return value ? *value : wbl::DStr();
}

int32_t UrlHelper::AppendPair(const char* name, const char* value, size_t length)
{
    if (!name || !value || !CFLIsSafeUrlValue(name, strlen(name)) || !CFLIsSafeUrlValue(value, length)) {
        m_bRefused = true;
        return -1;
    }
    m_output += name;
    m_output += '=';
    m_output.append(value, length);
    m_output += '&';
    return 0;
}

int32_t UrlHelper::SetString(const char* name, const char* text)
{
    return AppendPair(name, text, text ? strlen(text) : 0);
}

int32_t UrlHelper::SetText(const char* name, const char* text)
{
    return SetString(name, text);
}

int32_t UrlHelper::SetStdString(const char* name, const std::string& text)
{
    return AppendPair(name, text.data(), text.size());
}

int32_t UrlHelper::SetDStr(const char* name, const wbl::DStr& text)
{
    return AppendPair(name, text.data(), text.length());
}

int32_t UrlHelper::SetInt64(const char* name, int64_t value)
{
    char number[32];
    wbl::DStr::sprintf_x(number, sizeof(number), "%" PRId64, value);
    return SetString(name, number);
}

int32_t UrlHelper::SetUInt64(const char* name, uint64_t value)
{
    char number[32];
    wbl::DStr::sprintf_x(number, sizeof(number), "%" PRIu64, value);
    return SetString(name, number);
}

int32_t UrlHelper::SetUInt(const char* name, uint32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%u", value);
    return SetString(name, number);
}

int32_t UrlHelper::SetInt(const char* name, int32_t value)
{
    char number[16];
    wbl::DStr::sprintf_x(number, sizeof(number), "%d", value);
    return SetString(name, number);
}

int32_t UrlHelper::SetFloat(const char* name, float value)
{
    char number[64];
    wbl::DStr::sprintf_x(number, sizeof(number), "%f", static_cast<double>(value));
    return SetString(name, number);
}

int32_t UrlHelper::AppendRaw(const char* text)
{
    if (!text || !CFLIsSafeUrlValue(text, strlen(text))) {
        m_bRefused = true;
        return -1;
    }
    m_output += text;
    m_output += '&';
    return 0;
}
