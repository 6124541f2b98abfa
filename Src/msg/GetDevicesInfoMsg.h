#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The records of the given devices; the CMS module asks in batches of 300.
class GetDevicesInfoMsg : public RWSDKCBMessage {
public:
    struct DeviceCode {
        char szCode[64];
    };

    GetDevicesInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_DEVICES_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<DeviceCode> m_codes;
    int32_t m_nCount = 0;
    int32_t m_nAnswer1 = 0;
    int32_t m_nAnswer2 = 0;
};

}  // namespace RWSdk
