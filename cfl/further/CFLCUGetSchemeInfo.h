#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// Fetches one alarm scheme with its file.
class CFLCUGetSchemeInfoRequest : public CFLFurtherUrlRequest<CFLCUGetSchemeInfoRequest> {
public:
    static constexpr uint32_t kOperation = 1033;
    static constexpr const char* kName = "cuGetSchemeInfo";

    uint32_t m_nId = 0;
    static const CFLUrlForm kForm;
};

// The scheme's fields, then "size" and the file text as "xml". The text is
// read by the length "size" states when that many bytes are there, so a
// file holding "&" survives.
class CFLCUGetSchemeInfoResponse
    : public CFLRawResponseOf<CFLCUGetSchemeInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    // -1 (the old body kept) when a length is set without a text, or a
    // field holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text, else 0.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }

    uint32_t m_nId = 0;
    char m_szSchemeName[256] = {};
    uint32_t m_nTemplateId = 0;
    char m_szDesc[512] = {};
    uint32_t m_nStatus = 0;
    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLCUGetSchemeInfoDescriptor;
