#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "GetResource": the client only receives it.
class CFLGetResourceRequest : public CFLUrlFormRequest<CFLGetResourceRequest> {
public:
    static constexpr uint32_t kOperation = 316;
    static constexpr const char* kName = "GetResource";

    std::string m_strResURL;  // the 384-byte pair scratch lets 376 characters of it out
    static const CFLUrlForm kForm;
};

// No body of its own: the head with whatever the caller put in the body.
class CFLGetResourceResponse : public CFLFramedResponse {
public:
    CFLGetResourceResponse() : CFLFramedResponse(CFLGetResourceRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLGetResourceDescriptor;
