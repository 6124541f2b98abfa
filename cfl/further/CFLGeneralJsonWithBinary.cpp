#include "cfl/further/CFLGeneralJsonWithBinary.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {

int32_t MultipartParseJson(const char* begin, const char* end, wbl::Json::Value& value)
{
    wbl::Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(begin, end, &value, &errors) ? 0 : -1;
}

}  // namespace

int32_t CFLParseMultipartBody(const char* contentType, int32_t contentCode, const char* body, int32_t length,
                              wbl::Json::Value& value, std::vector<CFLBinaryPart>& parts)
{
    parts.clear();
    if (!body || length < 0)
        length = 0;
    static const char kPrefix[] = "multipart/form-data; boundary=";
    const char* prefix = contentType ? strstr(contentType, kPrefix) : nullptr;
    if (!prefix) {
        if (contentCode == HTTP_CONTENT_JSON && length > 0)
            return MultipartParseJson(body, body + length, value);
        return 0;
    }
    MultipartReader reader(body, length, prefix + sizeof(kPrefix) - 1);
    while (!reader.AtEnd()) {
        CFLBinaryPart part;
        if (!reader.ReadPart(part))
            return 0;
        if (strcmp(part.szContentType, "application/json") == 0) {
            const char* data = part.pData.get();
            if (MultipartParseJson(data, data + part.nLength - 1, value) != 0)
                return -1;
            continue;
        }
        parts.push_back(std::move(part));
    }
    return 0;
}

CFLGeneralJsonWithBinaryRequest::CFLGeneralJsonWithBinaryRequest()
{
    m_nOperation = kOperation;
}

int32_t CFLGeneralJsonWithBinaryRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

int32_t CFLGeneralJsonWithBinaryRequest::ParseMultipartBody(const char* body, int32_t length)
{
    return CFLParseMultipartBody(m_szContentType, m_nContentType, body, length, m_jsonValue, m_binaryParts);
}

CFLGeneralJsonWithBinaryResponse::CFLGeneralJsonWithBinaryResponse()
{
    m_nOperation = CFLGeneralJsonWithBinaryRequest::kOperation;
}

int32_t CFLGeneralJsonWithBinaryResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE_SMALL);
}

int32_t CFLGeneralJsonWithBinaryResponse::ParseMultipartBody(const char* body, int32_t length)
{
    return CFLParseMultipartBody(m_szContentType, m_nContentType, body, length, m_jsonValue, m_binaryParts);
}

const CFLPacketDescriptor CFLGeneralJsonWithBinaryDescriptor =
    CFLDescribe<CFLGeneralJsonWithBinaryRequest, CFLGeneralJsonWithBinaryResponse>();
