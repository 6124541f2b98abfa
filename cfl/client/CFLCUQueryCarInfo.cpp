#include "cfl/client/CFLCUQueryCarInfo.h"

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

}  // namespace

const CFLUrlForm CFLCUQueryCarInfoRequest::kForm = CFLMakeUrlForm(kCarInfoFields, 192, 512);
const CFLXmlForm CFLCUQueryCarInfoResponse::kForm = CFLMakeXmlForm(kCarInfoAnswerFields);

const CFLPacketDescriptor CFLCUQueryCarInfoDescriptor =
    CFLDescribe<CFLCUQueryCarInfoRequest, CFLCUQueryCarInfoResponse>();
