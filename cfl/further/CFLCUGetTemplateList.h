#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLInterrogationItems.h"

// Fetches the note templates.
class CFLCUGetTemplateListRequest
    : public CFLFurtherUrlRequest<CFLCUGetTemplateListRequest,
                                  CFL_PACKET_GET | CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2088;
    static constexpr const char* kName = "CU_GetTemplateList";

    uint32_t m_nDbOperator = 0;
    static const CFLUrlForm kForm;
};

struct CFLNoteTemplateInfo {
    int32_t id = 0;
    char templateType[256] = {};
    char templateName[256] = {};
};

class CFLCUGetTemplateListResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetTemplateListResponse() { m_nOperation = CFLCUGetTemplateListRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<CFLNoteTemplateInfo> m_templates;
};

extern const CFLPacketDescriptor CFLCUGetTemplateListDescriptor;
