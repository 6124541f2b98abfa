#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// One device of a picture capture.
struct CatchPicDeviceRecord {
    char szDeviceId[64] = {};
    char szDeviceIp[64] = {};
    uint32_t nChannel = 0;
};

// Starts a picture capture on a list of devices, in the params document of a
// large message; the client neither sends nor handles it.
class CFLDMSStartCatchPicRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 2143;
    static constexpr const char* kName = "dms_StartCatchPic";

    CFLDMSStartCatchPicRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    // Needs "DevList" with at least one "devInfo", and "exTraMsg".
    int32_t ReadParams(CXmlDocument& document) override;

    char m_szDoorCardId[64] = {};
    char m_szExtendStr[128] = {};
    uint32_t m_nExtendInt = 0;
    std::vector<CatchPicDeviceRecord> m_vecDevices;
};

class CFLDMSStartCatchPicResponse : public CFLEmptyXmlResponse {
public:
    CFLDMSStartCatchPicResponse() : CFLEmptyXmlResponse(CFLDMSStartCatchPicRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLDMSStartCatchPicDescriptor;
