#include "Module/RWSDKAbsentModule.h"

#include "Src/RWSDKLog.h"

namespace RWSdk {

RWSDKAbsentModule::~RWSDKAbsentModule()
{
    Stop();
}

int RWSDKAbsentModule::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] request type[%d] seq[%d]: module kind %d is not built",
              msg->GetPayload()->m_nTypeId, msg->GetPayload()->m_nSequence, GetModuleKind());
    return RWSDK_RET_MSG_INVALID_CMD;
}

}  // namespace RWSdk
