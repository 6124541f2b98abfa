#include "cfl/further/CFLCU_VideoShare.h"

namespace {

const CFLHelperField kVideoShareFields[] = {
    CFL_HELPER_FIELD(CFLCU_VideoShareRequest, "_operateCode", m_nOperateCode),
    CFL_HELPER_FIELD(CFLCU_VideoShareRequest, "_fromCameraID", m_szFromCameraID),
    CFL_HELPER_FIELD(CFLCU_VideoShareRequest, "_toCameraID", m_szToCameraID),
    CFL_HELPER_FIELD(CFLCU_VideoShareRequest, "_rtspUrl", m_szRtspUrl),
    CFL_HELPER_FIELD(CFLCU_VideoShareRequest, "_shareCameraID", m_szShareCameraID),
};

const CFLHelperField kVideoShareAnswer[] = {
    CFL_HELPER_FIELD(CFLCU_VideoShareResponse, "_fromCameraID", m_szFromCameraID),
    CFL_HELPER_FIELD(CFLCU_VideoShareResponse, "_toCameraID", m_szToCameraID),
};

}  // namespace

const CFLHelperForm CFLCU_VideoShareRequest::kForm = CFLMakeHelperForm(kVideoShareFields);
const CFLHelperForm CFLCU_VideoShareResponse::kForm = CFLMakeHelperForm(kVideoShareAnswer);

const CFLPacketDescriptor CFLCU_VideoShareDescriptor =
    CFLDescribe<CFLCU_VideoShareRequest, CFLCU_VideoShareResponse>();
