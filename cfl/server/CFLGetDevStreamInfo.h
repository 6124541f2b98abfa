#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLStorageRecords.h"
#include "cfl/server/CFLXmlRecords.h"

// Asks for the device streams; the empty XML body, no URL.
class CFLGetDevStreamInfoRequest : public CFLServerEmptyXmlRequest<345> {
public:
    static constexpr uint32_t kOperation = 345;
    static constexpr const char* kName = "getDevStream";
};

// The answer: a "STREAM" body of "List" records.
class CFLGetDevStreamInfoResponse : public CFLFramedResponse, public CFLXmlRecordBody {
public:
    CFLGetDevStreamInfoResponse() : CFLFramedResponse(CFLGetDevStreamInfoRequest::kOperation) {}

    // Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // Appends the records read. 0, or -1 when the text does not parse, has
    // no "STREAM" or a record misses an attribute (the records before it
    // stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLStreamRecord> m_streamList;
};

extern const CFLPacketDescriptor CFLGetDevStreamInfoDescriptor;
