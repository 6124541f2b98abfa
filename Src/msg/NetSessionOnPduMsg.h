#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

class CFLMessage;

namespace RWSdk {

// One CFL packet decoded on a DMS, ADS or PES connection. The message holds
// a reference to the packet and a copy of a large body.
class NetSessionOnPduMsg : public RWSDKCBMessage {
public:
    NetSessionOnPduMsg() : RWSDKCBMessage(RWSDK_CMD_NET_SESSION_ON_PDU, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    ~NetSessionOnPduMsg() override;
    NetSessionOnPduMsg(const NetSessionOnPduMsg&) = delete;
    NetSessionOnPduMsg& operator=(const NetSessionOnPduMsg&) = delete;

    // Takes a reference to packet and drops the one held before.
    void SetPacket(CFLMessage* packet);
    CFLMessage* GetPacket() const { return m_pPacket; }
    void SetBody(const void* body, int length);
    const std::vector<char>& GetBody() const { return m_body; }

    int32_t m_nSocketId = 0;
    int32_t m_nParser1 = -1;
    int32_t m_nParser2 = -1;
    char m_szReserved[32] = {};

private:
    CFLMessage* m_pPacket = nullptr;
    std::vector<char> m_body;
};

}  // namespace RWSdk
