#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// People-counting figures reported to and read from the CMS.

class ReportPeopleCountMsg : public RWSDKCBMessage {
public:
    ReportPeopleCountMsg() : RWSDKCBMessage(RWSDK_CMD_REPORT_PEOPLE_COUNT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szBeginTime[24] = {};
    char m_szEndTime[24] = {};
    char m_szDepartmentCode[64] = {};
    char m_szMemo[512] = {};
    int32_t m_nCountIn = 0;
    int32_t m_nCountOut = 0;
};

class GetPeopleCountMsg : public RWSDKCBMessage {
public:
    struct Record {
        std::string strText[4];
        int32_t nValue[2] = {};
    };
    GetPeopleCountMsg() : RWSDKCBMessage(RWSDK_CMD_GET_PEOPLE_COUNT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szBeginTime[24] = {};
    char m_szEndTime[24] = {};
    int32_t m_nCount = 0;  // answer
    std::vector<Record> m_records;
};

}  // namespace RWSdk
