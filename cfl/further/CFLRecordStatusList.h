#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// The record status of a list of cameras on one day: a "Record" document
// built and read by the class and sent after a head without a URL.
class CFLRecordStatusList {
public:
    // 0, or -1 when the document cannot be made.
    int32_t BuildBody();
    // Sets type and day and appends the cameras: 0, or -1 when the text
    // does not parse or lacks "Record", "type", "day" or a "camaraID".
    int32_t ParseBody(const char* text);

    const char* GetBody() const { return m_pText.get(); }
    int32_t GetBodyLen() const { return m_nTextLength; }

    int32_t m_nType = 0;
    char m_szDay[10] = {};
    std::vector<std::string> m_cameras;

private:
    std::unique_ptr<char[]> m_pText;
    int32_t m_nTextLength = 0;
};
