#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuQueryRecord": the recordings of a camera in a time span. Every pair is
// formatted in a 256-byte work buffer, so a type list too long for it makes
// Encode fail.
class CFLCUQueryRecordRequest : public CFLUrlFormRequest<CFLCUQueryRecordRequest> {
public:
    static constexpr uint32_t kOperation = 51;
    static constexpr const char* kName = "cuQueryRecord";

    uint32_t m_nId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint8_t m_nSource = 0;
    uint32_t m_nType = 0;
    char m_szQueryDiskPath[32] = {};
    char m_szCardInfo[32] = {};
    uint32_t m_nSubStream = 0;
    uint32_t m_nBeginIndex = 0;
    uint32_t m_nEndIndex = 0;
    char m_szAlarmId[64] = {};
    uint32_t m_nFlag = 0;
    char m_szNvrId[64] = {};
    // Written "1,5,9," (each value followed by a comma).
    std::vector<int32_t> m_recordTypeList;
    uint32_t m_nDriveNo = 0;
    uint32_t m_nStartCluster = 0;
    uint32_t m_nHint = 0;
    uint32_t m_nStreamType = 0;
    static const CFLUrlForm kForm;
};

// Framed only: the CMS module reads the body's binary record descriptions.
class CFLCUQueryRecordResponse : public CFLFramedResponse {
public:
    CFLCUQueryRecordResponse() : CFLFramedResponse(CFLCUQueryRecordRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryRecordDescriptor;
