#pragma once

#include <QMetaType>

#include <cstdint>
#include <string>

namespace GXM {

// One camera linked to an alarm as the linked-video window reports it: where it
// plays and whether it opened.
struct AlarmLinkVideoInfo {
    std::string strCameraId;
    std::string strCameraName;
    int32_t nWndNo = -1;
    int32_t nPrePoint = 0;
    int32_t nStreamType = 0;
    int32_t nOpened = 0;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::AlarmLinkVideoInfo)
