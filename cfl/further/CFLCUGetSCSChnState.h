#pragma once

#include <cstdint>
#include <cstring>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Asks the PES for the state of a channel.
class CFLCUGetSCSChnStateRequest : public CFLUrlFormRequest<CFLCUGetSCSChnStateRequest> {
public:
    static constexpr uint32_t kOperation = 2202;
    static constexpr const char* kName = "cuGetSCSChnStatus";

    // The body buffer is cleared first.
    int32_t Encode() override
    {
        memset(m_body, 0, sizeof(m_body));
        m_nBodyLength = 0;
        return CFLUrlFormRequest::Encode();
    }

    char m_szDeviceId[64] = {};
    char m_szChnId[128] = {};
    int32_t m_nLabel = 1;
    static const CFLUrlForm kForm;
};

class CFLCUGetSCSChnStateResponse
    : public CFLUrlFormResponse<CFLCUGetSCSChnStateResponse, CFLCUGetSCSChnStateRequest::kOperation> {
public:
    int32_t m_nRes = -1;
    char m_szChnId[128] = {};
    int32_t m_nDevType = 0;
    char m_szTime[64] = {};
    int32_t m_nVar = -1;
    char m_szDes[256] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetSCSChnStateDescriptor;
