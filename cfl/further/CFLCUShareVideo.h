#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLShareVideoList.h"

// Shares a list of videos with other users.
class CFLCUShareVideoRequest : public CFLFurtherRawRequest, public CFLShareVideoList {
public:
    static constexpr uint32_t kOperation = 2048;
    static constexpr const char* kName = "shareVideo";

    CFLCUShareVideoRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    // 0, or -1 when the document cannot be made.
    int32_t BuildBody() { return Build(&m_users); }
    // Appends the videos and users of a document: 0, or -1 when it does not
    // parse or lacks a required element or attribute.
    int32_t ParseBody(const char* text, int32_t length) { return Parse(text, length, &m_users); }

    std::vector<uint32_t> m_users;
};

class CFLCUShareVideoResponse : public CFLEmptyXmlResponseOf<CFLCUShareVideoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUShareVideoDescriptor;
