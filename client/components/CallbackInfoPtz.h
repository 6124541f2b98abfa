#pragma once

#include "Src/RWSDKCBMessage.h"
#include "wbl/msg/DMessage.h"
#include "wbl/ref/DRefObj.h"

namespace GXM {

// A copy of an SDK reply or notice queued to a component's worker; its
// message type is the SDK message type.
class CallbackInfoPtz : public wbl::DMessage {
public:
    CallbackInfoPtz(int type, RWSdk::RWSDKCBMessage* copy) : wbl::DMessage(type), m_pMsg(copy) {}
    RWSdk::RWSDKCBMessage* Msg() const { return m_pMsg.get(); }

private:
    wbl::DRefPtr<RWSdk::RWSDKCBMessage> m_pMsg;
};

}  // namespace GXM
