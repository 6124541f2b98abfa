#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUselessRequest.h"
#include "cfl/CXmlDocument.h"

struct AlarmTypeItem {
    int32_t ATId;
    char ATName[64];
    char DeviceType[128];
    int32_t ATCategory;
    char BaseTypes[128];
    char RemarkInfo[256];
    int32_t ATSys;
};

// The alarm types of the CMS. The client only receives it.
class CFLCUAlarmTypeQueryRequest : public CFLUselessRequest {
public:
    static constexpr uint32_t kOperation = 168;
    static constexpr const char* kName = "alarmTypeQuery";

    CFLCUAlarmTypeQueryRequest() : CFLUselessRequest(kOperation) {}
};

class CFLCUAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUAlarmTypeQueryResponse() { m_nOperation = CFLCUAlarmTypeQueryRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<AlarmTypeItem> m_vecItems;
};

extern const CFLPacketDescriptor CFLCUAlarmTypeQueryDescriptor;
