/*
 * Declares the alarm scheme request, whose body is URL pairs, and its response, which is framing
 * only. The request's kForm drives its body, and the descriptor ties both together.
 */
#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "GetAlarmScheme": the client only receives it.
class CFLGetAlarmSchemeRequest : public CFLUrlFormRequest<CFLGetAlarmSchemeRequest> {
public:
    static constexpr uint32_t kOperation = 309;
    static constexpr const char* kName = "GetAlarmScheme";

    int64_t m_nTime = 0;
    uint32_t m_nSchemeID = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

// No body of its own.
class CFLGetAlarmSchemeResponse : public CFLFramedResponse {
public:
    // Taking the number from the request keeps both sides on the same operation.
    CFLGetAlarmSchemeResponse() : CFLFramedResponse(CFLGetAlarmSchemeRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLGetAlarmSchemeDescriptor;
