#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKDefine.h"
#include "wbl/msg/DMessage.h"

namespace GXM {

// What is known of one live stream open or being opened.
struct ConnectFields {
    int nSession = -1;
    int nStreamType = 0;
    int nProtocolType = 1;
    int nDataType = 3;
    int nCallbackState = -1;
    std::string strCameraId;
    RWSdk::fMediaDataCallBack pCallback = nullptr;
    int64_t nRequestTime = 0;  // SDK clock ms; 0 once the first data came
    void* pUser = nullptr;
    int nPreview = 0;
    int nPreviewArg = 0;
    uint8_t bVariant = 0;
    // A close was asked: no time-out, no re-open any more.
    bool bClosing = false;
};

// A stream of the connect map; also the worker message that records a new
// open (id 5001).
class ConnectInfo : public wbl::DMessage, public ConnectFields {
public:
    enum { kMsgId = 5001 };
    explicit ConnectInfo(int msgId = kMsgId) : wbl::DMessage(msgId) {}
    ConnectInfo(const ConnectFields& from) : wbl::DMessage(kMsgId), ConnectFields(from) {}
};

}  // namespace GXM
