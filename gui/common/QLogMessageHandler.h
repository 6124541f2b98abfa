#pragma once

#include <QtGlobal>

namespace GXM {

// The logger's level for a Qt message: debug 2, info 4, warnings and worse 6.
int LogLevelOfQtMessage(QtMsgType type);

// Routes qDebug, qInfo, qWarning, qCritical and qFatal into the base library's
// logger, so Qt's own warnings and ours reach the log file. Returns the handler
// it replaced.
QtMessageHandler InstallQtMessageHandler();

}  // namespace GXM
