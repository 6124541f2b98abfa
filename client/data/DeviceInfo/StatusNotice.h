#pragma once

#include <cstdint>
#include <string>

namespace GXM {

// The copy of one SDK result or notice that the worker's status rules read:
// the base fields and the fields its type uses (ids at most 63 characters).
struct StatusNotice {
    int32_t m_nType = 0;
    int32_t m_nResult = 0;
    int32_t m_nSequence = 0;
    int32_t m_nSessionId = 0;
    int32_t m_nSessionKind = 0;  // 83: 1 live, 2 playback, 3 talk
    std::string m_strId;         // device, channel or talk target
    int32_t m_nStatus = 0;
    int32_t m_nSource = 0;  // 238: 2 when the PCS server reported it
    bool m_bNoTrack = false;
    int32_t m_nTalkKind = 0;
    int32_t m_nChangeKind = 0;  // 27
};

}  // namespace GXM
