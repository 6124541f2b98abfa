#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuQueryVideoTag": the video tags of a department, device or camera in
// two time spans, with 64-bit times.
class CFLCUQueryVideoTagRequest : public CFLUrlFormRequest<CFLCUQueryVideoTagRequest> {
public:
    static constexpr uint32_t kOperation = 139;
    static constexpr const char* kName = "cuQueryVideoTag";

    char m_szDepartment[64] = {};
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};
    uint32_t m_nTagTypeId = 0;
    uint32_t m_nType = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nRecordType = 0;
    uint64_t m_nBeginTime = 0;
    uint64_t m_nEndTime = 0;
    uint64_t m_nBeginTime2 = 0;
    uint64_t m_nEndTime2 = 0;
    uint32_t m_nUserId = 0;
    char m_szKeywords[128] = {};
    static const CFLUrlForm kForm;
};

// Framed only: the body is the server's and nothing here reads it.
class CFLCUQueryVideoTagResponse : public CFLFramedResponse {
public:
    CFLCUQueryVideoTagResponse() : CFLFramedResponse(CFLCUQueryVideoTagRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryVideoTagDescriptor;
