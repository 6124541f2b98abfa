#include "cfl/client/CFLCUDeviceSet.h"

namespace {

const CFLUrlField kDeviceSetFields[] = {
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "stream", m_nStream),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "quality", m_nQuality),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "rate", m_nRate),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUDeviceSetRequest, "devid", m_szDevId),
};

const CFLXmlField kDeviceSetXml[] = {
    CFL_XML_FIELD(CFLCUDeviceSetResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUDeviceSetResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUDeviceSetResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUDeviceSetRequest::kForm = CFLMakeUrlForm(kDeviceSetFields, 192, 1024);
const CFLXmlForm CFLCUDeviceSetResponse::kForm = CFLMakeXmlForm(kDeviceSetXml);

const CFLPacketDescriptor CFLCUDeviceSetDescriptor =
    CFLDescribe<CFLCUDeviceSetRequest, CFLCUDeviceSetResponse>();
