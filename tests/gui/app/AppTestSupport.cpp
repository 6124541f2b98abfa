/*
 * Builds the surroundings the GUI application tests run in: a temporary program folder, the client
 * process started on it, and waits that poll while Qt events keep running. ProgramDir changes the
 * current directory and the program folder for the whole process until it is destroyed. Client
 * waits by polling its collected output or process state through WaitFor. OrganisationSettled
 * polls an atomic that an SDK callback raises.
 */
#include "AppTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <atomic>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "gui/common/QAppPaths.h"
#include "gui/support/OrganisationBuilds.h"

namespace apptest {

// The files found drive the copy, so empty folders are not recreated and hidden files are left
// out. A target that exists keeps its content, as QFile::copy does not overwrite.
void CopyTree(const QString& strFrom, const QString& strTo)
{
    QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFile = it.next();
        const QString strTarget = strTo + "/" + QDir(strFrom).relativeFilePath(strFile);
        // QFile::copy creates no folders, so the target's parent must exist first.
        QDir().mkpath(QFileInfo(strTarget).path());
        QFile::copy(strFile, strTarget);
    }
}

namespace {

void SetWritable(const QString& strFolder, bool bWritable)
{
    QDirIterator it(strFolder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    // The iterator does not return the folder it starts from, so that folder is put in the list by
    // hand.
    QStringList entries{strFolder};
    while (it.hasNext())
        entries << it.next();
    for (const QString& strEntry : entries) {
        QFile::Permissions permissions = QFile::permissions(strEntry);
        // Owner and user flags are cleared together because either one sets the owner's write bit
        // on Unix. Mode 0664 becomes 0444 here, and 0644 if bWritable; read and execute bits stay,
        // so folders can still be entered.
        permissions &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
        if (bWritable)
            permissions |= QFile::WriteOwner | QFile::WriteUser;
        QFile::setPermissions(strEntry, permissions);
    }
}
}  // namespace

QStringList FilesUnder(const QString& strFolder)
{
    QStringList files;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(strFolder).relativeFilePath(it.next());
    // Directory order is unspecified; sorting lets two listings be compared with ==.
    files.sort();
    return files;
}

ProgramDir::ProgramDir()
{
    // Saved before the change below, for the destructor to restore.
    m_strOldCurrent = QDir::currentPath();
    CopyTree(QString(KVA_CLIENT_DIR) + QStringLiteral("/skin"), m_dir.path() + "/skin");
    CopyTree(QString(KVA_CLIENT_DIR) + QStringLiteral("/Help"), m_dir.path() + "/Help");
    QDir::setCurrent(m_dir.path());
    GXM::QAppPaths::SetProgramDir(m_dir.path());
}

ProgramDir::~ProgramDir()
{
    GXM::QAppPaths::SetProgramDir(QString());
    QDir::setCurrent(m_strOldCurrent);
    // Must happen before m_dir is destroyed after this body: without write bits on the folders, an
    // ordinary user could not remove their entries.
    SetWritable(m_dir.path(), true);
}

void ProgramDir::MakeReadOnly()
{
    SetWritable(m_dir.path(), false);
}

QByteArray ProgramDir::Read(const QString& strRelative) const
{
    return ReadFile(File(strRelative));
}

QByteArray ProgramDir::ReadConfig(const QString& strName) const
{
    return ReadFile(ConfigFile(strName));
}

QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The condition is tested before the clock, so it is tried at least once even with a timeout of 0,
// and once more after the last sleep. Events are processed between tries because conditions may
// depend on work queued to this thread.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > nTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what,
                                   int nTimeoutMs)
{
    return gui_wait::Await(condition, what, gui_wait::Seen(), nTimeoutMs, 20);
}

// Returns a null image without a screen. Tests call it inside polling conditions, so the file kept
// under a name is the last shot taken.
QImage GrabScreen(const QString& strName)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return QImage();
    const QImage image = pScreen->grabWindow(0).toImage();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    image.save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/") + strName + ".png");
    return image;
}

// Each channel is compared alone and alpha is ignored: with tolerance 6, a red of 46 matches 40
// but 47 does not.
bool Near(const QColor& actual, const QColor& expected, int nTolerance)
{
    return qAbs(actual.red() - expected.red()) <= nTolerance &&
           qAbs(actual.green() - expected.green()) <= nTolerance &&
           qAbs(actual.blue() - expected.blue()) <= nTolerance;
}

Client::Client(const QString& strHome) : m_strHome(strHome) {}

