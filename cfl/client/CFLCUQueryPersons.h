#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuQueryRersons" (spelt so on the wire): the current and expected person
// numbers of a channel.
class CFLCUQueryPersonsRequest : public CFLUrlFormRequest<CFLCUQueryPersonsRequest> {
public:
    static constexpr uint32_t kOperation = 155;
    static constexpr const char* kName = "cuQueryRersons";

    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUQueryPersonsResponse
    : public CFLXmlFormResponse<CFLCUQueryPersonsResponse, CFLCUQueryPersonsRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nDueNum = 0;
    uint32_t m_nCurrentNum = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryPersonsDescriptor;
