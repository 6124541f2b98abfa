#include "cfl/further/CFLVideoLockNotify.h"

namespace {

const CFLUrlField kVideoLockNotifyFields[] = {
    CFL_URL_FIELD_F(CFLVideoLockNotifyRequest, "cameraId", m_szCameraId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLVideoLockNotifyRequest, "opratorType", m_nOpratorType,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVideoLockNotifyRequest, "strMsg", m_szStrMsg, CFL_URL_HELPER),
};

}  // namespace

const CFLUrlForm CFLVideoLockNotifyRequest::kForm =
    CFLMakeUrlForm(kVideoLockNotifyFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLVideoLockNotifyDescriptor =
    CFLDescribe<CFLVideoLockNotifyRequest, CFLVideoLockNotifyResponse>();
