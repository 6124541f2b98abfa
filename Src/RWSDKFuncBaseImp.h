#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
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

    // When a request may go out; the gates combine, and a closed one refuses
    // the request with -1.
    enum RequestGate : unsigned {
        GATE_NONE = 0,
        // Client type 1 only after a log-in. Advisory: the CMS module tests again.
        GATE_LOGGED_IN = 1u << 0,
        // Never while logged in (logged as an error).
        GATE_NOT_LOGGED_IN = 1u << 1,
        // Posted for client type 1 only; the others build the request and drop it.
        GATE_CLIENT_TYPE_1 = 1u << 2,
        // Only after a log-in, whatever the client type.
        GATE_CMS_LOGGED_IN = 1u << 3,
        GATE_LOGIN_STATE = GATE_LOGGED_IN | GATE_NOT_LOGGED_IN | GATE_CMS_LOGGED_IN,
    };
    bool GateOpen(unsigned gates) const
    {
        if ((gates & GATE_NOT_LOGGED_IN) && CmsLogined()) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "login error, already logined");
            return false;
        }
        if ((gates & GATE_LOGGED_IN) && ClientTypeIsOne() && !CmsLogined())
            return false;
        if ((gates & GATE_CMS_LOGGED_IN) && !CmsLogined())
            return false;
        return !(gates & GATE_CLIENT_TYPE_1) || ClientTypeIsOne();
    }
    // A request's channel-check bypass: the caller's flag, or the entity's
    // bypass setting (option 2), whose use is logged.
    int ChannelCheckBypass(int callerFlag) const
    {
        if (callerFlag)
            return callerFlag;
        if (m_pEntity->GetOption(2) != 0) {
            RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] channel check bypassed by the entity's setting");
            return 1;
        }
        return 0;
    }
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

    // The whole of a plain request: asks the log-in gates, builds the message
    // of payload class T for the type id, lets fill set the request fields,
    // asks the client-type gate and posts it to target (see PostRequest).
    template <class T, class Fill>
    int SendRequest(int typeId, IRWSDKModule* target, unsigned gates, Fill&& fill)
    {
        if (!GateOpen(gates & GATE_LOGIN_STATE))
            return -1;
        wbl::DRefPtr<RWSDKMessage> msg;
        T* payload;
        if (!NewRequest(typeId, msg, payload))
            return -1;
        if (!ApplyFill(fill, *payload))
            return -1;
        if (!GateOpen(gates & GATE_CLIENT_TYPE_1))
            return -1;
        return PostRequest(msg.get(), target);
    }
    // A request without fields of its own.
    template <class T>
    int SendRequest(int typeId, IRWSDKModule* target, unsigned gates)
    {
        return SendRequest<T>(typeId, target, gates, [](T&) {});
    }

    // A message that no module handles: built, filled and dropped. 0, or -1
    // when it cannot be made.
    template <class T, class Fill>
    int BuildAndDrop(int typeId, Fill&& fill)
    {
        wbl::DRefPtr<RWSDKMessage> msg;
        T* payload;
        if (!NewRequest(typeId, msg, payload))
            return -1;
        return ApplyFill(fill, *payload) ? 0 : -1;
    }

    // A fill may refuse the request by returning false.
    template <class F, class T>
    static bool ApplyFill(F& fill, T& payload)
    {
        if constexpr (std::is_same<decltype(fill(payload)), bool>::value) {
            return fill(payload);
        } else {
            fill(payload);
            return true;
        }
    }

    // An answer given without the module: result 0 under a new sequence
    // number, delivered as a notice when the callback module admits it. The
    // sequence number, or -1 when it cannot be delivered.
    int NotifyAtOnce(RWSDKMessage* msg)
    {
        RWSDKCBMessage* payload = msg->GetPayload();
        IRWSDKModule* callbacks = m_pEntity->GetCallbackQueue();
        if (!callbacks)
            return -1;
        payload->m_nResult = 0;
        payload->m_nSequence = m_pEntity->NewSequence();
        payload->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        if (!callbacks->Accept(payload) || callbacks->PushMsg(msg) != 0)
            return -1;
        return payload->m_nSequence;
    }

    // A copy of the caller's bytes, or an empty one for none.
    static std::string CopyBytes(const void* data, int length)
    {
        if (!data || length <= 0)
            return std::string();
        return std::string(static_cast<const char*>(data), static_cast<size_t>(length));
    }
    static std::string TextOf(const char* text) { return text ? text : ""; }
    // A text of at most length characters, cut at its first NUL.
    static std::string CopyText(const char* text, int length)
    {
        if (!text || length <= 0)
            return std::string();
        return std::string(text, strnlen(text, static_cast<size_t>(length)));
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
