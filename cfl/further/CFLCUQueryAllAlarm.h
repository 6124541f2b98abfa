#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The alarm records kept by the ADS, page by page ("firstNo", "count"). The
// body goes in the peers' order ("devtype" before "type") and ends with
// "count", without "&"; the alarm type, channel alarm type, handle user and
// deal state lists are read but never written.
class CFLCUQueryAllAlarmRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2166;
    static constexpr const char* kName = "CU_QueryAllAlarm";

    CFLCUQueryAllAlarmRequest() { m_nOperation = kOperation; }

    int32_t Encode() override { return EncodeUrlForm(kWriteForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(kReadForm, this, bytes, length);
    }

    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nType = 0;
    uint32_t m_nDevType = 0;
    uint32_t m_nChannelAlarmType = 0;
    uint32_t m_nFirstNo = 0;
    uint32_t m_nCount = 0;
    char m_szPlanName[512] = {};
    uint32_t m_nDealState = 0;
    std::string m_strDevIdList;
    std::string m_strAlarmTypeList;
    std::string m_strChannelAlarmTypeList;
    std::string m_strHandleUserList;
    std::string m_strDealStateList;
    std::string m_strLevelList;
    std::string m_strChannelIdList;
    uint32_t m_nOrderType = 0;
    uint32_t m_nStructType = 0;
    static const CFLUrlForm kWriteForm;
    static const CFLUrlForm kReadForm;
};

// The answer is a packed array of AllAlarmRecord; it may be longer than the
// body buffer (the rest arrives beside it).
class CFLCUQueryAllAlarmResponse
    : public CFLHeadOnlyResponse<CFLCUQueryAllAlarmRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

// One alarm record of the answer, copied whole: the client reads none of its
// fields. A new record holds the values the record type gives it.
struct AllAlarmRecord {
    static constexpr size_t kSize = 4784;

    AllAlarmRecord();

    uint8_t bytes[kSize];
};
static_assert(sizeof(AllAlarmRecord) == AllAlarmRecord::kSize, "records are copied whole");

// The whole records among the first length bytes of an answer body (a
// shorter remainder is ignored), appended to records. Returns their number.
size_t ReadAllAlarmRecords(const char* body, size_t length, std::vector<AllAlarmRecord>& records);

extern const CFLPacketDescriptor CFLCUQueryAllAlarmDescriptor;
