/*
 * Declares a form-based request and a form-based answer for operation 2111, the answer taking its
 * number from the request's kOperation.
 */
#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Abandons a five-union list; the client neither sends nor handles it.
class CFLFiveUnionListAbandonRequest : public CFLUrlFormRequest<CFLFiveUnionListAbandonRequest> {
public:
    static constexpr uint32_t kOperation = 2111;
    static constexpr const char* kName = "FiveUnionListAbandon";

    // Zero-filled, so an unset Id is an empty string; as a zero-terminated string it holds up to 9
    // characters.
    char m_szId[10] = {};
    char m_szDomianInfo[32] = {};
    static const CFLUrlForm kForm;
};

class CFLFiveUnionListAbandonResponse
    : public CFLUrlFormResponse<CFLFiveUnionListAbandonResponse, CFLFiveUnionListAbandonRequest::kOperation> {
public:
    int32_t m_nResult = 0;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLFiveUnionListAbandonDescriptor;
