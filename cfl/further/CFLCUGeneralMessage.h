#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"

// The all-purpose question to the CMS: two numbers, two texts and the
// sub-type naming the question.
class CFLCUGeneralMessageRequest : public CFLFurtherUrlRequest<CFLCUGeneralMessageRequest> {
public:
    static constexpr uint32_t kOperation = 2081;
    static constexpr const char* kName = "CU_GeneralMessage";

    uint32_t m_nParam1 = 0;
    uint32_t m_nParam2 = 0;
    char m_szMsg1[64] = {};
    char m_szMsg2[128] = {};
    uint32_t m_nSubType = 0;
    static const CFLUrlForm kForm;
};

// Every element of the answer is optional; a missing one leaves its field.
class CFLCUGeneralMessageResponse
    : public CFLXmlFormResponse<CFLCUGeneralMessageResponse, CFLCUGeneralMessageRequest::kOperation> {
public:
    uint32_t m_nParam1 = 0;
    uint32_t m_nParam2 = 0;
    char m_szMsg1[64] = {};
    char m_szMsg2[128] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGeneralMessageDescriptor;
