/*
 * Turns a borrowed SDK message into a worker message that owns its own copy. Copy picks the
 * concrete class from the type id, CopyAs clones it, and a bare message with the four common
 * fields stands in when neither gives a copy.
 */
#include "client/media/CallbackInfo.h"

#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"

namespace GXM {

namespace {

// Copying through the base reference would slice off the derived fields, so the cast comes first.
// It gives null when the object is not really a T, whatever its type id says.
template <class T>
RWSdk::RWSDKCBMessage* CopyAs(const RWSdk::RWSDKCBMessage& m)
{
    auto* p = dynamic_cast<const T*>(&m);
    return p ? new T(*p) : nullptr;
}

}  // namespace

wbl::DRefPtr<CallbackInfo> CallbackInfo::Copy(const RWSdk::RWSDKCBMessage& m)
{
    using namespace RWSdk;
    RWSDKCBMessage* copy = nullptr;
    switch (m.m_nTypeId) {
        case RWSDK_CMD_HD_DEV_INFO:
            copy = CopyAs<HDDevInfoMsg>(m);
            break;
        case RWSDK_CMD_HD_DEV_STATUS:
            copy = CopyAs<HDDevStatusMsg>(m);
            break;
        case RWSDK_CMD_HD_PLATFORM_FLOW:
            copy = CopyAs<HDPlatformFlowMsg>(m);
            break;
        case RWSDK_CMD_VIDEO_FIRST_DATA:
            copy = CopyAs<VideoReceiveFirstDataMsg>(m);
            break;
        case RWSDK_CMD_VIDEO_RTSP_DISCONNECT:
            copy = CopyAs<VideoRtspDisconnectMsg>(m);
            break;
        case RWSDK_CMD_OPEN_VIDEO:
            copy = CopyAs<OpenVideoExMsg>(m);
            break;
        case RWSDK_CMD_CLOSE_VIDEO:
            copy = CopyAs<CloseVideoMsg>(m);
            break;
        case RWSDK_CMD_VIDEO_EXCEPTION:
            copy = CopyAs<VideoExpctionMsg>(m);
            break;
        case RWSDK_CMD_LOCK_VIDEO:
            copy = CopyAs<LockVideoMsg>(m);
            break;
        case RWSDK_CMD_LOCK_VIDEO_NOTIFY:
            copy = CopyAs<LockVideoNotifyMsg>(m);
            break;
        default:
            break;
    }
    // Reached for unlisted type ids and for failed casts alike.
    if (!copy)
        copy = new RWSDKCBMessage(m.m_nTypeId, m.m_nKind, m.m_nSequence, m.m_nResult);
    // The new CallbackInfo takes over copy through its reference pointer, so nothing is deleted
    // here.
    return wbl::DRefPtr<CallbackInfo>(new CallbackInfo(m.m_nTypeId, copy));
}

}  // namespace GXM
