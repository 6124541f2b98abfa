#pragma once

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "wbl/ref/DRefObj.h"

#include <QMetaType>

namespace GXM {

// A copy of the SDK's message that outlives the call it came with, freed with its last reference.
class ConfirmAlarmInfo : public RWSdk::ConfirmAlarmMsg {
public:
    explicit ConfirmAlarmInfo(const RWSdk::ConfirmAlarmMsg* pMsg = nullptr);
};

}  // namespace GXM

using ConfirmAlarmInfoPtr = wbl::DRefPtr<GXM::ConfirmAlarmInfo>;
Q_DECLARE_METATYPE(ConfirmAlarmInfoPtr)
