#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

class CXmlDocument;

// One entry of the record list of an alarm recording.
struct RecInfo {
    int32_t m_nPlanId = 0;
    int32_t m_nPreRecord = 0;
    int32_t m_nRecTime = 0;
    char m_szDevice[64] = {};
    int32_t m_nChannel = 0;
    int32_t m_nStream = 0;
    uint32_t m_nStreamId = 0;
};

// Starts the recording of an alarm on the channels of its record list, in
// the Params document of a large body ("RecList" of "RecInfo", then "Msg").
class CFLFUNStartAlarmRecordRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 172;
    static constexpr const char* kName = "StartAlarmRecord";

    CFLFUNStartAlarmRecordRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    // Appends the entries read to the list. An empty "RecList" reads as no
    // entries, so that what FillParams writes for an empty list reads back.
    int32_t ReadParams(CXmlDocument& document) override;

    char m_szDetail[256] = {};
    std::string m_strDeviceID;
    uint32_t m_nChannel = 0;
    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    int64_t m_nTime = 0;
    uint32_t m_nDeviceType = 0;
    uint32_t m_nAlarmLevel = 0;
    std::string m_strMessage;
    char m_szExtend[128] = {};
    std::vector<RecInfo> m_recList;
};

class CFLFUNStartAlarmRecordResponse
    : public CFLServerEmptyResponse<CFLFUNStartAlarmRecordRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNStartAlarmRecordDescriptor;
