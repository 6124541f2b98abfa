#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLMdsRecord.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLXmlRecords.h"

// Announces an MDS list with one further address: an "xml" body of "other"
// (ip, port) and "MDS" (count and records). Passwords are wiped with the
// packet.
class CFLDevDMSCFGNotifyRequest : public CFLFramedRequest, public CFLXmlRecordBody {
public:
    static constexpr uint32_t kOperation = 335;
    static constexpr const char* kName = "notifyDevMdsCfg";

    CFLDevDMSCFGNotifyRequest() : CFLFramedRequest(kOperation) {}
    ~CFLDevDMSCFGNotifyRequest() override;

    // The URL, Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    int32_t BuildBody();
    // "other" and "MDS" are optional; the attributes of those present are
    // not. 0 or -1.
    int32_t ParseBody(const char* text, int32_t length);

    char m_szIp[64] = {};
    uint32_t m_nPort = 0;
    std::vector<CFLMdsRecord> m_mdsList;
    int32_t m_nCount = 0;
};

class CFLDevDMSCFGNotifyResponse : public CFLServerEmptyResponse<CFLDevDMSCFGNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDevDMSCFGNotifyDescriptor;
