#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Extends the recording of an alarm plan.
class CFLAlarmRecordExtendRequest : public CFLHelperUrlRequest<CFLAlarmRecordExtendRequest> {
public:
    static constexpr uint32_t kOperation = 2029;
    static constexpr const char* kName = "AlarmRecordExtend";

    int64_t m_nPlanId = 0;
    int64_t m_nExtendTime = 0;
    char m_szCameraId[64] = {};
    char m_szAlarmCode[64] = {};
    static const CFLHelperForm kForm;
};

// The same four values in an XmlHelper body; a body that does not parse
// reads as empty fields.
class CFLAlarmRecordExtendResponse : public CFLMessageResponse {
public:
    CFLAlarmRecordExtendResponse() { m_nOperation = CFLAlarmRecordExtendRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int64_t m_nPlanId = 0;
    int64_t m_nExtendTime = 0;
    char m_szCameraId[64] = {};
    char m_szAlarmCode[64] = {};
};

extern const CFLPacketDescriptor CFLAlarmRecordExtendDescriptor;
