#include "Src/RWSDKMessage.h"

#include "Src/IRWSDKModule.h"
#include "Src/RWSDKMsgFactory.h"
#include "Src/RWSDKTime.h"

namespace RWSdk {

RWSDKMessage::RWSDKMessage(int typeId) : wbl::DMessage(0)
{
    if (!RWSDKMsgFactory::InRegistryRange(typeId))
        return;
    m_payload = wbl::DRefPtr<RWSDKCBMessage>::AdoptNew(RWSDKMsgFactory::CreatePayload(typeId));
    m_nCreateTime = RWSDKTime::GetCoarseTime();
}

RWSDKMessage::RWSDKMessage(RWSDKCBMessage* payload)
    : wbl::DMessage(0),
      m_payload(wbl::DRefPtr<RWSDKCBMessage>::AdoptNew(payload)),
      m_nCreateTime(RWSDKTime::GetCoarseTime())
{
}

RWSDKMessage::~RWSDKMessage()
{
    m_route.clear();
    m_payload.reset();
}

int PostMsg(wbl::DMessageQueue* reply, RWSDKMessage* msg, IRWSDKModule* target, bool clearRoute)
{
    if (!msg)
        return -1;
    if (clearRoute)
        msg->m_route.clear();
    if (!target)
        return -1;
    RWSDKCBMessage* payload = msg->GetPayload();
    if (!payload)
        return -1;
    payload->m_nKind = reply ? RWSDK_MSG_KIND_REQUEST : RWSDK_MSG_KIND_NOTIFY;
    if (reply)
        msg->m_route.emplace_back(reply);
    int result = target->Accept(payload) ? target->PushMsg(msg) : -1;
    if (result == 0)
        return 0;  // the target's thread owns the message now
    if (reply)
        msg->m_route.pop_back();
    return result;
}

void ReturnMsg(RWSDKMessage* msg, int result)
{
    if (!msg || msg->m_route.empty())
        return;
    wbl::DRefPtr<wbl::DMessageQueue> queue = std::move(msg->m_route.back());
    msg->m_route.pop_back();
    if (RWSDKCBMessage* payload = msg->GetPayload()) {
        payload->m_nResult = result;
        payload->m_nKind = RWSDK_MSG_KIND_RESPONSE;
    }
    queue->PushMsg(msg);  // answers are never refused; a stopped queue drops them
}

}  // namespace RWSdk
