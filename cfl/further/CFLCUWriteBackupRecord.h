#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The record of a backed-up recording; the client neither sends nor handles
// it. Every pair is written whole and keeps its "&". The storage path and
// file name are outside text.
class CFLCUWriteBackupRecordRequest : public CFLUrlFormRequest<CFLCUWriteBackupRecordRequest> {
public:
    static constexpr uint32_t kOperation = 2144;
    static constexpr const char* kName = "cuWriteBackupRecord";

    char m_szDeviceId[50] = {};
    char m_szDeviceName[256] = {};
    char m_szChannelId[50] = {};
    char m_szChannelName[256] = {};
    uint32_t m_nProvider = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    char m_szStoragePath[256] = {};
    char m_szStorageFileName[256] = {};
    static const CFLUrlForm kForm;
};

class CFLCUWriteBackupRecordResponse : public CFLHeadOnlyResponse<CFLCUWriteBackupRecordRequest::kOperation,
                                                                  CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLCUWriteBackupRecordDescriptor;
