#include "cfl/client/CFLCUCameraOperation.h"

namespace {

const CFLUrlField kCameraOperationFields[] = {
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "operation", m_nCameraOperation),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "step", m_nStep),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "stop", m_nStop),
    CFL_URL_FIELD(CFLCUCameraOperationRequest, "sn", m_szSn),
};

const CFLXmlField kCameraOperationXml[] = {
    CFL_XML_FIELD(CFLCUCameraOperationResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUCameraOperationResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUCameraOperationResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUCameraOperationRequest::kForm = CFLMakeUrlForm(kCameraOperationFields, 256, 128);
const CFLXmlForm CFLCUCameraOperationResponse::kForm = CFLMakeXmlForm(kCameraOperationXml);

const CFLPacketDescriptor CFLCUCameraOperationDescriptor =
    CFLDescribe<CFLCUCameraOperationRequest, CFLCUCameraOperationResponse>();
