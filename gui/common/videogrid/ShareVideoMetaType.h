#pragma once

// The shared-video record travels in queued signals of the live and playback grids.
#include <QMetaType>
#include <QVector>

#include "Src/msg/GeneralTransferMsg.h"

Q_DECLARE_METATYPE(RWSdk::ShareVideoInfo)
Q_DECLARE_METATYPE(QVector<RWSdk::ShareVideoInfo>)
