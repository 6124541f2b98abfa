#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLStorageRecords.h"
#include "cfl/server/CFLXmlRecords.h"

// Asks for the ESS servers; the empty XML body, no URL.
class CFLGetEssInfoRequest : public CFLServerEmptyXmlRequest<338> {
public:
    static constexpr uint32_t kOperation = 338;
    static constexpr const char* kName = "getEssInfo";
};

// The answer: an "ESS" body of "ESSList" records. Passwords are wiped with
// the packet.
class CFLGetEssInfoResponse : public CFLFramedResponse, public CFLXmlRecordBody {
public:
    CFLGetEssInfoResponse() : CFLFramedResponse(CFLGetEssInfoRequest::kOperation) {}
    ~CFLGetEssInfoResponse() override;

    // Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // Appends the records read. 0, or -1 when the text does not parse, has
    // no "ESS" or a record misses an attribute (the records before it stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLEssRecord> m_essList;
};

extern const CFLPacketDescriptor CFLGetEssInfoDescriptor;
