#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLMdsRecord.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLXmlRecords.h"

// "setMdsCfg" asks for the MDS configuration of the devices; the request has
// the empty XML body and writes no URL.
class CFLGetDevMdsCfgRequest : public CFLServerEmptyXmlRequest<334> {
public:
    static constexpr uint32_t kOperation = 334;
    static constexpr const char* kName = "setMdsCfg";
};

// The answer: an "MDS" body whose "count" attribute comes from m_nCount and
// one "MDSList" element per record. Passwords are wiped with the packet.
class CFLGetDevMdsCfgResponse : public CFLFramedResponse, public CFLXmlRecordBody {
public:
    CFLGetDevMdsCfgResponse() : CFLFramedResponse(CFLGetDevMdsCfgRequest::kOperation) {}
    ~CFLGetDevMdsCfgResponse() override;

    // Content-Type 1 and the body as it stands.
    int32_t Encode() override;
    // 0, or -1 (the old body kept) when the document fails.
    int32_t BuildBody();
    // Sets the count and appends the records read. 0, or -1 when the text
    // does not parse, has no "MDS" or "count", or a record misses an
    // attribute (the records before it stay).
    int32_t ParseBody(const char* text, int32_t length);

    std::vector<CFLMdsRecord> m_mdsList;
    int32_t m_nCount = 0;
};

extern const CFLPacketDescriptor CFLGetDevMdsCfgDescriptor;
