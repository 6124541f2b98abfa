#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CXmlDocument.h"

// The environment records of a peripheral device.
class CFLCUEnvQueryRequest : public CFLUrlFormRequest<CFLCUEnvQueryRequest> {
public:
    static constexpr uint32_t kOperation = 133;
    static constexpr const char* kName = "cuEnvQuery";

    uint32_t m_nUserId = 0;
    char m_szId[64] = {};
    uint32_t m_nDevType = 0;  // 103 or 101
    uint32_t m_nSubType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

struct CFLEnvRecord {
    int32_t m_nDataType = 0;
    // Never beyond the text of m_szData once read: fields separated by "^".
    int32_t m_nDataLen = 0;
    char m_szData[1024] = {};
};

// The records in the Params document: EnvList holding zero or more EnvInfo.
class CFLCUEnvQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUEnvQueryResponse() { m_nOperation = CFLCUEnvQueryRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    // Appends the records in document order; no EnvInfo is an empty list,
    // no EnvList an error.
    int32_t ReadParams(CXmlDocument& document) override;

    size_t GetCount() const { return m_records.size(); }

    std::vector<CFLEnvRecord> m_records;
};

extern const CFLPacketDescriptor CFLCUEnvQueryDescriptor;
