#include "cfl/client/CFLCUGetDeviceStatus.h"

namespace {

const CFLUrlField kGetDeviceStatusFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceStatusRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetDeviceStatusRequest, "id", m_szDevId),
};

const CFLXmlField kGetDeviceStatusXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDeviceStatusResponse, "status", m_nStatus, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUGetDeviceStatusRequest::kForm = CFLMakeUrlForm(kGetDeviceStatusFields, 128, 128);
const CFLXmlForm CFLCUGetDeviceStatusResponse::kForm = CFLMakeXmlForm(kGetDeviceStatusXml);

const CFLPacketDescriptor CFLCUGetDeviceStatusDescriptor =
    CFLDescribe<CFLCUGetDeviceStatusRequest, CFLCUGetDeviceStatusResponse>();
