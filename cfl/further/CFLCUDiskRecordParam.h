#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Saves (1) or queries (3) the burn parameters of a device on the CMS. The
// password travels in the clear, as the CMS requires; it is wiped with the
// packet.
class CFLCUDiskRecordParamRequest : public CFLUrlFormRequest<CFLCUDiskRecordParamRequest> {
public:
    static constexpr uint32_t kOperation = 2094;
    static constexpr const char* kName = "CU_DiskRecordParam";

    ~CFLCUDiskRecordParamRequest() override;

    char m_szDevId[32] = {};
    char m_szPassword[32] = {};
    uint32_t m_nExpectTime = 0;
    uint32_t m_nDataCheckOsdEn = 0;
    uint32_t m_nMultiBurnerDataCheck = 0;
    uint32_t m_nMultiBurnerDataCheckSpeed = 0;
    uint32_t m_nAppendFile = 0;
    uint32_t m_nDbOper = 0;
    static const CFLUrlForm kForm;
};

// The answer of a query carries a "Root"/"BurnParam" document, read by the
// receiving module.
class CFLCUDiskRecordParamResponse : public CFLHeadOnlyResponse<CFLCUDiskRecordParamRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUDiskRecordParamDescriptor;
