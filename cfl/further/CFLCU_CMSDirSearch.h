#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A directory search on the CMS; the client neither sends nor handles it.
class CFLCU_CMSDirSearchRequest : public CFLUrlFormRequest<CFLCU_CMSDirSearchRequest> {
public:
    static constexpr uint32_t kOperation = 2105;
    static constexpr const char* kName = "CU_CMSDirSearch";

    char m_szCoding[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCU_CMSDirSearchResponse : public CFLHeadOnlyResponse<CFLCU_CMSDirSearchRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCU_CMSDirSearchDescriptor;
