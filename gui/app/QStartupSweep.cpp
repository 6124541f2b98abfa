#include "gui/app/QStartupSweep.h"

#include <QDir>
#include <QFile>

#include "gui/common/QAppPaths.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QStringList ProgramWriteFolders()
{
    // The folders the operator chose are the user's: whatever the program wrote
    // there is tidied by the writer itself when it next writes into that folder.
    const QStringList folders = {QAppPaths::ConfigFile(QString()), QAppPaths::DataFile(QString()),
                                 QAppPaths::RecordFolder(), QAppPaths::PictureFolder()};
    QStringList cleaned;
    for (const QString& strFolder : folders) {
        const QString strClean = QDir::cleanPath(strFolder);
        if (!strClean.isEmpty() && !cleaned.contains(strClean))
            cleaned << strClean;
    }
    return cleaned;
}

int SweepStaleTemporaries()
{
    const wbl::DWholeFile::SweepOptions options;
    int nRemoved = 0;
    for (const QString& strFolder : ProgramWriteFolders())
        nRemoved +=
            wbl::DWholeFile::RemoveStaleTemporariesUnder(QFile::encodeName(strFolder).toStdString(), options);
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "start-up sweep: %d stale temporaries removed",
            nRemoved);
    return nRemoved;
}

}  // namespace GXM
