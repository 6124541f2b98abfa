#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>

namespace GXM {

// Shows the file selected in the desktop's file manager (its org.freedesktop.FileManager1 service on the
// bus given); where no file manager answers, the fallback gets the file's folder. Asynchronous: call on
// the GUI thread, the answer comes through its event loop.
void RevealInFileManager(const QString& strFile, QDBusConnection bus,
                         std::function<void(const QString& strFolder)> fnFallback);

}  // namespace GXM
