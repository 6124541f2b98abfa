#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLInterrogationItems.h"

// Announces the user to the others of a room; the answer lists the online users.
class CFLCUNotifyAllRequest
    : public CFLFurtherUrlRequest<CFLCUNotifyAllRequest, CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2089;
    static constexpr const char* kName = "CU_NotifyAll";

    char m_szUserName[32] = {};
    char m_szIp[32] = {};
    char m_szRoomName[32] = {};
    char m_szRoomId[32] = {};
    uint32_t m_nFirstTimeAsk = 0;
    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

struct CFLOnlineUser {
    char userName[32] = {};
    char ip[32] = {};
    char roomName[32] = {};
    char roomId[32] = {};
    int32_t status = 0;
};

class CFLCUNotifyAllResponse : public CFLLargeMessageResponse {
public:
    CFLCUNotifyAllResponse() { m_nOperation = CFLCUNotifyAllRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLOnlineUser> m_users;
};

extern const CFLPacketDescriptor CFLCUNotifyAllDescriptor;
