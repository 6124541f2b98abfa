#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// One alarm identifier of a record file.
struct CFLRecordAlarmId {
    char m_szAlarmID[64] = {};
};

// Announces a record file with its times, length and alarms. The 64-bit
// times travel as their low 32 bits; each alarm identifier is its own
// "AlarmID" pair.
class CFLFunRecordFileNotifyRequest : public CFLUrlFormRequest<CFLFunRecordFileNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 111;
    static constexpr const char* kName = "funRecordFileNotify";

    // Appends each non-empty "AlarmID" received (at most 63 characters) to
    // the alarm list, in body order; the entries already held stay.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nIsPreSSRecord = 0;
    int64_t m_nRecordDBID = 0;
    uint64_t m_nPlanId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nRecType = 0;
    uint32_t m_nRecMode = 0;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    uint32_t m_nHandle = 0;
    char m_szFileName[256] = {};
    uint32_t m_nSsId = 0;
    char m_szDiskId[32] = {};
    uint32_t m_nFileLength = 0;
    std::vector<CFLRecordAlarmId> m_alarmIds;
    int64_t m_nAlarmTime = 0;
    static const CFLUrlForm kForm;
    static const CFLUrlForm kReadForm;
};

// The elements are looked up in body order; "recordDBID" changes only when
// the answer decodes.
class CFLFunRecordFileNotifyResponse
    : public CFLServerXmlResponse<CFLFunRecordFileNotifyResponse, CFLFunRecordFileNotifyRequest::kOperation> {
public:
    uint32_t m_nIsPreSSRecord = 0;
    uint32_t m_nDbId = 0;
    int64_t m_nRecordDBID = 0;

    int32_t Decode(const char* bytes, int32_t length) override;

    static const CFLXmlForm kForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLFunRecordFileNotifyDescriptor;
