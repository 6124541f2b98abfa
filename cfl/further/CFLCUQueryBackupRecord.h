#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The backup records of a channel; the client neither sends nor handles it.
class CFLCUQueryBackupRecordRequest : public CFLUrlFormRequest<CFLCUQueryBackupRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2145;
    static constexpr const char* kName = "cuQueryBackupRecord";

    char m_szChannelId[50] = {};
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

class CFLCUQueryBackupRecordResponse : public CFLHeadOnlyResponse<CFLCUQueryBackupRecordRequest::kOperation,
                                                                  CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUQueryBackupRecordDescriptor;
