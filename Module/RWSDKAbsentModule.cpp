#include "Module/RWSDKAbsentModule.h"

#include "Src/RWSDKLog.h"

namespace RWSdk {

RWSDKAbsentModule::~RWSDKAbsentModule()
{
    Stop();
}

void RWSDKAbsentModule::DispatchMsg(wbl::DMessage* raw)
{
    RWSDKMessage* msg = dynamic_cast<RWSDKMessage*>(raw);
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (payload && payload->m_nKind == RWSDK_MSG_KIND_REQUEST) {
        ReturnMsg(msg, DealWithOneRequest(msg));
        return;
    }
    RWSDKModule::DispatchMsg(raw);
}

int RWSDKAbsentModule::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] request type[%d] seq[%d]: module kind %d is not built",
              msg->GetPayload()->m_nTypeId, msg->GetPayload()->m_nSequence, GetModuleKind());
    return RWSDK_RET_MSG_INVALID_CMD;
}

}  // namespace RWSdk
