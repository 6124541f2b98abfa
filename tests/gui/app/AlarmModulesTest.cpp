// The alarm centre and the linkage window as the shell makes them at start:
// every by-name link to the alarm pop-up is made, the pop-up takes the
// centre's counts, and its shortcut opens the centre's real-time page; the
// pop-up's own figures.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

#include "AppTestSupport.h"
#include "ConfigChangeTest.h"
#include "client/components/AlarmLinkInfo.h"
#include "gui/app/CHostUsage.h"
#include "gui/app/QAlarmModules.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

// The shell logged in to the simulator, the alarm modules made by their creators;
// beforeStart registers further modules.
void WithAlarmShell(const std::function<void(QKVAClientApp&, QAlarmManageCtrl&)>& body,
                    const std::function<void()>& beforeStart = {})
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "Al4rm-pass");
    // The centre takes the alarms of the cameras the organisation holds.
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    RegisterAlarmModules();
    if (beforeStart)
        beforeStart();
    {
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "Al4rm-pass"});
        ASSERT_TRUE(app.InitInstance());
        auto* pCentre = qobject_cast<QAlarmManageCtrl*>(app.Module("GXM::QAlarmManageCtrl"));
        EXPECT_NE(nullptr, pCentre) << "made at start by its creator";
        if (pCentre)
            body(app, *pCentre);
        app.ExitInstance();
    }
    for (const char* pszClass : {"GXM::QAlarmManageCtrl", "GXM::QAlarmLinkCtrl", "GXM::QLocalConfigCtrl"})
        QModuleCreators::Instance().Unregister(pszClass);
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Motion alarms of these ids from the analysis thread, as it reports them.
void FromAnalysis(QAlarmManageCtrl& centre, int nCount, const std::string& strPrefix)
{
    std::thread worker([&] {
        for (int n = 0; n < nCount; ++n) {
            AlarmLinkInfo link;
            link.alarmId = strPrefix + std::to_string(n);
            link.sourceId = "DEMO-NVR-01$1$0$1";
            link.alarmType = 3;
            link.grade = 2;
            centre.OnAlarmNotify(&link);
        }
    });
    worker.join();
}

TEST(AlarmModules, TheShellLinksThePopUpToTheRealCentreWhichSendsItsCounts)
{
    WithAlarmShell([](QKVAClientApp& app, QAlarmManageCtrl& centre) {
        ASSERT_NE(nullptr, qobject_cast<QAlarmLinkCtrl*>(app.Module("GXM::QAlarmLinkCtrl")));
        QAlarmSuspendCtrl* pPop = app.SuspendDlg();
        ASSERT_NE(nullptr, pPop);
        EXPECT_TRUE(centre.Detail()->IsInitialised())
            << "the shell hands the detail window what it plays through";

        // Two alarms from the analysis thread: the pop-up counts the unprocessed ones.
        FromAnalysis(centre, 2, "S-");
        ASSERT_TRUE(live_test::WaitFor([&] { return pPop->AlarmCount() == 2; })) << pPop->AlarmCount();

        centre.OnBtnSystemEventListClicked();
        pPop->findChild<QPushButton*>("BtnAlarm")->click();
        EXPECT_EQ(&centre, app.MainWindow()->CurrentModule());
        EXPECT_EQ(0, centre.Pages()->currentIndex()) << "the shortcut shows the real-time page";
    });
}

// The local settings of the linkage grid's multicast (4) and of the alarms a level keeps (38)
// reach the two alarm modules by the names the shell calls them by, at start and when changed.
TEST(AlarmModules, TheShellsMulticastAndShowNumberSettingsReachTheAlarmModules)
{
    apptest::FakeLocalConfig* pConfig = nullptr;
    WithAlarmShell(
        [&](QKVAClientApp& app, QAlarmManageCtrl& centre) {
            auto* pLink = qobject_cast<QAlarmLinkCtrl*>(app.Module("GXM::QAlarmLinkCtrl"));
            ASSERT_NE(nullptr, pLink);
            ASSERT_NE(nullptr, pConfig);
            QAlarmLinkCellGrid* pGrid = pLink->VideoPanel()->Grid();
            EXPECT_TRUE(pGrid->GridOption());
            EXPECT_EQ(7, centre.RealTime()->MaxCount());
            pConfig->Change(4, 0);
            EXPECT_FALSE(pGrid->GridOption());
            pConfig->Change(38, 20);
            EXPECT_EQ(20, centre.RealTime()->MaxCount());
        },
        [&] {
            QModuleCreators::Instance().Register("GXM::QLocalConfigCtrl",
                                                 [&](QKVAClientApp*, QWidget* pParent) {
                                                     pConfig = new apptest::FakeLocalConfig(pParent);
                                                     pConfig->m_ints = {{4, 1}, {38, 7}};
                                                     return pConfig;
                                                 });
        });
}

}  // namespace

