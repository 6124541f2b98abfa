#pragma once

// What the CMS module's handler groups share: notices with a new sequence
// number and the answer of a packet class.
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

}  // namespace RWSdk
