/*
 * Declares the OSD template request, with numbers and free-length strings as its fields, and a
 * reply that consists of a head alone. The reply takes its operation number from the request, so
 * the two cannot drift apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// An OSD template operation on the CMS; the body ends with "memo", without
// "&".
class CFLCUOSDOperationRequest : public CFLUrlFormRequest<CFLCUOSDOperationRequest> {
public:
    static constexpr uint32_t kOperation = 2179;
    static constexpr const char* kName = "CU_OSD_Operation";

    // Numbers start at 0 so that an untouched request has defined values.
    uint32_t m_nType = 0;
    uint32_t m_nTgID = 0;
    std::string m_strName;
    uint32_t m_nMsgType = 0;
    std::string m_strContent;
    std::string m_strMemo;
    static const CFLUrlForm kForm;
};

class CFLCUOSDOperationResponse : public CFLHeadOnlyResponse<CFLCUOSDOperationRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUOSDOperationDescriptor;
