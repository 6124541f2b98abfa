#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Callback registration of a facade, and the steps every facade request shares.
template <class Interface>
class RWSDKFuncBaseImp : public Interface {
public:
    explicit RWSDKFuncBaseImp(RWSDKEntityImpl* entity) : m_pEntity(entity) {}

    int AddCallbackInfo(RWSDKMsgCallBack callback, void* userData) override
    {
        IRWSDKCallbackRegistry* registry = ServiceOf<IRWSDKCallbackRegistry>();
        return registry ? registry->AddCallbackInfo(this->GetFuncType(), callback, userData) : -1;
    }
    int DelCallbackInfo(RWSDKMsgCallBack callback, void* userData) override
    {
        IRWSDKCallbackRegistry* registry = ServiceOf<IRWSDKCallbackRegistry>();
        return registry ? registry->DelCallbackInfo(this->GetFuncType(), callback, userData) : -1;
    }

protected:
    // The entity's module of that kind, to post to; null when it has none.
    IRWSDKModule* Module(int kind) const { return m_pEntity->GetModule(kind); }
    // The module that serves a direct call, or null.
    template <class Service>
    Service* ServiceOf() const
    {
        return m_pEntity->template GetService<Service>();
    }

    // Client type 1 without a log-in: the gated requests are refused. The flag
    // is advisory; the CMS module tests again.
    bool LoginGateClosed() const { return m_pEntity->GetClientType() == 1 && !CmsLogined(); }
    bool ClientTypeIsOne() const { return m_pEntity->GetClientType() == 1; }
    bool CmsLogined() const
    {
        IRWSDKCmsState* cms = ServiceOf<IRWSDKCmsState>();
        return cms && cms->IsLogined();
    }

    // A message of the type id whose payload is of class T, with the type id
    // written into it; false (msg empty) when it cannot be made.
    template <class T>
    bool NewRequest(int typeId, wbl::DRefPtr<RWSDKMessage>& msg, T*& payload)
    {
        msg.reset(new (std::nothrow) RWSDKMessage(typeId));
        payload = msg ? msg->Payload<T>() : nullptr;
        if (!payload) {
            msg.reset();
            return false;
        }
        payload->m_nTypeId = typeId;
        return true;
    }

    // The whole of a plain request: builds the message of payload class T for
    // the type id, lets fill set the request fields and posts it to target
    // (see PostRequest). A fill that returns bool decides whether the built
    // request goes out at all; false gives -1.
    template <class T, class Fill>
    int SendRequest(int typeId, IRWSDKModule* target, Fill&& fill)
    {
        wbl::DRefPtr<RWSDKMessage> msg;
        T* payload;
        if (!NewRequest(typeId, msg, payload))
            return -1;
        if constexpr (std::is_same<decltype(fill(*payload)), bool>::value) {
            if (!fill(*payload))
                return -1;
        } else {
            fill(*payload);
        }
        return PostRequest(msg.get(), target);
    }
    // A request without fields of its own.
    template <class T>
    int SendRequest(int typeId, IRWSDKModule* target)
    {
        return SendRequest<T>(typeId, target, [](T&) {});
    }

    // A text argument into a fixed field: cut to fit, always terminated.
    template <size_t N>
    static void CopyText(char (&field)[N], const char* text)
    {
        wbl::DStr::strcpy_x(field, N, text);
    }

    // Posts the request under a new sequence number to target with the
    // callback module as reply address and returns the number; -1 when target
    // refuses it or a module is missing, so that no caller waits for an answer
    // that cannot come.
    int PostRequest(RWSDKMessage* msg, IRWSDKModule* target)
    {
        int sequence = m_pEntity->NewSequence();
        return PostRequestAs(msg, target, sequence) == 0 ? sequence : -1;
    }
    // The same under a sequence number the caller already holds: 0 or -1.
    int PostRequestAs(RWSDKMessage* msg, IRWSDKModule* target, int sequence)
    {
        RWSDKCBMessage* payload = msg->GetPayload();
        payload->m_nSequence = sequence;
        payload->m_nKind = RWSDK_MSG_KIND_REQUEST;
        IRWSDKModule* reply = m_pEntity->GetCallbackQueue();
        // Without a reply queue the post would go out as a notification.
        int result = reply ? PostMsg(reply, msg, target, false) : -1;
        if (result != 0) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] post of type[%d] seq[%d] refused, ret[%d]", payload->m_nTypeId,
                      payload->m_nSequence, result);
            return -1;
        }
        return 0;
    }

    // A state error answered at once: the callbacks receive the message with
    // the result and sequence 0.
    void AnswerAtOnce(RWSDKMessage* msg, int result)
    {
        RWSDKCBMessage* payload = msg->GetPayload();
        payload->m_nResult = result;
        payload->m_nKind = RWSDK_MSG_KIND_RESPONSE;
        if (IRWSDKModule* callbacks = m_pEntity->GetCallbackQueue())
            callbacks->PushMsg(msg);
    }

    RWSDKEntityImpl* m_pEntity;
};

}  // namespace RWSdk
