#pragma once

#include "gui/common/QNoDstDateTime.h"

#include <QMetaType>
#include <QString>

namespace GXM {

// A request to play a channel's recordings over a span in a popup window.
struct EMapOpenRecord {
    QNoDstDateTime begin;
    QNoDstDateTime end;
    int nSource = 0;  // 2 the device's recordings, 3 the central storage's
    QString strChannelId;
    int nAlarmType = 0;
    int nScreenX = 0;
    int nScreenY = 0;
    int nStreamType = 0;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::EMapOpenRecord)
