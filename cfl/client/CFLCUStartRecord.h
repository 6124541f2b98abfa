#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStartRecord" and "cuStopRecord": recording on a channel of a device,
// answered with the record's id.
class CFLCUStartRecordRequest : public CFLUrlFormRequest<CFLCUStartRecordRequest> {
public:
    static constexpr uint32_t kOperation = 1002;
    static constexpr const char* kName = "cuStartRecord";

    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    uint32_t m_nStreamType = 1;

    static const CFLUrlForm kForm;
};

class CFLCUStartRecordResponse
    : public CFLXmlFormResponse<CFLCUStartRecordResponse, CFLCUStartRecordRequest::kOperation> {
public:
    uint64_t m_nId = 0;

    static const CFLXmlForm kForm;
};

class CFLCUStopRecordRequest : public CFLUrlFormRequest<CFLCUStopRecordRequest> {
public:
    static constexpr uint32_t kOperation = 1003;
    static constexpr const char* kName = "cuStopRecord";

    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};

    static const CFLUrlForm kForm;
};

class CFLCUStopRecordResponse
    : public CFLXmlFormResponse<CFLCUStopRecordResponse, CFLCUStopRecordRequest::kOperation> {
public:
    uint64_t m_nId = 0;

    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUStartRecordDescriptor;
extern const CFLPacketDescriptor CFLCUStopRecordDescriptor;
