#include "cfl/client/CFLCUQueryCarInfoRequest.h"

namespace {

const CFLUrlField kCarInfoFields[] = {
    CFL_URL_FIELD(CFLCUQueryCarInfoRequest, "cameraid", m_szCameraId),
};

const CFLXmlField kCarInfoAnswerFields[] = {
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "name", m_szName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "gender", m_nGender, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "department", m_szDepartment, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "mobile", m_szMobile, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "phone", m_szPhone, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "remark", m_szRemark, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUQueryCarInfoResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD(CFLCUQueryCarInfoResponse, "identification", m_szIdentification),
    CFL_XML_FIELD(CFLCUQueryCarInfoResponse, "addr", m_szAddr),
    CFL_XML_FIELD(CFLCUQueryCarInfoResponse, "position", m_szPosition),
};

const CFLUrlField kACCStateFields[] = {
    CFL_URL_FIELD(CFLCUQueryACCStateRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLCUQueryCarInfoRequest::kForm = CFLMakeUrlForm(kCarInfoFields, 192, 512);
const CFLXmlForm CFLCUQueryCarInfoResponse::kForm = CFLMakeXmlForm(kCarInfoAnswerFields);
const CFLUrlForm CFLCUQueryACCStateRequest::kForm = CFLMakeUrlForm(kACCStateFields);

int32_t CFLCUQueryACCStateRequest::Encode()
{
    return EncodeUrlForm(kForm, this);
}

int32_t CFLCUQueryACCStateRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    CFLReadUselessPair(m_body, m_nBodyLength, m_szUseless);
    return result;
}
