#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

struct TVWallInfo {
    uint32_t dbid = 0;
    char name[256] = {};
    char orgCode[64] = {};
    int32_t stat = 0;
    int32_t right = 0;
    int32_t version = 0;
};

// Asks the CMS for the TV walls the user may see.
class CFLCuGetTVWallListRequest : public CFLFurtherEmptyXmlRequest {
public:
    static constexpr uint32_t kOperation = 358;
    static constexpr const char* kName = "getTVWallConfigList";

    CFLCuGetTVWallListRequest() : CFLFurtherEmptyXmlRequest(kOperation, CFL_PACKET_NO_URL) {}
};

// The TV-wall list document: "TVWallList" holding one "TVWallInfo" per
// wall, built and read by the class, sent after the head.
class CFLCuGetTVWallListResponse : public CFLFurtherRawResponse {
public:
    CFLCuGetTVWallListResponse()
        : CFLFurtherRawResponse(CFLCuGetTVWallListRequest::kOperation,
                                CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    // 0, or -1 when the document cannot be made (the old text kept).
    int32_t BuildBody();
    // Appends the walls of a list text; a text that is not XML adds none.
    // -1 for a null text or a length of 0 or less.
    int32_t ParseBody(const char* text, int32_t length);

    const char* GetBody() const { return m_pListText.get(); }
    int32_t GetBodyLen() const { return m_nListTextLength; }

    std::vector<TVWallInfo> m_list;

private:
    std::unique_ptr<char[]> m_pListText;
    int32_t m_nListTextLength = 0;
};

extern const CFLPacketDescriptor CFLCuGetTVWallListDescriptor;
