#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Saves a sent SMS record on the CMS. "time" goes out as its low 32 bits; a
// text too long for its 1024-byte pair is refused, never cut.
class CFLCUSaveSMSRequest : public CFLUrlFormRequest<CFLCUSaveSMSRequest> {
public:
    static constexpr uint32_t kOperation = 2191;
    static constexpr const char* kName = "CU_SaveSMS";

    uint32_t m_nId = 0;
    uint32_t m_nUserId = 0;
    uint32_t m_nMsgType = 0;
    std::string m_strContent;
    std::string m_strDeviceCode;
    std::string m_strDevName;
    std::string m_strPhone;
    int64_t m_nTime = 0;
    uint32_t m_nIsSucceed = 0;
    uint32_t m_nIsDelivery = 0;
    static const CFLUrlForm kForm;
};

class CFLCUSaveSMSResponse : public CFLHeadOnlyResponse<CFLCUSaveSMSRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUSaveSMSDescriptor;
