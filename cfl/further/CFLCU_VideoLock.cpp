#include "cfl/further/CFLCU_VideoLock.h"

namespace {

const CFLUrlField kVideoLockFields[] = {
    CFL_URL_FIELD_F(CFLCU_VideoLockRequest, "cameraId", m_szCameraId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCU_VideoLockRequest, "opratorType", m_nOpratorType, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCU_VideoLockRequest::kForm =
    CFLMakeUrlForm(kVideoLockFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCU_VideoLockDescriptor =
    CFLDescribe<CFLCU_VideoLockRequest, CFLCU_VideoLockResponse>();
