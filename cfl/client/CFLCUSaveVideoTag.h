#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuSaveVideoTag": a video tag, with 64-bit times.
class CFLCUSaveVideoTagRequest : public CFLUrlFormRequest<CFLCUSaveVideoTagRequest> {
public:
    static constexpr uint32_t kOperation = 138;
    static constexpr const char* kName = "cuSaveVideoTag";

    uint32_t m_nType = 0;
    uint32_t m_nId = 0;
    char m_szDepartment[64] = {};
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};
    uint32_t m_nTagTypeId = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nRecordType = 0;
    uint64_t m_nVideoTime = 0;
    uint64_t m_nCreateTime = 0;
    uint32_t m_nUserId = 0;
    uint64_t m_nModifyTime = 0;
    uint32_t m_nModifyUser = 0;
    char m_szSubject[128] = {};
    char m_szContent[256] = {};
    char m_szComment1[256] = {};
    char m_szComment2[256] = {};
    char m_szComment3[256] = {};
    static const CFLUrlForm kForm;
};

// The saved tag's id, without a useless element.
class CFLCUSaveVideoTagResponse
    : public CFLXmlFormResponse<CFLCUSaveVideoTagResponse, CFLCUSaveVideoTagRequest::kOperation> {
public:
    uint32_t m_nResult = 0;
    uint32_t m_nId = 0;
    uint32_t m_nType = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUSaveVideoTagDescriptor;
