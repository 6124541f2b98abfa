#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    int32_t m_nChangeKind = 0;  // 27, 568
    int32_t m_nKind = 0;        // 0 request, 1 response, 2 notification

    // Alarm-host (564) and door (565) reports, alarm reports (459).
    int32_t m_nReportType = 0;
    int32_t m_nScope = 0;  // 564: 1 device, 2 zone
    int32_t m_nMode = 0;
    int32_t m_nDoorState = 0;
    int32_t m_nAlarmType = 0;
    int32_t m_nAlarmState = 0;

    // Zone (556) and door (557) query answers.
    struct Zone {
        std::string m_strId;
        int32_t m_nAlarmType1 = 0;
        int32_t m_nAlarmType2 = 0;
        bool m_bBypass = false;
        bool m_bArmed = false;
    };
    struct Door {
        std::string m_strId;
        int32_t m_nState = 0;
    };
    std::vector<Zone> m_zones;
    std::vector<Door> m_doors;

    // Linked-resource answers (567, 569) and notices (568).
    std::string m_strText;
};

}  // namespace GXM
