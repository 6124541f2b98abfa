#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLUrlFormRequest.h"

// Alarm queries to the alarm server: one page of records, one page of
// records with picture paths, and the number of matching alarms.

// The filters shared by "cuQueryAlarm" and "cuQueryAlarmEx".
struct CFLAlarmQueryFields {
    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 4294967295u;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 4294967295u;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nType = 0;  // 201 to 299 are answered with AlarmInfoEx records
    uint32_t m_nDevType = 4294967295u;
    int32_t m_nHandle = -1;
    uint32_t m_nChannelAlarmType = 0;
    uint32_t m_nFirstNo = 0;  // index of the first record of the page
    uint32_t m_nCount = 0;    // page size
    char m_szPlanName[512] = {};

    // Sets alarmLevel and handle from the query's 64-bit level filter: all
    // ones (any level) gives 0 and -1; otherwise the low 32 bits, and 1 plus
    // the position of their highest set bit (1 for 0 and for values with bit
    // 31 set, as the server expects).
    void SetLevelFilter(uint64_t filter);
};

// "cuQueryAlarm" (109)
class CFLCUQueryAlarmRequest : public CFLUrlFormRequest<CFLCUQueryAlarmRequest, 109>,
                               public CFLAlarmQueryFields {
public:
    static const CFLUrlForm kForm;
};

// The body is an array of RWSdk::AlarmInfo or RWSdk::AlarmInfoEx records
// (RWSdkAlarmInfo.h reads it); the class only frames it.
class CFLCUQueryAlarmResponse : public CFLFramedResponse {
public:
    CFLCUQueryAlarmResponse() : CFLFramedResponse(109) {}
};

// "cuQueryAlarmEx" (2192): handle goes out with "%u" and three pairs follow.
class CFLCUQueryAlarmExRequest : public CFLUrlFormRequest<CFLCUQueryAlarmExRequest, 2192>,
                                 public CFLAlarmQueryFields {
public:
    char m_szHandleUser[50] = {};
    uint64_t m_nHandleDate = 0;
    char m_szHandleMessage[128] = {};
    static const CFLUrlForm kForm;
};

// Length-prefixed records: int32 total, then per record int32 L and L bytes
// (an RWSdk::AlarmPicInfo image of up to 5096 bytes), little-endian.
class CFLCUQueryAlarmExResponse : public CFLFramedResponse {
public:
    CFLCUQueryAlarmExResponse() : CFLFramedResponse(2192) {}

    // Builds the body from the list (records without bytes are skipped) and
    // sets Content-Type 5 and Content-Length; a body under 8192 bytes is also
    // put into the message body. -1 for an empty list.
    int32_t EncodeRecords();
    // Appends the records of a received body to the list, never reading past
    // total or length. -1 without bytes, for a length below 4 or a total
    // below 1; 0 otherwise (no records when total is below 5).
    int32_t DecodeRecords(const char* bytes, int32_t length);

    const char* GetBody() const { return m_encodedRecords.empty() ? nullptr : m_encodedRecords.data(); }
    int32_t GetBodyLength() const { return static_cast<int32_t>(m_encodedRecords.size()); }

    std::vector<std::vector<uint8_t>> m_records;

private:
    std::vector<char> m_encodedRecords;
};

// "cuQueryAlarmCount" (171): every pair, the last one too, ends with "&".
class CFLCUQueryAlarmCountRequest : public CFLUrlFormRequest<CFLCUQueryAlarmCountRequest, 171> {
public:
    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nAlarmType = 0;
    uint32_t m_nDevType = 0;
    uint32_t m_nType = 0;
    char m_szPlanName[512] = {};
    static const CFLUrlForm kForm;
};

// The answer document: <result count="n"><plan name="..."/>...</result>.
class CFLCUQueryAlarmCountResponse : public CFLMessageResponse {
public:
    CFLCUQueryAlarmCountResponse() { m_nOperation = 171; }

    // -1 when the document cannot be built or does not fit the body.
    int32_t Encode() override;
    // -1 for a bad head, a short body, a body that does not parse, no result
    // element, no count attribute or a plan without name.
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nCount = -1;
    std::vector<std::string> m_plans;
};
