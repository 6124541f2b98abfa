#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/server/CFLServerForms.h"

// Asks for the records of a camera over a time span. "recordTypeList" goes
// as "%d," per entry ("1,2,3,"); a received list is appended to the one held.
class CFLQueryRecordRequest : public CFLUrlFormRequest<CFLQueryRecordRequest> {
public:
    static constexpr uint32_t kOperation = 72;
    static constexpr const char* kName = "queryRecord";
    // Longest list text.
    static constexpr size_t kListLimit = 1023;

    uint32_t m_nIdValue = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    char m_szCameraId[64] = {};
    uint8_t m_nSource = 0;
    uint8_t m_nType = 0;
    char m_szQueryDiskPath[32] = {};
    char m_szCardInfo[32] = {};
    uint32_t m_nSubStream = 0;
    uint32_t m_nBeginIndex = 0;
    uint32_t m_nEndIndex = 0;
    char m_szStreamIds[512] = {};
    char m_szRemoteChnlIp[64] = {};
    std::vector<int32_t> m_recordTypeList;
    uint32_t m_nFlag = 0;
    static const CFLUrlForm kForm;
};

// The answer body is carried unread.
class CFLQueryRecordResponse : public CFLFramedResponse {
public:
    CFLQueryRecordResponse() : CFLFramedResponse(CFLQueryRecordRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLQueryRecordDescriptor;
