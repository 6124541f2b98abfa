#include "cfl/further/CFLShareRtspUrl.h"

namespace {

const CFLHelperField kShareRtspFields[] = {
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_operateCode", m_nOperateCode),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_fromCameraID", m_szFromCameraID),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_toCameraID", m_szToCameraID),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_rtspUrl", m_szRtspUrl),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_shareCameraID", m_szShareCameraID),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_token", m_nToken),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_grade", m_nGrade),
    CFL_HELPER_FIELD(CFLShareRtspUrlRequest, "_sessionId", m_nSessionId),
};

const CFLHelperField kShareRtspAnswer[] = {
    CFL_HELPER_FIELD(CFLShareRtspUrlResponse, "_fromCameraID", m_szFromCameraID),
    CFL_HELPER_FIELD(CFLShareRtspUrlResponse, "_toCameraID", m_szToCameraID),
    CFL_HELPER_FIELD(CFLShareRtspUrlResponse, "_sessionId", m_nSessionId),
    CFL_HELPER_FIELD(CFLShareRtspUrlResponse, "_operateCode", m_nOperateCode),
};

}  // namespace

const CFLHelperForm CFLShareRtspUrlRequest::kForm = CFLMakeHelperForm(kShareRtspFields);
const CFLHelperForm CFLShareRtspUrlResponse::kForm = CFLMakeHelperForm(kShareRtspAnswer);

const CFLPacketDescriptor CFLShareRtspUrlDescriptor =
    CFLDescribe<CFLShareRtspUrlRequest, CFLShareRtspUrlResponse>();
