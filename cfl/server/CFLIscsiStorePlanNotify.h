#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLIscsiRecords.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLXmlRecords.h"

// Announces a changed iSCSI store plan: an "xml" body of "other" (devid,
// channelid) and "STORE" (count and "StoreList" records).
class CFLIscsiStorePlanNotifyRequest : public CFLFramedRequest, public CFLXmlRecordBody {
public:
    static constexpr uint32_t kOperation = 351;
    static constexpr const char* kName = "iscsiStorePlanNotify";

    CFLIscsiStorePlanNotifyRequest() : CFLFramedRequest(kOperation) {}

    // The URL, Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // "other" and "STORE" are optional; the attributes of those present are
    // not. 0 or -1.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szDevId[64] = {};
    char m_szChannelId[64] = {};
    int32_t m_nCount = 0;
    std::vector<IscsiStorePlanEntry> m_storeList;
};

class CFLIscsiStorePlanNotifyResponse
    : public CFLServerEmptyResponse<CFLIscsiStorePlanNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLIscsiStorePlanNotifyDescriptor;
