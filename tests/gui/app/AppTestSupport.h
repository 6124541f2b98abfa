#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include "gui/support/AwaitCondition.h"
#include "support/UserFolders.h"

extern bool g_bHaveX;

namespace RWSdk {
class IRWSDKEntity;
}
namespace GXM {
class QDeviceTreeCtrl;
}

namespace apptest {

// A program folder of its own: the program's skins copied in; the program
// folder of the classes under test set to it. The user's folders are its own
// too, for the classes under test and the programs started meanwhile.
class ProgramDir {
public:
    ProgramDir();
    ~ProgramDir();
    QString Path() const { return m_dir.path(); }
    QString File(const QString& strRelative) const { return m_dir.path() + "/" + strRelative; }
    QByteArray Read(const QString& strRelative) const;
    const kva_test::UserFolders& User() const { return m_user; }
    // A settings file of the user, as Localcfg.ini or loginconfig.ini.
    QString ConfigFile(const QString& strName) const { return m_user.ConfigFile(strName); }
    QByteArray ReadConfig(const QString& strName) const;
    // As installed: no file and no folder in it writable (the owner's write
    // bits come back when the folder goes). Root writes anyway: FilesUnder
    // shows what was written.
    void MakeReadOnly();

private:
    kva_test::UserFolders m_user;
    QTemporaryDir m_dir;
    QString m_strOldCurrent;
};

// Copies the files below strFrom to the same places below strTo.
void CopyTree(const QString& strFrom, const QString& strTo);
// Every file below the folder, relative to it, sorted.
QStringList FilesUnder(const QString& strFolder);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& strPath);
// Processes events until the condition holds or the deadline (ms) passes.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs = 30000);
// The same, failing with "waited N s for: what; last seen: ..." (seen() returns text or a number).
::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what,
                                   int nTimeoutMs = 30000);
template <class F, class = gui_wait::IfSeen<F>>
::testing::AssertionResult WaitFor(const std::function<bool()>& condition, const std::string& what, F seen,
                                   int nTimeoutMs = 30000)
{
    return gui_wait::Await(condition, what, gui_wait::MakeSeen(std::move(seen)), nTimeoutMs, 20);
}
// In the shell every page's tree is built again from each organisation answer any
// page asked for, the pages made at start included. This asks once more and waits
// until the answer reached this process and the tree applied it: the answers come
// in the order asked, so no earlier one is still on its way.
::testing::AssertionResult OrganisationSettled(RWSdk::IRWSDKEntity* pEntity, GXM::QDeviceTreeCtrl* pTree);
// The whole X screen, saved under the suite's artefacts folder.
QImage GrabScreen(const QString& strName);
bool Near(const QColor& actual, const QColor& expected, int nTolerance = 24);

// KVAClient started in a program folder, its errors (the log) collected.
class Client {
public:
    explicit Client(const QString& strHome);
    ~Client();
    // Before Start: the output goes to a file in the program folder instead
    // of a pipe, so that a program it starts itself (a restart) writes there
    // too and lives on after it.
    void KeepOutputInFile() { m_strOutputFile = m_strHome + "/client-output.log"; }
    void Start(const QStringList& args, const QProcessEnvironment& extra = QProcessEnvironment());
    // Waits until the log holds the text.
    bool WaitLog(const QString& strText, int nTimeoutMs = 60000);
    QString Log();
    bool WaitExit(int nTimeoutMs = 60000);
    int ExitCode() const;
    void Stop();
    QProcess& Process() { return m_process; }

private:
    QString m_strHome;
    QProcess m_process;
    QByteArray m_log;
    QString m_strOutputFile;
};

// One department, one device, two cameras with the view right.
inline constexpr char kTwoCameraSite[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

}  // namespace apptest