// The alarm counter bar: the host's load figures from the kernel's files (laid
// out by the test), the count texts and the system alarms' blinking; and the
// bar of the real shell with the centre's counts.
namespace countbar {

using GXM::CHostUsage;
using GXM::QAlarmSuspendCtrl;
using Adapter = CHostUsage::Adapter;
using Counters = CHostUsage::Counters;

TEST(HostUsage, CpuLoadIsTheNonIdleShareBetweenSamples)
{
    const struct {
        CHostUsage::CpuTimes last, now;
        int usage;
    } cases[] = {
        {{100, 300, 100}, {150, 400, 100}, 50},  // half of the new time idle
        {{0, 0, 0}, {0, 100, 100}, 100},         // nothing idle
        {{100, 300, 100}, {200, 400, 100}, 0},   // all idle
        {{100, 300, 100}, {100, 300, 100}, 0},   // no time passed: no division by zero
        {{100, 300, 100}, {90, 250, 90}, 0},     // counters gone back (a reset): clamped
        {{0, 0, 0}, {300, 100, 0}, 0},           // more idle than time: clamped, not negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.usage, CHostUsage::CpuUsage(c.last, c.now)) << c.now.idle << " " << c.now.kernel;
}

TEST(HostUsage, NetworkLoadIsTheLinkShareOfLastSecondsBytesWeightedBySpeed)
{
    const uint64_t k100M = 100000000;
    std::vector<Adapter> adapters = {{"eth0", 0, 0, 0, 0}, {"wlan0", 0, 0, 0, 0}};
    // The first sample has nothing to compare with.
    EXPECT_EQ(0, CHostUsage::NetworkUsage(adapters, {{"eth0", 1000, 1000, k100M}, {"lo", 5, 5, 0}}));
    // 12.5 MB in a second is all of 100 Mbit/s; the second adapter has no speed yet.
    EXPECT_EQ(100, CHostUsage::NetworkUsage(adapters, {{"eth0", 1000 + 6250000, 1000 + 6250000, k100M}}));
    EXPECT_EQ(100, CHostUsage::NetworkUsage(adapters, {{"eth0", 1000 + 62500000, 1000 + 62500000, k100M}}))
        << "more than the link carries is 100";
    // A counter that wraps past 2^32 gives the small forward step: 1.25 MB, 10 %.
    adapters[0].lastReceived = 0xFFFFFF00u;
    adapters[0].lastSent = 1;
    EXPECT_EQ(10,
              CHostUsage::NetworkUsage(adapters, {{"eth0", (uint64_t(1) << 32) + 1250000 - 256, 1, k100M}}));
    // A second, faster link at 0 % pulls the mean down by its speed.
    CHostUsage::NetworkUsage(adapters, {{"wlan0", 10, 10, 0}});
    EXPECT_EQ(1, CHostUsage::NetworkUsage(
                     adapters, {{"eth0", 2 * 1250000 - 256, 1, k100M}, {"wlan0", 10, 10, 9 * k100M}}));
    // An adapter whose speed is unknown keeps its last figures.
    EXPECT_EQ(1,
              CHostUsage::NetworkUsage(adapters, {{"eth0", 99999999, 1, 0}, {"wlan0", 10, 10, 9 * k100M}}));
    std::vector<Adapter> none;
    EXPECT_EQ(0, CHostUsage::NetworkUsage(none, {{"eth0", 1, 1, k100M}}));
}

TEST(HostUsage, KernelFilesAreReadAndOddOnesGiveNothing)
{
    CHostUsage::CpuTimes t;
    ASSERT_TRUE(CHostUsage::ParseCpuTimes("cpu  10 2 30 400 5 6 7 8 0 0\ncpu0 1 1 1 1\n", t));
    EXPECT_EQ(405, t.idle);
    EXPECT_EQ(30 + 6 + 7 + 405, t.kernel);
    EXPECT_EQ(10 + 2 + 8, t.user);
    ASSERT_TRUE(CHostUsage::ParseCpuTimes("cpu 1 2 3 4\n", t)) << "an old kernel's four fields";
    for (const char* bad : {"", "cpu0 1 2 3 4", "cpu x y", "intr 5"})
        EXPECT_FALSE(CHostUsage::ParseCpuTimes(bad, t)) << bad;

    const std::vector<Counters> rows = CHostUsage::ParseNetDev(
        "Inter-|   Receive                            |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets\n"
        "    lo: 500 5 0 0 0 0 0 0 500 5 0 0 0 0 0 0\n"
        "  eth0: 123456789012 10 0 0 0 0 0 0 987 9 0 0 0 0 0 0\n"
        "  cut: 12 1 0\n");
    ASSERT_EQ(2u, rows.size()) << "the header lines and the cut row are left out";
    EXPECT_EQ("eth0", rows[1].name);
    EXPECT_EQ(123456789012u, rows[1].received);
    EXPECT_EQ(987u, rows[1].sent);
    EXPECT_FALSE(CHostUsage::Ipv4Adapters().size() > 64) << "the machine's own list reads";
}

// A host of the test's own: its stat and net/dev files and its link speeds.
class FakeHost {
public:
    void Write(const QString& strFile, const QByteArray& text)
    {
        QDir(m_dir.path()).mkpath(QFileInfo(m_dir.path() + "/" + strFile).path());
        QFile f(m_dir.path() + "/" + strFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    void Sample(int nIdle, int nBusy, uint64_t nBytes)
    {
        Write("proc/stat", QByteArray("cpu ") + QByteArray::number(nBusy) + " 0 0 " +
                               QByteArray::number(nIdle) + " 0 0 0 0\n");
        Write("proc/net/dev", "  eth0: " + QByteArray::number(qulonglong(nBytes)) + " 0 0 0 0 0 0 0 " +
                                  QByteArray::number(qulonglong(nBytes)) + " 0 0 0 0 0 0 0\n");
    }
    std::unique_ptr<CHostUsage> Usage()
    {
        Write("sys/class/net/eth0/speed", "100\n");
        return std::make_unique<CHostUsage>(std::vector<std::string>{"eth0"},
                                            (m_dir.path() + "/proc").toStdString(),
                                            (m_dir.path() + "/sys").toStdString());
    }

private:
    QTemporaryDir m_dir;
};

TEST(AlarmCounterBar, ShowsTheHostsLoadEverySecondAndItsCountsCut)
{
    FakeHost host;
    host.Sample(100, 100, 1000);
    QAlarmSuspendCtrl bar(host.Usage(), nullptr);
    EXPECT_EQ(50, bar.CpuBar()->value()) << "the first figure counts from boot";
    EXPECT_EQ(0, bar.NetBar()->value()) << "the first network sample has nothing to compare with";
    // The next second: 3 of 4 ticks busy, 3.125 MB each way on a 100 Mbit/s link.
    host.Sample(101, 103, 1000 + 3125000);
    ASSERT_TRUE(live_test::WaitFor([&] { return bar.CpuBar()->value() == 75; }))
        << "waited for the next second's figure; shows " << bar.CpuBar()->value();
    EXPECT_EQ(50, bar.NetBar()->value());

    const struct {
        int count;
        const char* text;
    } counts[] = {{0, "0"}, {99, "99"}, {100, "99+"}, {1000, "99+"}, {-5, "0"}};
    for (const auto& c : counts) {
        bar.OnChangeAlarmCount(c.count);
        EXPECT_EQ(QString::fromLatin1(c.text), bar.findChild<QLabel*>("lbAlarmCount")->text());
    }
}

TEST(AlarmCounterBar, NewSystemAlarmsBlinkUntilTheirButtonIsClicked)
{
    FakeHost host;
    host.Sample(1, 1, 1);
    QAlarmSuspendCtrl bar(host.Usage(), nullptr);
    auto* pSystem = bar.findChild<QPushButton*>("BtnSystemAlarm");
    EXPECT_FALSE(bar.IsFlashing());
    bar.OnChangeSystemAlarmCount(0);
    EXPECT_TRUE(bar.IsFlashing()) << "any change starts it, a change to 0 too";
    // Two looks in turn, the alarm look first.
    std::vector<bool> looks;
    while (looks.size() < 3) {
        const bool bWas = pSystem->styleSheet() == bar.AlarmStyle();
        if (!live_test::WaitFor([&] { return (pSystem->styleSheet() == bar.AlarmStyle()) != bWas; }))
            break;
        looks.push_back(pSystem->styleSheet() == bar.AlarmStyle());
    }
    EXPECT_EQ((std::vector<bool>{true, false, true}), looks);
    bar.OnChangeSystemAlarmCount(3);
    EXPECT_TRUE(bar.IsFlashing());
    QTest::mouseClick(pSystem, Qt::LeftButton);
    EXPECT_FALSE(bar.IsFlashing());
    EXPECT_EQ(bar.NormalStyle(), pSystem->styleSheet()) << "the plain look stays, even from the alarm look";
}

TEST(AlarmCounterBar, TheShellsBarCountsTheCentresAlarmsBesideTheHostsLoad)
{
    WithAlarmShell([](QKVAClientApp& app, GXM::QAlarmManageCtrl& centre) {
        QAlarmSuspendCtrl* pBar = app.SuspendDlg();
        ASSERT_NE(nullptr, pBar);
        FromAnalysis(centre, 120, "B-");
        ASSERT_TRUE(live_test::WaitFor([&] { return pBar->AlarmCount() == 120; })) << pBar->AlarmCount();
        EXPECT_EQ("99+", pBar->findChild<QLabel*>("lbAlarmCount")->text());
        for (QProgressBar* p : {pBar->CpuBar(), pBar->NetBar()}) {
            EXPECT_GE(p->value(), 0);
            EXPECT_LE(p->value(), 100);
        }
        pBar->show();
        EXPECT_FALSE(pBar->findChild<QPushButton*>("BtnStateAlarm")->isVisible())
            << "the state events have no feed: their group is hidden";
        QDir().mkpath(KVA_ARTEFACT_DIR);
        pBar->grab().save(QString(KVA_ARTEFACT_DIR) + QStringLiteral("/alarm-counter-bar.png"));

        // The linkage window's own sound button silences the bar's switch too.
        auto* pLink = qobject_cast<GXM::QAlarmLinkCtrl*>(app.Module("GXM::QAlarmLinkCtrl"));
        ASSERT_NE(nullptr, pLink);
        pBar->OnOpenSound();
        ASSERT_TRUE(pBar->IsSoundOn());
        pLink->OnDealALarmSound(true);
        EXPECT_FALSE(pBar->IsSoundOn());
    });
}

// The form: the strip's size, the sound switch off until a sound starts, the left
// button dragging the bar by its background, the right one not.
TEST(AlarmCounterBar, TheStripStartsSilentAndDragsByItsBackgroundWithTheLeftButton)
{
    FakeHost host;
    host.Sample(1, 1, 1);
    QAlarmSuspendCtrl bar(host.Usage(), nullptr);
    EXPECT_EQ(QSize(QAlarmSuspendCtrl::kWidth, QAlarmSuspendCtrl::kHeight), bar.size());
    EXPECT_EQ(QAlarmSuspendCtrl::kBgHeight, bar.Bg()->height());
    EXPECT_TRUE(bar.testAttribute(Qt::WA_TranslucentBackground));
    for (const char* pszLabel : {"lbAlarmCount", "lbSystemAlarmCount", "lbStateAlarmCount"})
        EXPECT_EQ("0", bar.findChild<QLabel*>(pszLabel)->text()) << pszLabel;
    auto* pSound = bar.findChild<QPushButton*>("BtnSound");
    EXPECT_FALSE(pSound->isEnabled()) << "no sound to silence at start";
    QSignalSpy closed(&bar, &QAlarmSuspendCtrl::sgnSendVolumeClosed);
    bar.OnOpenSound();
    ASSERT_TRUE(pSound->isEnabled());
    pSound->click();
    EXPECT_FALSE(pSound->isEnabled());
    EXPECT_EQ(1, closed.count());
    bar.OnOpenSound();
    bar.OnSoundClosed();
    EXPECT_FALSE(pSound->isEnabled());

    bar.move(100, 100);
    bar.show();
    QWidget* pBg = bar.Bg();
    QTest::mousePress(pBg, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(pBg, QPoint(25, 15));
    QTest::mouseRelease(pBg, Qt::RightButton, {}, QPoint(25, 15));
    EXPECT_EQ(QPoint(100, 100), bar.pos()) << "the right button does not drag";
    QTest::mousePress(pBg, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPoint(25, 15), bar.mapToGlobal(QPoint(25, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pBg, &move);
    QTest::mouseRelease(pBg, Qt::LeftButton, {}, QPoint(25, 15));
    EXPECT_EQ(QPoint(120, 110), bar.pos());
    QTest::mouseClick(bar.findChild<QPushButton*>("BtnClose"), Qt::LeftButton);
    EXPECT_FALSE(bar.isVisible());
}

// The module skin, when the program folder has one, replaces the bar's own look.
TEST(AlarmCounterBar, WearsTheModuleSkinWhenThereIsOne)
{
    FakeHost host;
    host.Sample(1, 1, 1);
    QTemporaryDir dir;
    const QString strOld = GXM::QAppPaths::ProgramDir();
    GXM::QAppPaths::SetProgramDir(dir.path());
    {
        QAlarmSuspendCtrl plain(host.Usage(), nullptr);
        EXPECT_TRUE(plain.styleSheet().contains("m_pBg")) << "its own look without a skin";
    }
    ASSERT_TRUE(QDir(dir.path()).mkpath("skin/theme/QAlarmCtrl"));
    QFile sheet(dir.path() + "/skin/theme/QAlarmCtrl/QAlarmSuspendCtrl.qss");
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget#m_pBg { background-color: #123456; }");
    sheet.close();
    QAlarmSuspendCtrl skinned(host.Usage(), nullptr);
    GXM::QAppPaths::SetProgramDir(strOld);
    EXPECT_EQ("QWidget#m_pBg { background-color: #123456; }", skinned.styleSheet());
}

}  // namespace countbar
