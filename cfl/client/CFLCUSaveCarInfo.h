#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveCarInfo": a door or road-gate record with its card, vehicle and
// address fields. The two 64-bit times travel as their low 32 bits.
class CFLCUSaveCarInfoRequest : public CFLUrlFormRequest<CFLCUSaveCarInfoRequest> {
public:
    static constexpr uint32_t kOperation = 162;
    static constexpr const char* kName = "cuSaveCarInfo";

    char m_szDoorID[64] = {};
    char m_szDoorName[256] = {};
    char m_szOrgCode[2048] = {};
    char m_szOrgName[256] = {};
    char m_szCardID[32] = {};
    char m_szSwipeName[64] = {};
    uint64_t m_nTime = 0;
    char m_szUsername[64] = {};
    uint32_t m_nOpen = 0;
    uint64_t m_nOperation = 0;
    char m_szUrl[256] = {};
    char m_szUrl2[256] = {};
    char m_szUrl3[256] = {};
    char m_szUrl4[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nType = 0;
    char m_szPbnId[32] = {};
    char m_szCarNum[32] = {};
    char m_szCarColor[32] = {};
    char m_szState[32] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSaveCarInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSaveCarInfoResponse() : CFLEmptyXmlResponse(CFLCUSaveCarInfoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSaveCarInfoDescriptor;
