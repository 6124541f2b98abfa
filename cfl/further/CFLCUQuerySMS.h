#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The SMS records kept by the CMS; the answer reaches the caller unparsed.
class CFLCUQuerySMSRequest : public CFLUrlFormRequest<CFLCUQuerySMSRequest> {
public:
    static constexpr uint32_t kOperation = 2181;
    static constexpr const char* kName = "CU_Query_SMS";

    uint32_t m_nType = 0;
    uint64_t m_nBeginTime = 0;
    uint64_t m_nEndTime = 0;
    char m_szDeviceCode[64] = {};
    static const CFLUrlForm kForm;
};

// The answer's built body: "count" and "data" (read up to the next "&", so
// data holding "&", CR or LF is refused by BuildBody). The receiving module
// hands the body on unparsed.
class CFLCUQuerySMSResponse
    : public CFLHeadOnlyResponse<CFLCUQuerySMSRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // Pairs end at every "&"; keys and values are trimmed. The data length is
    // "count", never above the data held.
    int32_t ParseBody(const char* text, int32_t length);
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUQuerySMSDescriptor;
