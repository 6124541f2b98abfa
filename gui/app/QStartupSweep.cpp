#include "gui/app/QStartupSweep.h"

#include <QDir>
#include <QFile>

#include "gui/common/QAppPaths.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "wbl/doc/pugi.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// Qt's safe save writes these kinds of file in those folders: the settings,
// the INI files, the download list and the alarm pictures.
const char* const kSafeSavedExtensions[] = {"xml", "ini", "json", "jpg"};

// The folders the operator set, read from the settings file without
// changing it.
QStringList ConfiguredFolders()
{
    QStringList folders;
    wbl::pugi::xml_document document;
    if (!document.load_file(
            QFile::encodeName(QAppPaths::ConfigFile(QStringLiteral("Config.xml"))).constData()))
        return folders;
    for (int nKey : {28, 35, 36}) {
        const CConfigParser::Entry* pEntry = CConfigParser::EntryOf(nKey);
        if (!pEntry)
            continue;
        const QString strFolder =
            QString::fromUtf8(document.child(pEntry->pszSection).child(pEntry->pszElement).child_value());
        if (QDir::isAbsolutePath(strFolder))
            folders << strFolder;
    }
    return folders;
}

}  // namespace

QStringList ProgramWriteFolders()
{
    QStringList folders = {QAppPaths::ConfigFile(QString()), QAppPaths::DataFile(QString()),
                           QAppPaths::RecordFolder(), QAppPaths::PictureFolder()};
    folders << ConfiguredFolders();
    QStringList cleaned;
    for (const QString& strFolder : qAsConst(folders)) {
        const QString strClean = QDir::cleanPath(strFolder);
        if (!strClean.isEmpty() && !cleaned.contains(strClean))
            cleaned << strClean;
    }
    return cleaned;
}

int SweepStaleTemporaries()
{
    wbl::DWholeFile::SweepOptions options;
    options.safeSaveExtensions.assign(std::begin(kSafeSavedExtensions), std::end(kSafeSavedExtensions));
    int nRemoved = 0;
    for (const QString& strFolder : ProgramWriteFolders())
        nRemoved +=
            wbl::DWholeFile::RemoveStaleTemporariesUnder(QFile::encodeName(strFolder).toStdString(), options);
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "start-up sweep: %d stale temporaries removed",
            nRemoved);
    return nRemoved;
}

}  // namespace GXM
