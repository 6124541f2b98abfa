#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLNoPairRequest.h"
#include "cfl/CFLOperationTable.h"

// The CMS of a domain. The client only receives it.
class CFLCUGetDomainInfoRequest : public CFLNoPairRequest {
public:
    static constexpr uint32_t kOperation = 323;
    static constexpr const char* kName = "cuGetDomainADSInfos";

    CFLCUGetDomainInfoRequest() : CFLNoPairRequest(kOperation) {}
};

class CFLCUGetDomainInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetDomainInfoResponse() : CFLFramedResponse(CFLCUGetDomainInfoRequest::kOperation) {}

    // Appends the "Id" of every CMS element of CMSList to m_vecCmsIds. -1
    // without text or with a negative length; -2 when CMSList or its first
    // CMS is missing.
    int32_t DecodeCmsList(const char* text, int32_t length);

    std::vector<uint32_t> m_vecCmsIds;
};

extern const CFLPacketDescriptor CFLCUGetDomainInfoDescriptor;
