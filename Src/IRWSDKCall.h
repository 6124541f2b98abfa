#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// The SDK's call-audio sender handed out by GetCallAudioSender: sends the
// audio on every connected call session of the context's module, each
// packet behind the call media header.
typedef int (*fCallAudioSender)(const unsigned char* data, int length, void* context);

// Facade of function module 50: voice calls and intercom with the call
// server, through media transit. A call's audio reaches the data callback
// with media kind 4, without its 16-byte header.
class IRWSDKCall : public IRWSDKFuncBase {
public:
    // callType: 1 a group call, any other an individual call.
    virtual int StartCall(int callType, const char* groupId, fMediaDataCallBack callback, void* userData) = 0;
    virtual int StopCall(const char* groupId, int sessionId) = 0;
    // Accepts the incoming call the SIP ids name.
    virtual int InviteCall(int callType, const char* sendChannel, const char* receiveChannel,
                           const char* remoteAddr, int remotePort, int transId, int dialogId, int callId,
                           fMediaDataCallBack callback, void* userData) = 0;
    virtual int ByeCall(const char* groupId, int sessionId, int callId) = 0;
    virtual int ModifyCallStatus(const char* groupId, int callType, int sessionId) = 0;
    virtual int GetCallAudioSender(fCallAudioSender* sender, void** context) = 0;
};

}  // namespace RWSdk
