#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLStorageRecords.h"
#include "cfl/server/CFLXmlRecords.h"

// Asks for the stored blocks of a stream within a time range on a disk.
class CFLGetBlockInfoRequest : public CFLUrlFormRequest<CFLGetBlockInfoRequest> {
public:
    static constexpr uint32_t kOperation = 344;
    static constexpr const char* kName = "getBlockInfo";

    uint32_t m_nStreamId = 0;
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    char m_szDiskId[128] = {};
    static const CFLUrlForm kForm;
};

// The answer: a "BLOCK" body of "List" records.
class CFLGetBlockInfoResponse : public CFLFramedResponse, public CFLXmlRecordBody {
public:
    CFLGetBlockInfoResponse() : CFLFramedResponse(CFLGetBlockInfoRequest::kOperation) {}

    // Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // Appends the records read. 0, or -1 when the text does not parse, has
    // no "BLOCK" or a record misses an attribute (the records before it
    // stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLBlockRecord> m_blockList;
};

extern const CFLPacketDescriptor CFLGetBlockInfoDescriptor;
