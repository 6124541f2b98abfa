#include "cfl/CFLLargeMessage.h"

#include <cstring>
#include <new>
#include <string>

#include "cfl/CFLUrlForm.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

constexpr size_t kEnvelopeRoom = 1024;

bool KeyIs(const char* key, size_t length, const char* name)
{
    return length == strlen(name) && memcmp(key, name, length) == 0;
}

}  // namespace

void CFLLargeBody::SetData(const void* bytes, uint32_t length)
{
    m_pData.reset();
    m_pDataView = nullptr;
    m_nDataLength = 0;
    if (!bytes || length == 0)
        return;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!copy)
        return;
    memcpy(copy.get(), bytes, length);
    copy[length] = '\0';
    m_pData = std::move(copy);
    m_pDataView = m_pData.get();
    m_nDataLength = length;
}

int32_t CFLLargeBody::Encode(const ParamsFn& fill)
{
    std::string xml;
    try {
        CXmlDocument doc;
        doc.NewDoc("1.0", "UTF-8", "");
        doc.AddNode("Params");
        int32_t result = fill ? fill(doc) : 0;
        if (result < 0)
            return result;
        doc.LeaveNode();
        doc.SaveString(xml);
    } catch (const std::string&) {
        return -1;
    }

    char number[64];
    std::string head = "paramsLen=";
    wbl::DStr::sprintf_x(number, sizeof(number), "%u", static_cast<uint32_t>(xml.size()));
    head += number;
    head += "&paramsData=";
    head += xml;
    head += "&size=";
    wbl::DStr::sprintf_x(number, sizeof(number), "%u", m_nDataLength);
    head += number;
    head += "&data=";

    uint64_t capacity = static_cast<uint64_t>(m_nDataLength) + xml.size() + kEnvelopeRoom;
    uint64_t length = static_cast<uint64_t>(head.size()) + m_nDataLength;
    if (length > static_cast<uint64_t>(INT32_MAX) || length + 1 > capacity)
        return -1;
    std::unique_ptr<char[]> body(new (std::nothrow) char[capacity]());
    if (!body)
        return -1;
    memcpy(body.get(), head.data(), head.size());
    if (m_nDataLength > 0)
        memcpy(body.get() + head.size(), m_pData.get(), m_nDataLength);
    m_pBody = std::move(body);
    m_nBodyLength = static_cast<int32_t>(length);
    m_nPrepared = -1;
    return 0;
}

