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
