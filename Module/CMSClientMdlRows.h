#pragma once

// What the CMS module's handler groups share: notices with a new sequence
// number, the answer of a packet class, requests sent with their built body
// and answers taken with their parsed body.
#include <new>

#include "Module/CMSClientMdl.h"
#include "Src/RWSDKLog.h"
#include "cfl/CFLMessage.h"

namespace RWSdk {

template <class T>
T* CMSClientMdl::NewNoticeOf(wbl::DRefPtr<RWSDKMessage>& msg, int typeId)
{
    msg.reset(new (std::nothrow) RWSDKMessage(typeId));
    T* notice = msg ? msg->Payload<T>() : nullptr;
    if (notice && GetHost())
        notice->m_nSequence = GetHost()->NewSequence();
    return notice;
}

template <class T>
int CMSClientMdl::AnswerIfOf(CFLMessage* packet, RWSDKMessage* waiting)
{
    ReturnMsg(waiting, dynamic_cast<T*>(packet) ? 0 : RWSDK_RET_DECODE_PDU_FAILED);
    return 0;
}

template <class T>
int CMSClientMdl::SendBodyAndWait(T* request, RWSDKMessage* msg)
{
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SERIALIZE_PDU_FAILED;
    return SendLargeAndWait(request, request->GetBody(), request->GetBodyLen(), msg);
}

template <class T>
T* CMSClientMdl::ParsedAs(CFLMessage* packet, const char* body)
{
    T* typed = dynamic_cast<T*>(packet);
    if (!typed)
        return nullptr;
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    return length >= 1 && typed->ParseBody(text, length) == 0 ? typed : nullptr;
}

}  // namespace RWSdk
