#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// One shared video of a list.
struct CFLSharedVideo {
    char id[64] = {};
    uint32_t type = 0;
    uint32_t subStream = 0;
    uint32_t mobile = 0;
    uint64_t planID = 0;
    uint64_t playbackTime = 0;
};

// What both video-list requests hold: a "Video" document built and read by
// the class and sent after the head.
class CFLShareVideoList {
public:
    const char* GetBody() const { return m_pBodyText.get(); }
    int32_t GetBodyLen() const { return m_nBodyTextLength; }

    std::vector<CFLSharedVideo> m_videos;
    char m_szMessage[256] = {};
    char m_szName[64] = {};

protected:
    // users null: no "userId" element.
    int32_t Build(const std::vector<uint32_t>* users);
    int32_t Parse(const char* text, int32_t length, std::vector<uint32_t>* users);

private:
    std::unique_ptr<char[]> m_pBodyText;
    int32_t m_nBodyTextLength = 0;
};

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

// A list another user shared, pushed by the CMS.
class CFLFunShareVideoRequest : public CFLFurtherRawRequest, public CFLShareVideoList {
public:
    static constexpr uint32_t kOperation = 2049;
    static constexpr const char* kName = "funShareVideo";

    CFLFunShareVideoRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    int32_t BuildBody() { return Build(nullptr); }
    int32_t ParseBody(const char* text, int32_t length) { return Parse(text, length, nullptr); }
};

class CFLFunShareVideoResponse : public CFLEmptyXmlResponseOf<CFLFunShareVideoRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUShareVideoDescriptor;
extern const CFLPacketDescriptor CFLFunShareVideoDescriptor;
