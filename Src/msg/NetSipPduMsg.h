#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// One SIP packet the SIP layer received, for the SCS module. The packet is
// held as the text it arrived as.
class NetSipPduMsg : public RWSDKCBMessage {
public:
    enum { KIND_REGISTRATION = 1 };
    enum { DIRECTION_ANSWER = 1 };

    NetSipPduMsg() : RWSDKCBMessage(RWSDK_CMD_NET_SIP_PDU, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}

    // Replaces the packet held before.
    void SetPacket(int kind, int direction, const char* data, size_t length)
    {
        m_nPacketKind = kind;
        m_nDirection = direction;
        m_strPacket.assign(data ? data : "", data ? length : 0);
    }

    std::string m_strPacket;
    char m_szReserved[32] = {};
    int32_t m_nPacketKind = 0;  // 1 registration, otherwise call signalling
    int32_t m_nDirection = 0;   // 1 answer, otherwise request
};

}  // namespace RWSdk