Client::~Client()
{
    Stop();
}

void Client::Start(const QStringList& args, const QProcessEnvironment& extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVACLIENT_HOME", m_strHome);
    // Replaces any inherited options; a leak report at exit would otherwise change the exit code
    // the cases compare with 0.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    // The log-level socket is named in the temporary folder: each test's
    // program gets its own.
    env.insert("TMPDIR", m_strHome);
    // Applied last, so a case can override the values above, as some do with TMPDIR.
    for (const QString& key : extra.keys())
        env.insert(key, extra.value(key));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!m_strOutputFile.isEmpty()) {
        // Both channels share one file; appending keeps either from truncating or overwriting the
        // other's lines.
        m_process.setStandardOutputFile(m_strOutputFile, QIODevice::Append);
        m_process.setStandardErrorFile(m_strOutputFile, QIODevice::Append);
    }
    // Every log line on the output, where the cases read them.
    m_process.start(QString(KVA_CLIENT_EXE), QStringList{QStringLiteral("--verbose")} + args);
    m_process.waitForStarted(30000);
}

QString Client::Log()
{
    if (!m_strOutputFile.isEmpty()) {
        QFile file(m_strOutputFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Reading drains the pipes, so the bytes are accumulated and each call returns the whole log.
    // Errors are added before output on each call, so the order across the two channels is not the
    // order of writing.
    m_log += m_process.readAllStandardError();
    m_log += m_process.readAllStandardOutput();
    return QString::fromUtf8(m_log);
}

// Searches everything logged since the start, so an earlier occurrence satisfies it at once. To
// wait for a repeat, count occurrences in Log() instead.
bool Client::WaitLog(const QString& strText, int nTimeoutMs)
{
    return WaitFor([&] { return Log().contains(strText); }, nTimeoutMs);
}

bool Client::WaitExit(int nTimeoutMs)
{
    return WaitFor([&] { return m_process.state() == QProcess::NotRunning; }, nTimeoutMs);
}

// A program ended by a crash or an unhandled signal gives -1. The value means something only once
// the process has finished.
int Client::ExitCode() const
{
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// Asks with SIGTERM first so the program can close normally, and kills it after 15 seconds. The
// output stays readable through Log() afterwards.
void Client::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(15000)) {
        m_process.kill();
        m_process.waitForFinished(15000);
    }
}

namespace {

// The highest sequence of an organisation answer heard: they grow with each request.
int OnGroupAnswer(int, RWSdk::RWSDKCBMessage* pMsg, void* pUserData)
{
    auto* pHeard = static_cast<std::atomic<int>*>(pUserData);
    if (pMsg && pMsg->m_nTypeId == RWSdk::RWSDK_CMD_GET_GROUP &&
        pMsg->m_nKind == RWSdk::RWSDK_MSG_KIND_RESPONSE) {
        int nHeard = pHeard->load();
        // Keeps the maximum: a failed exchange reloads nHeard and the test runs again, so with 7
        // stored an answer numbered 5 changes nothing.
        while (pMsg->m_nSequence > nHeard && !pHeard->compare_exchange_weak(nHeard, pMsg->m_nSequence)) {
        }
    }
    return 0;
}

}  // namespace

::testing::AssertionResult OrganisationSettled(RWSdk::IRWSDKEntity* pEntity, GXM::QDeviceTreeCtrl* pTree)
{
    RWSdk::IRWSDKFuncBase* pFacade = pEntity ? pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL) : nullptr;
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pFacade);
    if (!pGeneral || !pTree)
        return ::testing::AssertionFailure() << "no entity or no tree";
    // Registered after the trees' workers, this callback hears an answer after they have.
    std::atomic<int> nHeard{0};
    if (pFacade->AddCallbackInfo(&OnGroupAnswer, &nHeard) != 0)
        return ::testing::AssertionFailure() << "the answer cannot be listened to";
    // Asked only once the callback is registered, or a quick answer could be missed.
    const int nAsked = pGeneral->GetGroup("001", 0, -1);
    ::testing::AssertionResult heard =
        nAsked > 0
            ? WaitFor([&] { return nHeard.load() >= nAsked; }, "the organisation asked for last", 60000)
            : ::testing::AssertionFailure() << "the organisation cannot be asked for";
    // The callback holds the address of the local nHeard, so it is removed before either return.
    pFacade->DelCallbackInfo(&OnGroupAnswer, &nHeard);
    if (!heard)
        return heard;
    return guitest::TreeBuilt(pTree);
}

}  // namespace apptest
