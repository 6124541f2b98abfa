#pragma once

#include <QDateTime>
#include <QMetaType>

#include <cstdint>
#include <string>
#include <vector>

#include "Src/msg/PlaybackQueryMsg.h"

namespace GXM {

// The alarm a detail window shows, as the modules hand it over.
struct AlarmDetailInfo {
    int64_t nId = -1;
    int nDealState = 4;
    int nAlarmType = 0;
    QDateTime time;
    int nStatus = 1;  // 1 occurred, 2 disappeared
    std::string strDevId;
    std::string strDevName;
    std::string strChnId;
    std::string strChnName;
    int nLevel = 1;
    int nChnLevel = -1;
    std::string strDealText;
    std::vector<std::string> linkRes;
    std::string strAlarmId;
};

// One record file of the alarm: the platform's answer names no camera, so
// the file is the alarm channel's.
struct AlarmRecordFile {
    std::string strChannelId;
    RWSdk::RecordQueryItem item;
};

}  // namespace GXM

Q_DECLARE_METATYPE(const GXM::AlarmRecordFile*)
