#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Deletes one record file.
class CFLDeleteRecordRequest : public CFLUrlFormRequest<CFLDeleteRecordRequest> {
public:
    static constexpr uint32_t kOperation = 21;
    static constexpr const char* kName = "deleteRecord";

    uint32_t m_nIdValue = 0;
    uint32_t m_nSsId = 0;
    uint32_t m_nDbId = 0;
    uint32_t m_nHandle = 0;
    char m_szDiskId[1024] = {};
    char m_szFileName[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLDeleteRecordResponse
    : public CFLXmlFormResponse<CFLDeleteRecordResponse, CFLDeleteRecordRequest::kOperation> {
public:
    uint32_t m_nIdValue = 0;
    uint32_t m_nSsId = 0;
    uint32_t m_nHandle = 0;
    char m_szDiskId[1024] = {};
    char m_szFileName[1024] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLDeleteRecordDescriptor;
