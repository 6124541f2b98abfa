#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A note template with its note text, the last pair.
class CFLCUNoteTemplateRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2086;
    static constexpr const char* kName = "CU_NoteTemplate";

    CFLCUNoteTemplateRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a length is set without data or a value
    // the reader cuts at "&" holds one.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 6, Length::Stated);
    }

    uint32_t m_nId = 0;
    uint32_t m_nDbOperator = 0;
    char m_szTemplateType[256] = {};
    char m_szTemplateName[256] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLCUNoteTemplateResponse
    : public CFLFurtherUrlResponse<CFLCUNoteTemplateResponse, CFLCUNoteTemplateRequest::kOperation,
                                   CFL_PACKET_WAIT_SMALL> {
public:
    char m_szTemplateType[256] = {};
    char m_szTemplateName[256] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUNoteTemplateDescriptor;
