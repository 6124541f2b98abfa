#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CXmlDocument.h"

struct CFLDoorAuthInfo {
    int32_t tgId;
    char tgName[128];
    char subName[128];
    int32_t weekDay;
    char BT[64];
    char ET[64];
    int32_t HS;
};

// The authorisations of access cards at a door. The client only receives
// it.
class CFLCUGetDoorAuthRequest : public CFLUrlFormRequest<CFLCUGetDoorAuthRequest> {
public:
    static constexpr uint32_t kOperation = 165;
    static constexpr const char* kName = "cuGetDoorAuth";

    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    static const CFLUrlForm kForm;
};

// A large answer whose Params hold DAList; an empty DAList reads as no
// records.
class CFLCUGetDoorAuthResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetDoorAuthResponse() { m_nOperation = CFLCUGetDoorAuthRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    // Every element of a DAInfo is required; the records read before a
    // failing one stay in the list.
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLDoorAuthInfo> m_vecAuthInfos;
};

extern const CFLPacketDescriptor CFLCUGetDoorAuthDescriptor;
