#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKDefine.h"
#include "wbl/msg/DMessage.h"

namespace GXM {

// What is known of one talk; also the worker message that records it (6001).
struct TalkConnectFields {
    int nSession = 0;
    int nTalkType = 0;
    int nProtocol = 0;
    int nAudioType = 1;
    int nCallbackState = -1;
    int64_t nStartTime = 0;  // SDK clock ms; 0: never times out
    std::string strCameraId;
    RWSdk::fMediaDataCallBack pAudioCallback = nullptr;
    void* pUser = nullptr;
    uint8_t bResult = 0;  // a successful start result came
};

class TalkConnectInfo : public wbl::DMessage, public TalkConnectFields {
public:
    enum { kMsgId = 6001 };
    TalkConnectInfo() : wbl::DMessage(kMsgId) {}
    explicit TalkConnectInfo(const TalkConnectFields& from) : wbl::DMessage(kMsgId), TalkConnectFields(from)
    {
    }
};

}  // namespace GXM
