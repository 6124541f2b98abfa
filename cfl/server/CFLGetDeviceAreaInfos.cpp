#include "cfl/server/CFLGetDeviceAreaInfos.h"

namespace {

const CFLUrlField kGetDeviceAreaInfosFields[] = {
    CFL_URL_FIELD(CFLGetDeviceAreaInfosRequest, "devid", m_szDevId),
};

const CFLXmlField kGetDeviceAreaInfosAnswer[] = {
    CFL_XML_FIELD_F(CFLGetDeviceAreaInfosResponse, "devid", m_szDevId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLGetDeviceAreaInfosResponse, "areaType", m_szAreaType, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLGetDeviceAreaInfosResponse, "areaVersion", m_szAreaVersion, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLGetDeviceAreaInfosRequest::kForm = CFLServerForm(kGetDeviceAreaInfosFields, 192, 128);
const CFLXmlForm CFLGetDeviceAreaInfosResponse::kForm = CFLMakeXmlForm(kGetDeviceAreaInfosAnswer);

const CFLPacketDescriptor CFLGetDeviceAreaInfosDescriptor =
    CFLDescribe<CFLGetDeviceAreaInfosRequest, CFLGetDeviceAreaInfosResponse>();
