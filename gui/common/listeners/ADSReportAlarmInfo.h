#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "wbl/ref/DRefObj.h"

#include <QMetaType>

namespace GXM {

// A copy of the SDK's message that outlives the call it came with, freed with its last reference.
class ADSReportAlarmInfo : public RWSdk::ADSReportAlarmMsg {
public:
    explicit ADSReportAlarmInfo(const RWSdk::ADSReportAlarmMsg* pMsg = nullptr);
};

}  // namespace GXM

using ADSReportAlarmInfoPtr = wbl::DRefPtr<GXM::ADSReportAlarmInfo>;
Q_DECLARE_METATYPE(ADSReportAlarmInfoPtr)
