#pragma once

// The shared-video record travels in queued signals of the grids, the pages
// and the sharing service.
#include <QMetaType>
#include <QVector>

#include "Src/msg/GeneralTransferMsg.h"

Q_DECLARE_METATYPE(RWSdk::ShareVideoInfo)
Q_DECLARE_METATYPE(QVector<RWSdk::ShareVideoInfo>)
