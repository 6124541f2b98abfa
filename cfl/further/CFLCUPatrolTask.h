#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// Uploads a user's patrol task file with its completion figures. The sender
// calls SetData and BuildBody and sends the built body (behind the head when
// it has 8192 bytes or more). The reader cuts every pair at "&", so data
// holding "&", CR or LF is refused by BuildBody. The times go out as their
// low 32 bits.
class CFLCUPatrolTaskRequest
    : public CFLHeadOnlyRequest<2204, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_OCTET_STREAM>,
      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2204;
    static constexpr const char* kName = "CU_PATROLTASK";

    const char* GetData() const { return CFLHeapUrlBody::GetData(); }
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    // -1 (the old body kept) when a length is set without data, or the data
    // holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for null text; the data length is the length of the data read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Held);
    }

    uint32_t m_nUserId = 0;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    uint32_t m_nTotalNum = 0;
    uint32_t m_nFinishNum = 0;
    uint32_t m_nOfflineNum = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUPatrolTaskResponse : public CFLHeadOnlyResponse<CFLCUPatrolTaskRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolTaskDescriptor;
