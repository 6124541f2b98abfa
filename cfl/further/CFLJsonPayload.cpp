#include "cfl/further/CFLJsonPayload.h"

#include <cstring>

#include "cfl/CFLJsonBody.h"
#include "net/HTTPCommon.h"

int32_t CFLJsonPayload::SerializeJson()
{
    wbl::Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    std::string text = wbl::Json::writeString(builder, m_jsonValue);
    int32_t type = m_http.m_nCompressType;
    int32_t before = m_http.m_nBeforeCompressLength;
    int32_t before64 = m_http.m_nBeforeBase64Length;
    int32_t result = CFLCompressJsonBody(text, type, before, before64);
    if (result == 0) {
        m_http.m_nCompressType = type;
        m_http.m_nBeforeCompressLength = before;
        m_http.m_nBeforeBase64Length = before64;
    }
    m_strJsonText.swap(text);
    return result;
}

int32_t CFLJsonPayload::DecodeJson(const char* text, size_t length)
{
    return CFLDecodeJsonBody(m_jsonValue, text, length, m_http.m_nCompressType,
                             m_http.m_nBeforeCompressLength, m_http.m_nBeforeBase64Length);
}

int32_t CFLJsonPayload::DecodeJson(const char* text)
{
    if (!text)
        return DecodeJson(text, 0);
    if (text == m_http.m_body) {
        int32_t held = m_http.m_nBodyLength;
        if (held < 0)
            held = 0;
        if (held > HTTPCommon::kBodySize)
            held = HTTPCommon::kBodySize;
        return DecodeJson(text, strnlen(text, static_cast<size_t>(held)));
    }
    return DecodeJson(text, strlen(text));
}
