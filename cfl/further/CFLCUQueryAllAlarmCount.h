#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// The number of alarm records a query of CU_QueryAllAlarm would give. Every
// pair of the body ends with "&".
class CFLCUQueryAllAlarmCountRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 2188;
    static constexpr const char* kName = "CU_QueryAllAlarmCount";

    CFLCUQueryAllAlarmCountRequest() { m_nOperation = kOperation; }

    int32_t Encode() override { return EncodeUrlForm(kWriteForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(kReadForm, this, bytes, length);
    }

    uint32_t m_nUserId = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nDevType = 0;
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
    static const CFLUrlForm kWriteForm;
    static const CFLUrlForm kReadForm;
};

// The answer: "body" holding "count" (0 when it is missing or the body is
// not XML).
class CFLCUQueryAllAlarmCountResponse : public CFLMessageResponse {
public:
    CFLCUQueryAllAlarmCountResponse() { m_nOperation = CFLCUQueryAllAlarmCountRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nCount = 0;
};

extern const CFLPacketDescriptor CFLCUQueryAllAlarmCountDescriptor;
