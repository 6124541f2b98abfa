#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "wbl/base/DCast.h"
#include "wbl/msg/DMessage.h"
#include "wbl/msg/DMessageQueue.h"

namespace RWSdk {

class IRWSDKModule;

// The envelope every SDK message travels in: the payload, the stack of reply
// queues it returns along, and when it was made. Owned by one thread at a
// time (the sender until the push, then the receiving queue's thread), so
// nothing in it is locked.
class RWSDKMessage : public wbl::DMessage {
public:
    // Creates the payload of the type id's class, when it has one (test the
    // payload before use).
    explicit RWSDKMessage(int typeId);
    ~RWSDKMessage() override;

    // What RWSDKMessage(id) makes for the type id whose registered class is
    // T, for a sender that knows that class: no look-up in the registry, and
    // payload is the new payload, typed. Null (payload too) when memory ran out.
    template <class T>
    static RWSDKMessage* NewOf(T*& payload)
    {
        payload = new (std::nothrow) T();
        if (!payload)
            return nullptr;
        RWSDKMessage* msg = new (std::nothrow) RWSDKMessage(static_cast<RWSDKCBMessage*>(payload));
        if (!msg) {
            delete payload;
            payload = nullptr;
        }
        return msg;
    }

    RWSDKCBMessage* GetPayload() const { return m_payload.get(); }
    template <class T>
    T* Payload() const
    {
        return wbl::ExactOrDynamicCast<T>(m_payload.get());
    }
    // Milliseconds of RWSDKTime::GetCoarseTime at construction (0 for type
    // ids outside the registry's ranges): a request may time out as many
    // milliseconds early as that clock lags, a few.
    int64_t GetCreateTime() const { return m_nCreateTime; }
    // Only for the expiry tests of the modules.
    void SetCreateTime(int64_t ms) { m_nCreateTime = ms; }

    // Oldest first; the back receives the next return.
    std::vector<wbl::DRefPtr<wbl::DMessageQueue>> m_route;

private:
    // Around a new payload nobody refers to yet.
    explicit RWSDKMessage(RWSDKCBMessage* payload);

    wbl::DRefPtr<RWSDKCBMessage> m_payload;
    int64_t m_nCreateTime = 0;
};

// Posts msg to target. With clearRoute the route is emptied first; a given
// reply queue is pushed onto the route (kind 0), none makes the message a
// notification (kind 2). 0 when target accepted the message; -1 for a null
// target or payload or when target's filter refuses it; otherwise the push's
// error. A refused post leaves the route as it was.
int PostMsg(wbl::DMessageQueue* reply, RWSDKMessage* msg, IRWSDKModule* target, bool clearRoute);

// Sends msg back to the last queue on its route with the result (kind 1).
// A message with an empty route is dropped.
void ReturnMsg(RWSDKMessage* msg, int result);

}  // namespace RWSdk
