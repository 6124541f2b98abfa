#include "cfl/server/CFLNotifyPtsList.h"

#include <cstring>
#include <string>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"

namespace {

const CFLXmlField kNotifyPtsListAnswer[] = {
    CFL_XML_FIELD_F(CFLNotifyPtsListResponse, "result", m_nResult, CFL_XML_REQUIRED),
};

}  // namespace

const CFLXmlForm CFLNotifyPtsListResponse::kForm = CFLMakeXmlForm(kNotifyPtsListAnswer);

int32_t CFLNotifyPtsListRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    memset(m_body, 0, sizeof(m_body));
    m_nBodyLength = 0;
    m_nContentLength = m_nBuiltLength;
    if (m_nBuiltLength > 0 && m_nBuiltLength < HTTPCommon::kBodySize) {
        memcpy(m_body, m_built.data(), static_cast<size_t>(m_nBuiltLength));
        m_nBodyLength = m_nBuiltLength;
    }
    return SerializeMessage();
}

int32_t CFLNotifyPtsListRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE);
}

void CFLNotifyPtsListRequest::SetXml(const char* text, uint32_t length)
{
    m_xml.clear();
    m_nSize = 0;
    if (!text || length == 0)
        return;
    m_xml.assign(text, text + length);
    m_xml.push_back('\0');
    m_nSize = length;
}

int32_t CFLNotifyPtsListRequest::BuildBody()
{
    if (m_xml.empty() && m_nSize != 0)
        return -1;
    std::string text = "size=" + std::to_string(m_nSize) + "&xml=";
    if (!m_xml.empty())
        text.append(m_xml.data(), strnlen(m_xml.data(), m_xml.size()));
    m_built.assign(text.begin(), text.end());
    m_built.push_back('\0');
    m_nBuiltLength = static_cast<int32_t>(text.size());
    return 0;
}

int32_t CFLNotifyPtsListRequest::ParseBody(const char* text, int32_t n)
{
    if (!text || n < 1)
        return -1;
    size_t length = strnlen(text, static_cast<size_t>(n));
    std::vector<char> xml(static_cast<size_t>(n), '\0');
    bool sized = false;
    size_t pos = 0;
    while (pos < length) {
        const char* start = text + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', length - pos));
        // A rest that starts with "&" is one last piece.
        size_t end = amp && amp != start ? static_cast<size_t>(amp - text) : length;
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            const char* value = eq + 1;
            size_t valueAt = static_cast<size_t>(value - text);
            if (CFLKeyIs(key, keyLength, "xml")) {
                size_t take = CFLSizedValueLength(value, length - valueAt, sized ? int64_t{m_nSize} : -1);
                end = valueAt + take;
                const char* v = value;
                size_t vLength = take;
                CFLTrimSpan(&v, &vLength);
                size_t copy = vLength < static_cast<size_t>(n) - 1 ? vLength : static_cast<size_t>(n) - 1;
                memcpy(xml.data(), v, copy);
                xml[copy] = '\0';
            } else if (CFLKeyIs(key, keyLength, "size")) {
                const char* v = value;
                size_t vLength = end - valueAt;
                CFLTrimSpan(&v, &vLength);
                m_nSize = CFLPairNumber(v, vLength);
                sized = true;
            }
        }
        if (end >= length)
            break;
        pos = end + 1;
    }
    m_xml.swap(xml);
    return 0;
}

const CFLPacketDescriptor CFLNotifyPtsListDescriptor =
    CFLDescribe<CFLNotifyPtsListRequest, CFLNotifyPtsListResponse>();
