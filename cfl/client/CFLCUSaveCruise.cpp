#include "cfl/client/CFLCUSaveCruise.h"

namespace {

const CFLUrlField kSaveCruiseFields[] = {
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "xml", m_szXml),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "CruiseId", m_nCruiseId),
    CFL_URL_FIELD(CFLCUSaveCruiseRequest, "isCruiseEmpty", m_bIsCruiseEmpty),
};

}  // namespace

// A whole cruise text of 7167 characters fits the work buffer.
const CFLUrlForm CFLCUSaveCruiseRequest::kForm = CFLMakeUrlForm(kSaveCruiseFields, 7296, 7296);

const CFLPacketDescriptor CFLCUSaveCruiseDescriptor =
    CFLDescribe<CFLCUSaveCruiseRequest, CFLCUSaveCruiseResponse>();
