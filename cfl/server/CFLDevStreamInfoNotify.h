#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLStorageRecords.h"
#include "cfl/server/CFLXmlRecords.h"

// Announces the streams of a device: an "xml" body of "other" (devid) and
// "STREAM" (its "List" records). It goes with Content-Type 5, as the peers
// send it.
class CFLDevStreamInfoNotifyRequest : public CFLFramedRequest, public CFLXmlRecordBody {
public:
    static constexpr uint32_t kOperation = 346;
    static constexpr const char* kName = "devStreamNotify";

    CFLDevStreamInfoNotifyRequest() : CFLFramedRequest(kOperation) {}

    // The URL, Content-Type 5 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // "other" and "STREAM" are optional; the attributes of those present are
    // not. 0 or -1.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szDevId[64] = {};
    std::vector<CFLStreamRecord> m_streamList;
};

class CFLDevStreamInfoNotifyResponse
    : public CFLServerEmptyResponse<CFLDevStreamInfoNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDevStreamInfoNotifyDescriptor;
