#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLUselessRequest.h"

// The time templates and the alarm types of the CMS. Both answers are large
// messages whose Params hold a list; an empty list reads as no records.

struct DatetimeTemplateItem {
    int32_t DTIId;
    char DTIName[64];
    char DTIRemark[256];
    char DTIFlag[512];
};

struct AlarmTypeItem {
    int32_t ATId;
    char ATName[64];
    char DeviceType[128];
    int32_t ATCategory;
    char BaseTypes[128];
    char RemarkInfo[256];
    int32_t ATSys;
};

// "datetimeTempQuery" (169)
class CFLCUDatetimeTemplateQueryRequest : public CFLUrlFormRequest<CFLCUDatetimeTemplateQueryRequest, 169> {
public:
    // Reads the value after the first "=" of the body whenever the body
    // holds "id" anywhere, as the peers write it.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDatetimeTemplateQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUDatetimeTemplateQueryResponse() { m_nOperation = 169; }

    int32_t FillParams(CXmlDocument& document) override;
    // Every item of a DTT is required (the document helper's error ends the
    // reading); the records read before stay in the list.
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<DatetimeTemplateItem> m_vecItems;
};

// "alarmTypeQuery" (168): the client only receives it.
class CFLCUAlarmTypeQueryRequest : public CFLUselessRequest {
public:
    CFLCUAlarmTypeQueryRequest() : CFLUselessRequest(168) {}
};

class CFLCUAlarmTypeQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUAlarmTypeQueryResponse() { m_nOperation = 168; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<AlarmTypeItem> m_vecItems;
};
