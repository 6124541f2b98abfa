/*
 * Gives the GUI tests a private program folder, screenshots, colour comparison and waiting on the
 * event loop. The folder object changes the process-wide working folder while it lives, so tests
 * create it before the code that looks up files.
 */
#include "GuiTestSupport.h"

#include "gui/common/QAppPaths.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace guitest {

namespace {
// Visits files only, creating their folders on the way, so empty folders are not carried over.
void CopyTree(const QString& strFrom, const QString& strTo)
{
    QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFile = it.next();
        const QString strTarget = strTo + "/" + QDir(strFrom).relativeFilePath(strFile);
        QDir().mkpath(QFileInfo(strTarget).path());
        QFile::copy(strFile, strTarget);
    }
}
}  // namespace

ProgramDir::ProgramDir(bool bWithSkins)
{
    // The old folder must be noted before the switch below, or the destructor would have nothing
    // to go back to.
    m_strOldCurrent = QDir::currentPath();
    if (bWithSkins) {
        CopyTree(QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/skin"), m_dir.path() + "/skin");
        CopyTree(QString(KVA_SOURCE_DIR) + QStringLiteral("/gui/common/data"), m_dir.path());
    }
    QDir::setCurrent(m_dir.path());
    GXM::QAppPaths::SetProgramDir(QString());
}

ProgramDir::~ProgramDir()
{
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time that is removed.
    QDir::setCurrent(m_strOldCurrent);
}

void ProgramDir::WriteFile(const QString& strRelative, const QByteArray& bytes) const
{
    WriteTo(File(strRelative), bytes);
}

void ProgramDir::WriteConfigFile(const QString& strName, const QByteArray& bytes) const
{
    WriteTo(m_user.ConfigFile(strName), bytes);
}

void ProgramDir::WriteTo(const QString& strPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QImage Grab(QWidget* pWidget, const QString& strName)
{
    QImage image = pWidget->grab().toImage();
    QDir().mkpath(QString(KVA_ARTEFACT_DIR));
    image.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/") + strName + ".png");
    return image;
}

bool Near(const QColor& actual, const QColor& expected, int nTolerance)
{
    // Alpha is not compared; a channel may differ by exactly the tolerance.
    return qAbs(actual.red() - expected.red()) <= nTolerance &&
           qAbs(actual.green() - expected.green()) <= nTolerance &&
           qAbs(actual.blue() - expected.blue()) <= nTolerance;
}

bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0. Events are processed between tests because the awaited change often depends on
    // them.
    while (!condition()) {
        if (timer.elapsed() > nTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what,
                                   int nTimeoutMs)
{
    return gui_wait::Await(condition, what, gui_wait::Seen(), nTimeoutMs, 2);
}

}  // namespace guitest
