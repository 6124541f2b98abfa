#include "cfl/further/CFLCUNotifyInformation.h"

#include <cstring>

#include "cfl/CFLBase64.h"

namespace {

using NotifyInformation = CFLCUNotifyInformationRequest;

int32_t WriteInformationData(const void* object, std::string& value)
{
    value = static_cast<const NotifyInformation*>(object)->m_strDataText;
    return 0;
}

void ReadInformationData(void* object, const char* value, size_t length)
{
    static_cast<NotifyInformation*>(object)->m_strDataText.assign(value, length);
}

const CFLUrlField kNotifyInformationFields[] = {
    CFL_URL_FIELD(NotifyInformation, "type", m_nType),
    CFL_URL_FIELD(NotifyInformation, "count", m_nCount),
    CFL_URL_FIELD(NotifyInformation, "length", m_nLength),
    CFL_URL_CUSTOM("data", WriteInformationData, ReadInformationData, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUNotifyInformationRequest::kBodyForm =
    CFLMakeUrlForm(kNotifyInformationFields, 1024, 1024);

int32_t CFLCUNotifyInformationRequest::Encode()
{
    BuildRequestURI();
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    return SerializeMessage();
}

int32_t CFLCUNotifyInformationRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

void CFLCUNotifyInformationRequest::SetData(uint32_t length, const void* bytes)
{
    m_data.clear();
    m_nDataLength = 0;
    if (!bytes || length == 0)
        return;
    std::string text = CFLBase64Encode(bytes, length);
    m_data.assign(text.begin(), text.end());
    m_data.push_back('\0');
    m_nDataLength = static_cast<uint32_t>(text.size());
}

int32_t CFLCUNotifyInformationRequest::BuildBody()
{
    if (m_nDataLength != 0 && m_data.empty())
        return -1;
    m_nLength = m_nDataLength;
    m_strDataText.assign(m_data.empty() ? "" : m_data.data());
    std::string text;
    int32_t result = CFLUrlFormAppend(kBodyForm, this, text);
    m_strDataText.clear();
    if (result < 0)
        return -1;
    m_nBuiltLength = static_cast<int32_t>(text.size());
    m_built.assign(text.c_str(), text.c_str() + text.size() + 1);
    return 0;
}

int32_t CFLCUNotifyInformationRequest::ParseBody(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    m_built.assign(text, text + length);
    m_built.push_back('\0');
    m_nBuiltLength = length + 1;
    m_data.assign(static_cast<size_t>(length) + 1, '\0');
    m_nDataLength = 0;
    m_nLength = 0;
    m_strDataText.clear();
    CFLUrlFormReadLeading(kBodyForm, this, text, static_cast<size_t>(length), 4);
    size_t n = strnlen(m_strDataText.c_str(), m_strDataText.size());
    if (m_nLength > 0 && n > 0) {
        int32_t decoded =
            CFLBase64Decode(m_strDataText.data(), n, reinterpret_cast<unsigned char*>(m_data.data()),
                            static_cast<size_t>(length));
        m_nDataLength = decoded > 0 ? static_cast<uint32_t>(decoded) : 0;
    }
    m_strDataText.clear();
    return 0;
}

const CFLPacketDescriptor CFLCUNotifyInformationDescriptor =
    CFLDescribe<CFLCUNotifyInformationRequest, CFLCUNotifyInformationResponse>();
