#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuFunMessage": a general envelope whose code selects the meaning of
// the other fields.
class CFLCUMessageRequest : public CFLUrlFormRequest<CFLCUMessageRequest> {
public:
    static constexpr uint32_t kOperation = 47;
    static constexpr const char* kName = "cuFunMessage";

    int16_t m_nCode = 0;  // goes out "%u" after widening with its sign
    uint8_t m_nFromType = 0;
    uint8_t m_nToType = 0;
    uint64_t m_nParam1 = 0;
    uint64_t m_nParam2 = 0;
    char m_szMsg1[3072] = {};
    char m_szMsg2[3072] = {};
    static const CFLUrlForm kForm;
};

// Decode gives -1 without msg2 (code and msg1 already read).
class CFLCUMessageResponse
    : public CFLXmlFormResponse<CFLCUMessageResponse, CFLCUMessageRequest::kOperation> {
public:
    int16_t m_nCode = 0;
    char m_szMsg1[3072] = {};
    char m_szMsg2[3072] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUMessageDescriptor;
