#pragma once

#include <cstdint>

#include "cfl/CFLCountDataBody.h"
#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// Downloads a picture file.
class CFLCUDownLoadPicFileRequest : public CFLUrlFormRequest<CFLCUDownLoadPicFileRequest> {
public:
    static constexpr uint32_t kOperation = 1023;
    static constexpr const char* kName = "cuDownLoadPicFile";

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
    CFLCUDownLoadPicFileResponse() : CFLFramedResponse(CFLCUDownLoadPicFileRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUDownLoadPicFileDescriptor;
