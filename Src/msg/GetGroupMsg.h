#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The organisation tree of a code, loaded into the entity's organisation parser.
class GetGroupMsg : public RWSDKCBMessage {
public:
    GetGroupMsg() : GetGroupMsg(RWSDK_CMD_GET_GROUP) {}
    int32_t m_nSpare = 0;
    int32_t m_nValue = 0;  // sent with the tree request
    char m_szOrgCode[256] = {};
    int32_t m_nSpare2 = 0;
    int32_t m_nLoaded = 0;  // answer: 1 when the tree was delivered, 0 when it was empty

protected:
    explicit GetGroupMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// The device list of a code: the same request and answer as GetGroupMsg.
class GetDeviceListMsg : public GetGroupMsg {
public:
    GetDeviceListMsg() : GetGroupMsg(RWSDK_CMD_GET_DEVICE_LIST) {}
};

}  // namespace RWSdk
