/*
 * Runs start-up, event loop and tear-down in a loop, with a fresh application object each pass,
 * until a pass ends without a restart to honour. What crosses to the next pass is the argument
 * list, emptied after the first one, and the notice the ended session leaves for the next log-in
 * dialog.
 */
#include "gui/app/QClientSessions.h"

#include <QApplication>

#include "gui/app/QKVAClientApp.h"
#include "gui/app/QStartupSweep.h"
#include "gui/common/IPageServices.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

int RunClientSessions(const QStringList& args, const std::function<void(QKVAClientApp&)>& onSession)
{
    QStringList sessionArgs = args;
    QString strNotice;
    bool bSwept = false;
    for (;;) {
        QKVAClientApp kva;
        kva.SetArguments(sessionArgs);
        kva.SetLoginNotice(strNotice);
        if (kva.CheckSingleInstance()) {
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "another instance runs");
            PageServicesOf(nullptr).Tell(nullptr, QObject::tr("Application had runned!"));
            return 0;
        }
        // No other run of ours writes into these folders now.
        if (!bSwept)
            SweepStaleTemporaries();
        bSwept = true;
        if (onSession)
            onSession(kva);
        // A failed start-up or a termination already under way skips the event loop, but the
        // release and exit steps below still run.
        if (kva.InitInstance() && !kva.IsTerminating())
            QApplication::exec();
        kva.ReleaseSharedMemory();
        // Termination outranks a restart request, so the loop then ends.
        const bool bAgain = kva.IsRestartRequested() && !kva.IsTerminating();
        strNotice = kva.NextLoginNotice();
        const int nResult = kva.ExitInstance();
        if (!bAgain)
            return nResult;
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "session ended, back to the log-in dialog");
        sessionArgs.clear();
    }
}

}  // namespace GXM
