#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Authorisations of access cards at doors. The client only receives these.

struct CFLDoorAuthInfo {
    int32_t tgId;
    char tgName[128];
    char subName[128];
    int32_t weekDay;
    char BT[64];
    char ET[64];
    int32_t HS;
};

// "cuSetDoorAuth" (164)
class CFLCUSetDoorAuthRequest : public CFLUrlFormRequest<CFLCUSetDoorAuthRequest, 164> {
public:
    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    uint32_t m_nTgID = 0;
    uint32_t m_nStatus = 0;
    static const CFLUrlForm kForm;
};

// Made with operation id 0: Decode or the reply maker gives it its own.
class CFLCUSetDoorAuthResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSetDoorAuthResponse() : CFLEmptyXmlResponse(0) {}
};

// "cuGetDoorAuth" (165)
class CFLCUGetDoorAuthRequest : public CFLUrlFormRequest<CFLCUGetDoorAuthRequest, 165> {
public:
    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    static const CFLUrlForm kForm;
};

// A large answer whose Params hold DAList; an empty DAList reads as no
// records.
class CFLCUGetDoorAuthResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetDoorAuthResponse() { m_nOperation = 165; }

    int32_t FillParams(CXmlDocument& document) override;
    // Every element of a DAInfo is required; the records read before a
    // failing one stay in the list.
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLDoorAuthInfo> m_vecAuthInfos;
};

// "cuDelDoorAuth" (166)
class CFLCUDelDoorAuthRequest : public CFLUrlFormRequest<CFLCUDelDoorAuthRequest, 166> {
public:
    char m_szDoorID[64] = {};
    char m_szCardID[64] = {};
    static const CFLUrlForm kForm;
};

// Made with operation id 0 like the set answer.
class CFLCUDelDoorAuthResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDelDoorAuthResponse() : CFLEmptyXmlResponse(0) {}
};
