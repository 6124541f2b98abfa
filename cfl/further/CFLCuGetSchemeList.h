#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// One alarm scheme as the scheme packets carry it.
struct CFLSchemeRecord {
    uint32_t dbid = 0;
    char schemename[256] = {};
    uint32_t templateid = 0;
    char desc[512] = {};
    int32_t status = 0;
};

// Lists the alarm schemes; the answer is the scheme list document.
class CFLCuGetSchemeListRequest : public CFLFurtherUrlRequest<CFLCuGetSchemeListRequest> {
public:
    static constexpr uint32_t kOperation = 1032;
    static constexpr const char* kName = "cuGetSchemeList";

    uint32_t m_nParam = 0;
    static const CFLUrlForm kForm;
};

// "Scheme" holding one "SchemeList" element per scheme, built and read by
// the class.
class CFLCuGetSchemeListResponse : public CFLFurtherRawResponse {
public:
    CFLCuGetSchemeListResponse()
        : CFLFurtherRawResponse(CFLCuGetSchemeListRequest::kOperation,
                                CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    // 0, or -1 when the document cannot be made (the old text kept).
    int32_t BuildBody();
    // Appends the schemes of a list document: 0, or -1 when it is not XML,
    // has no "Scheme" or a "SchemeList" lacks an attribute (the schemes
    // before it stay).
    int32_t ParseBody(const char* text, int32_t length);

    const char* GetBody() const { return m_pListText.get(); }
    int32_t GetBodyLen() const { return m_nListTextLength; }

    std::vector<CFLSchemeRecord> m_list;

private:
    std::unique_ptr<char[]> m_pListText;
    int32_t m_nListTextLength = 0;
};

extern const CFLPacketDescriptor CFLCuGetSchemeListDescriptor;
