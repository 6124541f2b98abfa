#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuGetFile": a file of the CMS by type and name.
class CFLCUGetFileRequest : public CFLUrlFormRequest<CFLCUGetFileRequest> {
public:
    static constexpr uint32_t kOperation = 44;
    static constexpr const char* kName = "cuGetFile";

    uint32_t m_nUserId = 0;  // left 0 for the file types 10, 25, 101 and 201
    uint32_t m_nType = 0;
    uint32_t m_nCompressType = 0;
    char m_szFileName[256] = {};
    char m_szOrgCode[256] = {};
    static const CFLUrlForm kForm;
};

// The body holds the file's bytes; one of 8192 bytes or more arrives beside
// the packet.
class CFLCUGetFileResponse : public CFLFramedResponse {
public:
    CFLCUGetFileResponse() : CFLFramedResponse(CFLCUGetFileRequest::kOperation) {}

    // Reads the device states of a file of type 14 into m_mapDevStatus (any
    // other type: 0, the map untouched). -1 without text, with a negative
    // length, or when the document does not parse or an item lacks its
    // attributes; -2 when DevStatus or its first item is missing.
    int32_t DecodeDevStatus(const char* text, int32_t length, uint32_t fileType);

    std::map<std::string, int32_t> m_mapDevStatus;
};

extern const CFLPacketDescriptor CFLCUGetFileDescriptor;
