#include "Src/RWSDKSnvd.h"

#include "Src/RWSDKFacadeServices.h"
#include "Src/msg/SnvdMsg.h"

namespace RWSdk {

int RWSDKSnvd::RegisterToCms(const char* cmsIp, int cmsPort, int registerId)
{
    if (!cmsIp) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] login param error");
        return -1;
    }
    IRWSDKSnvdState* snvd = ServiceOf<IRWSDKSnvdState>();
    if (snvd && snvd->IsSnvdLogined()) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] login error, already logined");
        return -1;
    }
    return SendRequest<RegisterToCmsMsg>(RWSDK_CMD_REGISTER_TO_CMS, Module(RWSDK_MDL_CMS_SNVD), GATE_NONE,
                                         [&](RegisterToCmsMsg& p) {
                                             p.m_nRegisterId = registerId;
                                             CopyText(p.m_szCmsIp, cmsIp);
                                             p.m_nCmsPort = cmsPort;
                                         });
}

}  // namespace RWSdk
