#include "cfl/further/CFLCU_GetUserCameraId.h"

#include <cstring>

namespace {

const CFLHelperField kUserCameraFields[] = {
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_userId", m_szUserId),
    CFL_HELPER_FIELD(CFLCU_GetUserCameraIdRequest, "_domainId", m_szDomainId),
};

}  // namespace

const CFLHelperForm CFLCU_GetUserCameraIdRequest::kForm = CFLMakeHelperForm(kUserCameraFields);

const CFLPacketDescriptor CFLCU_GetUserCameraIdDescriptor =
    CFLDescribe<CFLCU_GetUserCameraIdRequest, CFLCU_GetUserCameraIdResponse>();
