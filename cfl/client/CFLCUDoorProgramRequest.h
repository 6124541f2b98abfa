#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Door and road-gate programs, environment queries and reports exchanged
// with the peripheral-equipment server, and picture file downloads.

// "cuDoorProgram" (135): the program in the Params document of a large body
// without data.
class CFLCUDoorProgramRequest : public CFLLargeMessageRequest {
public:
    CFLCUDoorProgramRequest() { m_nOperation = 135; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    uint32_t m_nUserId = 0;
    char m_szDeviceId[64] = {};  // "<text>$<number>" from the channel record
    uint32_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
};

class CFLCUDoorProgramResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDoorProgramResponse() : CFLEmptyXmlResponse(135) {}
};

// "cuEnvQuery" (133)
class CFLCUEnvQueryRequest : public CFLUrlFormRequest<CFLCUEnvQueryRequest, 133> {
public:
    uint32_t m_nUserId = 0;
    char m_szId[64] = {};
    uint32_t m_nDevType = 0;  // 103 or 101
    uint32_t m_nSubType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    static const CFLUrlForm kForm;
};

struct CFLEnvRecord {
    int32_t m_nDataType = 0;
    // Never beyond the text of m_szData once read: fields separated by "^".
    int32_t m_nDataLen = 0;
    char m_szData[1024] = {};
};

// The records in the Params document: EnvList holding zero or more EnvInfo.
class CFLCUEnvQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUEnvQueryResponse() { m_nOperation = 133; }

    int32_t FillParams(CXmlDocument& document) override;
    // Appends the records in document order; no EnvInfo is an empty list,
    // no EnvList an error.
    int32_t ReadParams(CXmlDocument& document) override;

    size_t GetCount() const { return m_records.size(); }

    std::vector<CFLEnvRecord> m_records;
};

// "cuEnvReport" (132): the server reports a value or state; "time" goes
// before "message" on the wire.
class CFLCUEnvReportRequest : public CFLUrlFormRequest<CFLCUEnvReportRequest, 132> {
public:
    char m_szId[64] = {};
    uint32_t m_nDevType = 0;
    uint32_t m_nSubType = 0;
    uint32_t m_nDataType = 0;
    uint32_t m_nLength = 0;
    char m_szMessage[1024] = {};
    int64_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

class CFLCUEnvReportResponse : public CFLEmptyXmlResponse {
public:
    CFLCUEnvReportResponse() : CFLEmptyXmlResponse(132) {}
};

// "cuDownLoadPicFile" (1023)
class CFLCUDownLoadPicFileRequest : public CFLUrlFormRequest<CFLCUDownLoadPicFileRequest, 1023> {
public:
    uint32_t m_nDownLoadType = 0;
    char m_szId[32] = {};
    char m_szFilePath[256] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nSize = 0;
    uint32_t m_nTime = 0;
    uint32_t m_nDriveNo = 0;
    uint32_t m_nStartCluster = 0;
    uint32_t m_nRecordFileType = 0;
    uint32_t m_nImportantRecid = 0;
    uint32_t m_nHint = 0;
    static const CFLUrlForm kForm;
};

// The picture in a count-data body, read by its count (it holds zero
// bytes).
class CFLCUDownLoadPicFileResponse : public CFLFramedResponse, public CFLCountDataBody {
public:
    CFLCUDownLoadPicFileResponse() : CFLFramedResponse(1023) {}
};
