#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A decoder print notice.
class CFLDecoderPrintRequest : public CFLUrlFormRequest<CFLDecoderPrintRequest> {
public:
    static constexpr uint32_t kOperation = 150;
    static constexpr const char* kName = "funDecoderPrint";

    uint32_t m_nTime = 0;
    char m_szIdText[64] = {};
    static const CFLUrlForm kForm;
};

class CFLDecoderPrintResponse : public CFLServerEmptyResponse<CFLDecoderPrintRequest::kOperation> {};

extern const CFLPacketDescriptor CFLDecoderPrintDescriptor;
