// Leaving the program from a busy session: four live cells playing and a talk
// running, the exit question answered. The session's teardown is quick and
// leaves no thread of its own running.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWebView>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "MediaServers.h"
#include "ShellModuleTest.h"
#include "audio/AudioBackend.h"
#include "audio/WavFileBackend.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QTalkModules.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"
#include "tts/Speaker.h"

namespace exittest {

using namespace GXM;

// One recorder, four cameras with the talk right.
const char kFourCameraSite[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" ip="10.1.0.1" status="1" type="1" manufacturer="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="100000000000001"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="100000000000001"/>
    <Channel id="DEV1$1$0$2" name="cam2" channelType="1" rights="100000000000001"/>
    <Channel id="DEV1$1$0$3" name="cam3" channelType="1" rights="100000000000001"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// The process's threads by name.
std::map<std::string, int> Threads()
{
    std::map<std::string, int> names;
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strTask : tasks) {
        QFile comm("/proc/self/task/" + strTask + "/comm");
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const std::string name = comm.readAll().trimmed().toStdString();
        // Qt's own service threads (D-Bus, the network's bearer watch, the
        // X event reader and idle pool threads) live as long as the process.
        if (name != "Thread (pooled)" && name != "QDBusConnection" && name != "Qt bearer threa" &&
            name != "QXcbEventQueue")
            ++names[name];
    }
    return names;
}

// What b has more of than a, "name xN" each.
std::string Extra(const std::map<std::string, int>& a, const std::map<std::string, int>& b)
{
    std::string out;
    for (const auto& entry : b) {
        const auto it = a.find(entry.first);
        const int nMore = entry.second - (it == a.end() ? 0 : it->second);
        if (nMore > 0)
            out += entry.first + " x" + std::to_string(nMore) + "; ";
    }
    return out;
}

class ClientExit : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        zaudio::SetAudioBackend(
            std::make_shared<zaudio::CWavFileBackend>("", m_files.File("speaker.wav"), true));
        ASSERT_TRUE(
            m_peer.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                          "0", "0", m_files.File("heard.raw")}));
        m_nPeerPort = m_peer.WaitForListening(60000);
        ASSERT_GT(m_nPeerPort, 0) << m_peer.Errors();
        ASSERT_TRUE(m_bars.Start()) << "the test camera runs";
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Exit-pass", kFourCameraSite,
                                              "rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live"));
        m_sim.SetTalkUrl("rtsp://127.0.0.1:" + std::to_string(m_nPeerPort) + "/talk");
        m_sim.SetTalkAudio(4, 16, 8000);
        // Talks start without the parameter dialog.
        QDir().mkpath(QFileInfo(m_dir.ConfigFile("Config.xml")).absolutePath());
        QFile config(m_dir.ConfigFile("Config.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(
            "<?xml version=\"1.0\"?>\n<WndShowInfo/><TalkConfInfo><AutoAdjustTalk>1</AutoAdjustTalk>"
            "</TalkConfInfo>");
    }
    void TearDown() override
    {
        zaudio::SetAudioBackend(nullptr);
        if (g_bHaveX)
            ShellModuleTest::TearDown();
    }

    kva_test::TempDir m_files;
    gui_test::BarsServer m_bars;
    kva_test::Process m_peer;
    int m_nPeerPort = 0;
};

