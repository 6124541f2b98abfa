#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// Saves an alarm scheme with its file; the file text is the last pair,
// read to the end of the body, so it may hold "&" and "=".
class CFLCUSaveSchemeFileRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 1034;
    static constexpr const char* kName = "saveSchemeFile";

    CFLCUSaveSchemeFileRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_WAIT_SMALL) {}

    // -1 (the old body kept) when a length is set without a text, or a
    // field before the text holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // At most eight pairs, the eighth the rest of the text. -1 for a null
    // text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 8, Length::Stated);
    }

    uint32_t m_nId = 0;
    uint32_t m_nTemplateId = 0;
    char m_szSchemeName[256] = {};
    char m_szDesc[512] = {};
    uint32_t m_nStatus = 0;
    uint32_t m_nParam = 0;
    static const CFLUrlForm kBodyForm;
};

class CFLCUSaveSchemeFileResponse
    : public CFLXmlFormResponse<CFLCUSaveSchemeFileResponse, CFLCUSaveSchemeFileRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    uint32_t m_nId = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUSaveSchemeFileDescriptor;
