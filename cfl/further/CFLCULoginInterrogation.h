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

// Logs in to the interrogation service; the answer lists the rooms.
class CFLCULoginInterrogationRequest
    : public CFLFurtherUrlRequest<CFLCULoginInterrogationRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2085;
    static constexpr const char* kName = "CU_LoginInterrogation";

    char m_szLoginUserName[256] = {};
    static const CFLUrlForm kForm;
};

struct CFLInterrogationRoom {
    int32_t interrogationRoomId = 0;
    char interrogationRoomName[64] = {};
    char interrogationClientIP[32] = {};
    char deviceId[32] = {};
    char devIP[32] = {};
    int32_t devPort = 0;
    char hostLoginName[32] = {};
    char hostLoginPSW[16] = {};
    int32_t isOnline = 0;
};

// The rooms in the Params of the large answer; an empty list element reads
// as no rooms.
class CFLCULoginInterrogationResponse : public CFLLargeMessageResponse {
public:
    CFLCULoginInterrogationResponse() { m_nOperation = CFLCULoginInterrogationRequest::kOperation; }
    ~CFLCULoginInterrogationResponse() override;

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLInterrogationRoom> m_rooms;
};

extern const CFLPacketDescriptor CFLCULoginInterrogationDescriptor;
