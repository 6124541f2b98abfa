#include "cfl/client/CFLCUGetDeviceStreamType.h"

namespace {

const CFLUrlField kGetDeviceStreamTypeFields[] = {
    CFL_URL_FIELD(CFLCUGetDeviceStreamTypeRequest, "id", m_szDevId),
};

const CFLXmlField kGetDeviceStreamTypeXml[] = {
    CFL_XML_FIELD_F(CFLCUGetDeviceStreamTypeResponse, "streamtype", m_nStreamType, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUGetDeviceStreamTypeRequest::kForm =
    CFLMakeUrlForm(kGetDeviceStreamTypeFields, 128, 128);
const CFLXmlForm CFLCUGetDeviceStreamTypeResponse::kForm = CFLMakeXmlForm(kGetDeviceStreamTypeXml);

const CFLPacketDescriptor CFLCUGetDeviceStreamTypeDescriptor =
    CFLDescribe<CFLCUGetDeviceStreamTypeRequest, CFLCUGetDeviceStreamTypeResponse>();
