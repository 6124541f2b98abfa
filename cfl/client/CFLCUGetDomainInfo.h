#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLNoPairRequest.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLServerKind.h"

// The CMS and alarm-server addresses of a domain. The client only receives
// these.

// "cuGetDomainADSInfos" (323)
class CFLCUGetDomainInfoRequest : public CFLNoPairRequest {
public:
    CFLCUGetDomainInfoRequest() : CFLNoPairRequest(323) {}
};

class CFLCUGetDomainInfoResponse : public CFLFramedResponse {
public:
    CFLCUGetDomainInfoResponse() : CFLFramedResponse(323) {}

    // Appends the "Id" of every CMS element of CMSList to m_vecCmsIds. -1
    // without text or with a negative length; -2 when CMSList or its first
    // CMS is missing.
    int32_t DecodeCmsList(const char* text, int32_t length);

    std::vector<uint32_t> m_vecCmsIds;
};

// "cuGetDomainADSAddress" (324)
class CFLCUGetDomainADSByIdRequest : public CFLUrlFormRequest<CFLCUGetDomainADSByIdRequest, 324> {
public:
    uint32_t m_nUserId = 0;
    uint32_t m_nType = 0;  // 4 DMS, 15 ASC, 16 ADS
    static const CFLUrlForm kForm;
};

class CFLCUGetDomainADSByIdResponse : public CFLFramedResponse {
public:
    CFLCUGetDomainADSByIdResponse() : CFLFramedResponse(324) {}

    // Reads the servers of type 4, 15 or 16 into m_mapAddresses. 0 when done;
    // -1 without text, with a negative length or another type; -2 when the
    // list element or its first server is missing.
    int32_t DecodeServerList(const char* text, int32_t length, uint32_t type);

    CFLServerAddressMap m_mapAddresses;
};
