/*
 * Makes one D-Bus call and turns a missing bus, an error reply or no reply in time into a call of
 * the fallback with the file's folder.
 */
#include "gui/modules/localres/QFileManagerReveal.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace GXM {

namespace {

// After this many milliseconds without an answer the call ends as an error, which brings in the
// fallback.
constexpr int kAnswerMs = 5000;

}  // namespace

void RevealInFileManager(const QString& strFile, QDBusConnection bus,
                         std::function<void(const QString& strFolder)> fnFallback)
{
    const QFileInfo file(strFile);
    const QString strFolder = file.absolutePath();
    if (!bus.isConnected()) {
        // Without a bus the fallback runs at once, before this function returns.
        if (fnFallback)
            fnFallback(strFolder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString()} << QString();
    auto* pWatcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerMs), qApp);
    // The folder and the fallback are captured by value, because the function has returned by the
    // time the answer comes.
    QObject::connect(pWatcher, &QDBusPendingCallWatcher::finished, qApp,
                     [strFolder, fnFallback](QDBusPendingCallWatcher* pDone) {
                         if (pDone->isError() && fnFallback)
                             fnFallback(strFolder);
                         // The watcher has done its one job; without this it would stay until qApp
                         // goes.
                         pDone->deleteLater();
                     });
}

}  // namespace GXM
