#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "wbl/ref/DRefObj.h"

#include <QMetaType>

namespace GXM {

// A copy of the SDK's message that outlives the call it came with, freed with its last reference.
class ADSPeccancyAlarmInfo : public RWSdk::ADSPeccancyAlarmMsg {
public:
    explicit ADSPeccancyAlarmInfo(const RWSdk::ADSPeccancyAlarmMsg* pMsg = nullptr);
};

}  // namespace GXM

using ADSPeccancyAlarmInfoPtr = wbl::DRefPtr<GXM::ADSPeccancyAlarmInfo>;
Q_DECLARE_METATYPE(ADSPeccancyAlarmInfoPtr)
