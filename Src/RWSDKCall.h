#pragma once

#include "Src/IRWSDKCall.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKCall : public RWSDKFuncBaseImp<IRWSDKCall> {
public:
    explicit RWSDKCall(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_CALL; }

    int StartCall(int callType, const char* groupId, fMediaDataCallBack callback, void* userData) override;
    int StopCall(const char* groupId, int sessionId) override;
    int InviteCall(int callType, const char* sendChannel, const char* receiveChannel, const char* remoteAddr,
                   int remotePort, int transId, int dialogId, int callId, fMediaDataCallBack callback,
                   void* userData) override;
    int ByeCall(const char* groupId, int sessionId, int callId) override;
    int ModifyCallStatus(const char* groupId, int callType, int sessionId) override;
    int GetCallAudioSender(fCallAudioSender* sender, void** context) override;

    static int SendCallAudio(const unsigned char* data, int length, void* context);

private:
    // With client type 1 a call can only be set up while the call server answers.
    bool ScsReachable() const;
};

}  // namespace RWSdk
