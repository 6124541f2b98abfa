#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "wbl/ref/DRefObj.h"

#include <QMetaType>

namespace GXM {

// A copy of the SDK's message that outlives the call it came with, freed with its last reference.
class QueryIvsbAlarmPicInfo : public RWSdk::QueryIvsbAlarmPicMsg {
public:
    explicit QueryIvsbAlarmPicInfo(const RWSdk::QueryIvsbAlarmPicMsg* pMsg = nullptr);
};

}  // namespace GXM

using QueryIvsbAlarmPicInfoPtr = wbl::DRefPtr<GXM::QueryIvsbAlarmPicInfo>;
Q_DECLARE_METATYPE(QueryIvsbAlarmPicInfoPtr)
