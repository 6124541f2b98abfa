#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "wbl/ref/DRefObj.h"

#include <QMetaType>

namespace GXM {

// A copy of the SDK's message that outlives the call it came with, freed with its last reference.
class QueryAlarmInfo : public RWSdk::QueryAlarmMsg {
public:
    explicit QueryAlarmInfo(const RWSdk::QueryAlarmMsg* pMsg = nullptr);
};

}  // namespace GXM

using QueryAlarmInfoPtr = wbl::DRefPtr<GXM::QueryAlarmInfo>;
Q_DECLARE_METATYPE(QueryAlarmInfoPtr)