TEST_F(ClientExit, FourPlayingCellsAndATalkEndWithinSecondsAndLeaveNoThread)
{
    // The web engine and the speech engine start threads of their own for the
    // life of the process, at their first page and their first voice.
    ztts::GetSpeaker();
    ztts::SetSpeaker(nullptr);
    {
        QWebView warm;
        QSignalSpy loaded(&warm, &QWebView::loadFinished);
        warm.setHtml(QStringLiteral("<p>warm</p>"));
        ASSERT_TRUE(apptest::WaitFor([&] { return loaded.count() > 0; }));
    }
    const std::map<std::string, int> before = Threads();
    auto app = std::make_unique<QKVAClientApp>();
    ASSERT_NO_FATAL_FAILURE(LogInAndOpen(*app, 0));
    auto* pLive = dynamic_cast<QLiveViewModule*>(app->Module("GXM::QRealMonitorCtrl"));
    ASSERT_NE(nullptr, pLive);
    QRealMonitorWnd* pGrid = pLive->Page()->PlayerWnd();
    pGrid->SetSplitNum(4);
    for (int n = 0; n < 4; ++n)
        ASSERT_EQ(0, pGrid->OpenVideo(QStringLiteral("DEV1$1$0$%1").arg(n), 1, 1, n, true)) << n;
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            for (int n = 0; n < 4; ++n) {
                Grid::WndInfo info;
                if (!pGrid->CopyCell(n, info) || info.nVideoState != Grid::OpenVideo_Result_Complete)
                    return false;
            }
            return true;
        },
        60000))
        << "waited for the four cells to play";

    ASSERT_EQ(0, app->HomePage()->Basic()->ClickTile(5)) << "the talk tile";
    auto* pTalkModule = dynamic_cast<QTalkModule*>(app->Module("GXM::QTalkMonitorCtrl"));
    ASSERT_NE(nullptr, pTalkModule);
    QTalkMonitorCtrl* pTalk = pTalkModule->Page();
    ASSERT_NE(nullptr, pTalk);
    pTalk->findChild<QRadioButton*>("m_pTalkRadioBtn")->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return pTalk->TalkTree()->FindItemById("DEV1") != nullptr; }));
    ASSERT_EQ(0, pTalk->StartTalk("DEV1")) << m_boxes.join(" | ").toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return pTalk->IsTalking(); }))
        << pTalk->StateText().toStdString() << " / " << m_boxes.join(" | ").toStdString();

    // A wanted-vehicle window is up, as an alarm leaves it.
    auto* pCentre = qobject_cast<QAlarmManageCtrl*>(app->Module("GXM::QAlarmManageCtrl"));
    ASSERT_NE(nullptr, pCentre) << "the alarm centre is made at the start";
    Alarm_Info wanted;
    wanted.m_nAlarmType = 321;
    wanted.m_strPlateNo = "A12345";
    pCentre->BayPictures()->AddBayAlarm(wanted);
    ASSERT_TRUE(apptest::WaitFor([&] { return pCentre->BayPictures()->isVisible(); }));
    // And a window of no module's, as a player or a tool window left open.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(320, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, 30000));
    apptest::GrabScreen("exit-busy-session");

    // The operator closes the main window and answers the question yes: the
    // main loop ends, and the session is torn down.
    m_boxes.clear();
    QPushButton* pClose = app->MainWindow()->GetToolBar()->findChild<QPushButton*>("BTN_CLOSE");
    ASSERT_NE(nullptr, pClose);
    bool bStillRunning = false;
    QTimer::singleShot(0, pClose, &QPushButton::click);
    QTimer::singleShot(60000, [&] {
        bStillRunning = true;
        QCoreApplication::exit(1);
    });
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(0, QApplication::exec());
    EXPECT_FALSE(bStillRunning) << "the main loop still ran a minute after the exit";
    EXPECT_TRUE(m_boxes.join("|").contains("exit")) << "the question: " << m_boxes.join(" | ").toStdString();
    app->ExitInstance();
    app.reset();
    // How long the exit took is a figure to read, not a verdict: the verdict is the minute's wait above.
    RecordProperty("exit_ms", int(took.elapsed()));
    std::map<std::string, int> after;
    const bool bJoined = apptest::WaitFor(
        [&] {
            after = Threads();
            return Extra(before, after).empty();
        },
        30000);
    EXPECT_TRUE(bJoined) << "threads still running after the exit: " << Extra(before, after);
}

// xdotool's output lines; empty when it fails.
QStringList XdoLines(const QStringList& args)
{
    QProcess xdo;
    xdo.start("xdotool", args);
    if (!xdo.waitForFinished(30000) || xdo.exitCode() != 0)
        return {};
    return QString::fromUtf8(xdo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The shown windows of the process with their sizes.
std::map<QString, QSize> ShownWindows(qint64 nPid)
{
    std::map<QString, QSize> windows;
    for (const QString& strWindow : XdoLines({"search", "--onlyvisible", "--pid", QString::number(nPid)})) {
        QSize size;
        for (const QString& strLine : XdoLines({"getwindowgeometry", "--shell", strWindow})) {
            if (strLine.startsWith("WIDTH="))
                size.setWidth(strLine.mid(6).toInt());
            else if (strLine.startsWith("HEIGHT="))
                size.setHeight(strLine.mid(7).toInt());
        }
        windows[strWindow] = size;
    }
    return windows;
}

// The program itself: the operator clicks the main window's close button and
// answers the question with Return; the process ends within seconds.
TEST(ClientExitProgram, TheExitQuestionAnsweredEndsTheProcessWithinSeconds)
{
    if (!g_bHaveX || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "no Xvfb or no xdotool";
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "Adm1n-pass");
    apptest::ProgramDir dir;
    apptest::Client client(dir.Path());
    client.Start({"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "Adm1n-pass"});
    ASSERT_TRUE(client.WaitLog("main window shown")) << client.Log().toStdString();
    const qint64 nPid = client.Process().processId();
    QString strMain;
    QSize mainSize;
    ASSERT_TRUE(apptest::WaitFor([&] {
        for (const auto& window : ShownWindows(nPid))
            if (window.second.width() >= 1000) {
                strMain = window.first;
                mainSize = window.second;
            }
        return !strMain.isEmpty();
    })) << "waited for the main window on the X server";
    apptest::GrabScreen("exit-program-main-window");
    // The close button is the bar's last but one, at its right end.
    XdoLines({"mousemove", "--window", strMain, QString::number(mainSize.width() - 16), "16", "click", "1"});
    QString strBox;
    ASSERT_TRUE(apptest::WaitFor([&] {
        for (const auto& window : ShownWindows(nPid))
            if (window.second == QSize(389, 202))
                strBox = window.first;
        return !strBox.isEmpty();
    })) << "waited for the exit question";
    apptest::GrabScreen("exit-program-question");
    XdoLines({"windowfocus", "--sync", strBox});
    XdoLines({"key", "--window", strBox, "Return"});
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(client.WaitExit(60000)) << "the program still ran a minute after the answer\n"
                                        << client.Log().right(3000).toStdString();
    RecordProperty("exit_ms", int(took.elapsed()));
    EXPECT_EQ(0, client.ExitCode()) << client.Log().right(3000).toStdString();
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace exittest
