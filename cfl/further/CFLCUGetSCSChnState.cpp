#include "cfl/further/CFLCUGetSCSChnState.h"

namespace {

const CFLUrlField kCUGetSCSChnStateFields[] = {
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateRequest, "chnId", m_szChnId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateRequest, "label", m_nLabel, CFL_URL_HELPER | CFL_URL_SIGNED),
};

const CFLUrlField kCUGetSCSChnStateAnswer[] = {
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "res", m_nRes, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "chnId", m_szChnId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "devType", m_nDevType, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "time", m_szTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "var", m_nVar, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetSCSChnStateResponse, "des", m_szDes, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLCUGetSCSChnStateRequest::kForm =
    CFLMakeUrlForm(kCUGetSCSChnStateFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLCUGetSCSChnStateResponse::kForm =
    CFLMakeUrlForm(kCUGetSCSChnStateAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUGetSCSChnStateDescriptor =
    CFLDescribe<CFLCUGetSCSChnStateRequest, CFLCUGetSCSChnStateResponse>();
