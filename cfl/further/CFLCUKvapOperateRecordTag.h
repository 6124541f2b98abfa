#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Queries (3) or adds (1) the record tags of a trial on the CMS; the answer
// of a query is an opaque text.
class CFLCUKvapOperateRecordTagRequest : public CFLUrlFormRequest<CFLCUKvapOperateRecordTagRequest> {
public:
    static constexpr uint32_t kOperation = 2097;
    static constexpr const char* kName = "CU_P_OperateRecordTag";

    uint32_t m_nOperateType = 0;
    uint32_t m_nTrialSeq = 0;
    int64_t m_nTagTime = 0;
    char m_szCaseId[128] = {};
    char m_szDepCode[256] = {};
    char m_szContent[256] = {};
    static const CFLUrlForm kForm;
};

class CFLCUKvapOperateRecordTagResponse
    : public CFLHeadOnlyResponse<CFLCUKvapOperateRecordTagRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUKvapOperateRecordTagDescriptor;
