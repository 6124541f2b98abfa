#include "gui/common/QAppPaths.h"

#include <QDir>

namespace GXM {

namespace {
QString& ProgramDirOverride()
{
    static QString s_strDir;
    return s_strDir;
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

}  // namespace GXM
