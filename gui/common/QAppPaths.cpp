#include "gui/common/QAppPaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "client/data/FileStore.h"
#include "wbl/file/DWholeFile.h"

namespace GXM {

namespace {
const char kFolder[] = "KVAClient";
const char kSettingsName[] = "Localcfg.ini";
// Shipped beside the settings file and copied once: the user's choices are
// written into the whole file, so there is no key to add later.
const char kCopiedOnce[] = "Config.xml";

QString& ProgramDirOverride()
{
    static QString s_strDir;
    return s_strDir;
}

QString UserFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + QLatin1String(kFolder);
}

// The shipped file's bytes into the user's folder; false when it was not written.
bool CopyShipped(const QString& strName)
{
    QFile shipped(QAppPaths::ProgramFile(strName));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = shipped.readAll();
    const QString strTarget = QAppPaths::ConfigFile(strName);
    if (!QDir().mkpath(QFileInfo(strTarget).path()))
        return false;
    return wbl::DWholeFile::Write(QFile::encodeName(strTarget).toStdString(), bytes.constData(),
                                  size_t(bytes.size()), 0644) == 0;
}

void AddMissingKeys(const QString& strShipped, const QString& strUser)
{
    QSettings shipped(strShipped, QSettings::IniFormat);
    shipped.setIniCodec("UTF-8");
    QSettings user(strUser, QSettings::IniFormat);
    user.setIniCodec("UTF-8");
    bool bAdded = false;
    for (const QString& strKey : shipped.allKeys()) {
        if (user.contains(strKey))
            continue;
        user.setValue(strKey, shipped.value(strKey));
        bAdded = true;
    }
    if (bAdded)
        user.sync();
}
// The shipped file is the same for every user; the first copy speaks the
// user's language, which the settings page changes later.
void WriteLanguage(const QString& strUser, int nLanguage)
{
    QSettings user(strUser, QSettings::IniFormat);
    user.setIniCodec("UTF-8");
    user.setValue(QStringLiteral("Language/type"), nLanguage);
    user.sync();
}
}  // namespace

QString QAppPaths::ProgramDir()
{
    const QString& strDir = ProgramDirOverride();
    return strDir.isEmpty() ? QDir::currentPath() : strDir;
}

QString QAppPaths::ProgramFile(const QString& strRelative)
{
    QString strRel = strRelative;
    while (strRel.startsWith(QLatin1String("./")))
        strRel.remove(0, 2);
    while (strRel.startsWith(QLatin1Char('/')))
        strRel.remove(0, 1);
    return ProgramDir() + QLatin1Char('/') + strRel;
}

void QAppPaths::SetProgramDir(const QString& strDir)
{
    ProgramDirOverride() = strDir;
}

QString QAppPaths::ConfigFile(const QString& strName)
{
    return UserFolder(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + strName;
}

QString QAppPaths::SettingsFile()
{
    return ConfigFile(QLatin1String(kSettingsName));
}

QString QAppPaths::DataFile(const QString& strName)
{
    // The client layers keep their stores there too, without Qt.
    return QFile::decodeName(FileStore::DataFolder().c_str()) + strName;
}

QString QAppPaths::RecordFolder()
{
    return UserFolder(QStandardPaths::MoviesLocation) + QLatin1Char('/');
}

QString QAppPaths::PictureFolder()
{
    return UserFolder(QStandardPaths::PicturesLocation) + QLatin1Char('/');
}

QString QAppPaths::DocumentFolder()
{
    return UserFolder(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

QString QAppPaths::StartFolder(FileKind kind)
{
    QString strFolder;
    switch (kind) {
        case FileKind::Document:
            strFolder = DocumentFolder();
            break;
        case FileKind::Picture:
            strFolder = PictureFolder();
            break;
        case FileKind::Recording:
            strFolder = RecordFolder();
            break;
    }
    // A folder that cannot be made still names where the dialog looks first.
    QDir().mkpath(strFolder);
    return strFolder;
}

int QAppPaths::LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? 1 : 2;
}

bool QAppPaths::PrepareSettings()
{
    const QString strUser = SettingsFile();
    const bool bFirst = !QFile::exists(strUser);
    const QString strShipped = ProgramFile(QLatin1String(kSettingsName));
    if (QFile::exists(strShipped)) {
        if (bFirst && CopyShipped(QLatin1String(kSettingsName)))
            WriteLanguage(strUser, LanguageOfLocale(QLocale::system()));
        else if (!bFirst)
            AddMissingKeys(strShipped, strUser);
    }
    if (!QFile::exists(ConfigFile(QLatin1String(kCopiedOnce))))
        CopyShipped(QLatin1String(kCopiedOnce));
    return bFirst;
}

}  // namespace GXM
