#include "cfl/client/CFLCUSit.h"

namespace {

const CFLUrlField kSitFields[] = {
    CFL_URL_FIELD(CFLCUSitRequest, "clientid", m_nClientId),
    CFL_URL_FIELD_F(CFLCUSitRequest, "pointX", m_nPointX, CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSitRequest, "pointY", m_nPointY, CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSitRequest, "pointZ", m_nPointZ, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCUSitRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUSitRequest, "devid", m_szDevId),
    CFL_URL_FIELD_F(CFLCUSitRequest, "extend", m_nExtend, CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSitRequest, "stepX", m_nStepX, CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUSitRequest, "stepY", m_nStepY, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCUSitRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUSitRequest, "sn", m_szSn),
};

}  // namespace

const CFLUrlForm CFLCUSitRequest::kForm = CFLMakeUrlForm(kSitFields, 384, 512);

const CFLPacketDescriptor CFLCUSitDescriptor = CFLDescribe<CFLCUSitRequest, CFLCUSitResponse>();
