#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLRouteList.h"

// A change of one organisation node. The last field is written as
// "coding" but read only from "codeing", as the peers do.
class CFLCUOrgMessageRequest : public CFLFurtherUrlRequest<CFLCUOrgMessageRequest> {
public:
    static constexpr uint32_t kOperation = 1028;
    static constexpr const char* kName = "cuOrgMessage";

    CFLCUOrgMessageRequest() { m_nUnit = 7; }

    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nRegionOpt = 0;
    uint32_t m_nOp = 0;
    uint32_t m_nParentId = 0;
    uint32_t m_nId = 0;
    char m_szName[64] = {};
    char m_szType[32] = {};
    char m_szEncode[32] = {};
    char m_szMem[400] = {};
    char m_szLastEncode[32] = {};
    char m_szParentEncode[32] = {};
    char m_szCoding[64] = {};
    static const CFLUrlForm kForm;
    static const CFLUrlForm kReadForm;
};

class CFLCUOrgMessageResponse : public CFLEmptyXmlResponseOf<CFLCUOrgMessageRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUOrgMessageDescriptor;
