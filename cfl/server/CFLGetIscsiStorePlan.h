#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLIscsiRecords.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLXmlRecords.h"

// Asks for the iSCSI store plan; the empty XML body, no URL.
class CFLGetIscsiStorePlanRequest : public CFLServerEmptyXmlRequest<350> {
public:
    static constexpr uint32_t kOperation = 350;
    static constexpr const char* kName = "getIscsiStorePlan";
};

// The answer: a "STORE" body ("count" from m_nCount, "StoreList" records).
class CFLGetIscsiStorePlanResponse : public CFLFramedResponse, public CFLXmlRecordBody {
public:
    CFLGetIscsiStorePlanResponse() : CFLFramedResponse(CFLGetIscsiStorePlanRequest::kOperation) {}

    // Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // Sets the count and appends the records read. 0 or -1.
    int32_t ParseBody(const char* text, int32_t length);

    int32_t m_nCount = 0;
    std::vector<IscsiStorePlanEntry> m_storeList;
};

extern const CFLPacketDescriptor CFLGetIscsiStorePlanDescriptor;
