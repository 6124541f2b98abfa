#include "Src/RWSDKCall.h"

#include "Src/RWSDKFacadeServices.h"
#include "Src/msg/CallMsg.h"

namespace RWSdk {

bool RWSDKCall::ScsReachable() const
{
    if (!ClientTypeIsOne())
        return true;
    IRWSDKScsState* scs = ServiceOf<IRWSDKScsState>();
    return scs && scs->IsScsReachable();
}

int RWSDKCall::StartCall(int callType, const char* groupId, fMediaDataCallBack callback, void* userData)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "StartCall begin");
    // An empty group could never be called, and no answer would come.
    if (!groupId || !*groupId || !ScsReachable())
        return -1;
    return SendRequest<StartCallMsg>(RWSDK_CMD_START_CALL, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                     [&](StartCallMsg& p) {
                                         CopyText(p.m_szGroupId, groupId);
                                         p.m_nCallType = callType;
                                         p.m_pDataCallback = callback;
                                         p.m_pUserData = userData;
                                     });
}

int RWSDKCall::StopCall(const char* groupId, int sessionId)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "stop talk begin");
    if (!groupId)
        return -1;
    return SendRequest<StopCallMsg>(RWSDK_CMD_STOP_CALL, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                    [&](StopCallMsg& p) {
                                        CopyText(p.m_szGroupId, groupId);
                                        p.m_nSessionId = sessionId;
                                    });
}

int RWSDKCall::InviteCall(int callType, const char* sendChannel, const char* receiveChannel,
                          const char* remoteAddr, int remotePort, int transId, int dialogId, int callId,
                          fMediaDataCallBack callback, void* userData)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "StartCall begin");
    if (!sendChannel || !ScsReachable())
        return -1;
    return SendRequest<InviteCallMsg>(RWSDK_CMD_INVITE_CALL, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                      [&](InviteCallMsg& p) {
                                          CopyText(p.m_szSendChannel, sendChannel);
                                          CopyText(p.m_szReceiveChannel, receiveChannel);
                                          p.m_strRemoteAddr = TextOf(remoteAddr);
                                          p.m_nRemotePort = remotePort;
                                          p.m_nCallType = callType;
                                          p.m_pDataCallback = callback;
                                          p.m_pUserData = userData;
                                          p.m_nTransId = transId;
                                          p.m_nDialogId = dialogId;
                                          p.m_nCallId = callId;
                                      });
}

int RWSDKCall::ByeCall(const char* groupId, int sessionId, int callId)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "ByeCall begin");
    if (!groupId)
        return -1;
    return SendRequest<ByeCallMsg>(RWSDK_CMD_BYE_CALL, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                   [&](ByeCallMsg& p) {
                                       CopyText(p.m_szGroupId, groupId);
                                       p.m_nSessionId = sessionId;
                                       p.m_nCallId = callId;
                                   });
}

int RWSDKCall::ModifyCallStatus(const char* groupId, int callType, int sessionId)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "ModifyCallStatus begin");
    if (!groupId)
        return -1;
    return SendRequest<ModifyCallStatusMsg>(RWSDK_CMD_MODIFY_CALL_STATUS, Module(RWSDK_MDL_TRANSIT),
                                            GATE_LOGGED_IN, [&](ModifyCallStatusMsg& p) {
                                                p.m_nSessionId = sessionId;
                                                p.m_nCallType = callType;
                                            });
}

int RWSDKCall::SendCallAudio(const unsigned char* data, int length, void* context)
{
    if (!context)
        return -1;
    return static_cast<IRWSDKCallSessions*>(context)->SendCallAudio(data, length);
}

int RWSDKCall::GetCallAudioSender(fCallAudioSender* sender, void** context)
{
    if (!context || !ClientTypeIsOne())
        return 0;
    if (sender)
        *sender = SendCallAudio;
    if (IRWSDKCallSessions* calls = ServiceOf<IRWSDKCallSessions>())
        *context = calls;
    return 0;
}

}  // namespace RWSdk
