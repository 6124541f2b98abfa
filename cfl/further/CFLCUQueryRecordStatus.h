#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Whether a camera is recording; the client neither sends nor handles it.
class CFLCUQueryRecordStatusRequest : public CFLUrlFormRequest<CFLCUQueryRecordStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2146;
    static constexpr const char* kName = "cfl_queryRecordStatus";

    uint32_t m_nId = 0;
    char m_szCameraId[64] = {};
    static const CFLUrlForm kForm;
};

// "recordingStatus" and "begintime" (64-bit), both required.
class CFLCUQueryRecordStatusResponse : public CFLXmlResponse {
public:
    CFLCUQueryRecordStatusResponse() { m_nOperation = CFLCUQueryRecordStatusRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nRecordingStatus = 0;
    uint64_t m_nBeginTime = 0;
};

extern const CFLPacketDescriptor CFLCUQueryRecordStatusDescriptor;
