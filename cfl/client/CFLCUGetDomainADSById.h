#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLServerKind.h"

// The addresses of a domain's servers of one kind. The client only
// receives it.
class CFLCUGetDomainADSByIdRequest : public CFLUrlFormRequest<CFLCUGetDomainADSByIdRequest> {
public:
    static constexpr uint32_t kOperation = 324;
    static constexpr const char* kName = "cuGetDomainADSAddress";

    uint32_t m_nUserId = 0;
    uint32_t m_nType = 0;  // 4 DMS, 15 ASC, 16 ADS
    static const CFLUrlForm kForm;
};

class CFLCUGetDomainADSByIdResponse : public CFLFramedResponse {
public:
    CFLCUGetDomainADSByIdResponse() : CFLFramedResponse(CFLCUGetDomainADSByIdRequest::kOperation) {}

    // Reads the servers of type 4, 15 or 16 into m_mapAddresses. 0 when done;
    // -1 without text, with a negative length or another type; -2 when the
    // list element or its first server is missing.
    int32_t DecodeServerList(const char* text, int32_t length, uint32_t type);

    CFLServerAddressMap m_mapAddresses;
};

extern const CFLPacketDescriptor CFLCUGetDomainADSByIdDescriptor;