char* CFLLargeBody::Prepare(int32_t length)
{
    if (length < 0)
        return nullptr;
    m_pBody.reset(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    m_nBodyLength = 0;
    m_nPrepared = m_pBody ? length : -1;
    return m_pBody.get();
}

int32_t CFLLargeBody::Decode(const char* bytes, int32_t length, const ParamsFn& read)
{
    if (!bytes)
        return -1;
    size_t n = length > 0 ? static_cast<size_t>(length) : 0;
    std::unique_ptr<char[]> body;
    if (bytes == m_pBody.get() && length == m_nPrepared) {
        body = std::move(m_pBody);  // collected into place by the reassembler
    } else {
        body.reset(new (std::nothrow) char[n + 1]);
        if (!body)
            return -1;
        memcpy(body.get(), bytes, n);
    }
    body[n] = '\0';
    m_pData.reset();
    m_pDataView = nullptr;
    m_pBody.reset();
    m_nPrepared = -1;
    m_nDataLength = 0;
    m_nBodyLength = 0;
    const char* text = body.get();

    std::string params;
    int64_t statedParams = -1;
    uint32_t size = 0;
    uint32_t copied = 0;
    const char* dataStart = nullptr;
    size_t pos = 0;
    // The first three pairs end at the next "&", the fourth runs to the end
    // of the body, so the data may hold any byte.
    for (int pair = 0; pair < 4 && pos <= n; ++pair) {
        const char* start = text + pos;
        size_t left = n - pos;
        const char* amp = pair == 3 ? nullptr : static_cast<const char*>(memchr(start, '&', left));
        bool last = !amp || amp == start;
        size_t end = last ? left : static_cast<size_t>(amp - start);
        const char* eq = static_cast<const char*>(memchr(start, '=', end));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            const char* value = eq + 1;
            size_t valueOffset = static_cast<size_t>(value - start);
            size_t valueLength = end - valueOffset;
            if (KeyIs(key, keyLength, "paramsLen")) {
                statedParams = wbl::DStr::asInt64(std::string(value, valueLength).c_str());
            } else if (KeyIs(key, keyLength, "paramsData")) {
                // Read by the stated length when it ends right before a "&"
                // (or the body): the document may hold escaped characters.
                size_t room = left - valueOffset;
                if (statedParams >= 0 && static_cast<uint64_t>(statedParams) <= room &&
                    (static_cast<size_t>(statedParams) == room || value[statedParams] == '&')) {
                    valueLength = static_cast<size_t>(statedParams);
                    end = valueOffset + valueLength;
                    last = end >= left;
                }
                params.assign(value, strnlen(value, valueLength));
            } else if (KeyIs(key, keyLength, "size")) {
                size = wbl::DStr::atoul(std::string(value, valueLength).c_str());
            } else if (KeyIs(key, keyLength, "data")) {
                size_t available = n - static_cast<size_t>(value - text);
                copied = size < available ? size : static_cast<uint32_t>(available);
                dataStart = value;
            }
        }
        if (last)
            break;
        pos += end + 1;
    }
    // The data holds what was there, never more than the sender's "size".
    if (!dataStart) {
        static const char kEmpty[1] = {'\0'};
        m_pDataView = kEmpty;
        copied = 0;
    } else if (dataStart + copied == text + n) {
        m_pDataView = dataStart;
    } else {
        m_pData.reset(new (std::nothrow) char[static_cast<size_t>(copied) + 1]);
        if (!m_pData)
            return -1;
        memcpy(m_pData.get(), dataStart, copied);
        m_pData[copied] = '\0';
        m_pDataView = m_pData.get();
    }
    m_pBody = std::move(body);
    m_nBodyLength = static_cast<int32_t>(n + 1 > INT32_MAX ? INT32_MAX : n + 1);
    m_nDataLength = copied;

    try {
        CXmlDocument doc;
        doc.LoadString(params.c_str());
        doc.EnterNode("Params");
        int32_t result = read ? read(doc) : 0;
        if (result < 0)
            return result;
        doc.LeaveNode();
    } catch (const std::string&) {
        return -2;
    }
    return 0;
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::Decode(const char* bytes, int32_t length)
{
    return this->DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::FillParams(CXmlDocument&)
{
    return 0;
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::ReadParams(CXmlDocument&)
{
    return 0;
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::EncodeBody()
{
    int32_t result = m_large.Encode([this](CXmlDocument& doc) { return FillParams(doc); });
    m_bBodyBuilt = result == 0;
    return result;
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::DecodeBody(const char* bytes, int32_t length)
{
    return m_large.Decode(bytes, length, [this](CXmlDocument& doc) { return ReadParams(doc); });
}

template <class Base>
int32_t CFLLargeMessageBase<Base>::EncodeLargeHead()
{
    HTTPCommon& http = this->Http();
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    http.m_nContentLength = m_large.BodyLength();
    if (m_large.BodyLength() > 0 && m_large.BodyLength() < HTTPCommon::kBodySize &&
        http.SetBody(m_large.Body(), m_large.BodyLength()) < 0)
        return -1;
    return http.Serialize() ? 0 : -1;
}

template class CFLLargeMessageBase<CFLMessageRequest>;
template class CFLLargeMessageBase<CFLMessageResponse>;

CFLLargeMessageRequest::CFLLargeMessageRequest() = default;

int32_t CFLLargeMessageRequest::Encode()
{
    BuildRequestURI();
    return EncodeLargeHead();
}

CFLLargeMessageResponse::CFLLargeMessageResponse() = default;

int32_t CFLLargeMessageResponse::Encode()
{
    if (!BodyBuilt())
        return SerializeMessage();
    return EncodeLargeHead();
}
