#pragma once

#include "Src/RWSDKCBMessage.h"
#include "wbl/msg/DMessage.h"
#include "wbl/ref/DRefObj.h"

namespace GXM {

// A worker message holding a copy of an SDK message; its id is the SDK type.
class CallbackInfo : public wbl::DMessage {
public:
    CallbackInfo(int typeId, RWSdk::RWSDKCBMessage* copy) : wbl::DMessage(typeId), m_copy(copy) {}
    RWSdk::RWSDKCBMessage* Get() const { return m_copy.get(); }

    // A copy of the payload as its own class when it is one of the live-stream
    // messages, else a bare copy of the common fields. Never null.
    static wbl::DRefPtr<CallbackInfo> Copy(const RWSdk::RWSDKCBMessage& message);

private:
    wbl::DRefPtr<RWSdk::RWSDKCBMessage> m_copy;
};

}  // namespace GXM
