// Changed local settings reach the modules that use them; modules made later
// take the cached values; the start-up preview.
#include "ConfigChangeTest.h"

#include "AppTestSupport.h"
#include "client/media/CDownloadThread.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "gui/modules/liveview/QNKBDataComThread.h"
#include "platformsim/PlatformSim.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace GXM;
using apptest::FakeDoor;
using apptest::FakeLiveView;
using apptest::FakeLocalConfig;

namespace {

class ConfigChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "C0nfig-pass");
        Register<FakeLocalConfig>("GXM::QLocalConfigCtrl", &m_pConfig, [](FakeLocalConfig* p) {
            // What the settings file holds before the start.
            p->m_ints = {{1, 9},  {2, 1},  {3, 2},  {4, 0},  {5, 1},  {7, 3},  {10, 1},
                         {11, 2}, {20, 6}, {22, 0}, {23, 1}, {24, 0}, {33, 5}, {39, 0}};
            p->m_texts = {{35, "/rec"}};
        });
        Register<FakeLiveView>("GXM::QRealMonitorCtrl", &m_pLive);
        Register<FakeLiveView>("GXM::QRealMonitorIVSF", &m_pIvsf);
        Register<FakeDoor>("GXM::QDoorCtrl", &m_pDoor);
    }
    void TearDown() override
    {
        for (const char* pszClass : {"GXM::QLocalConfigCtrl", "GXM::QRealMonitorCtrl",
                                     "GXM::QRealMonitorIVSF", "GXM::QDoorCtrl", "GXM::QAlarmManageCtrl"})
            QModuleCreators::Instance().Unregister(pszClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    template <class T, class Prepare = void (*)(T*)>
    void Register(
        const char* pszClass, T** ppOut, Prepare prepare = [](T*) {})
    {
        QModuleCreators::Instance().Register(pszClass, [ppOut, prepare](QKVAClientApp*, QWidget* pParent) {
            *ppOut = new T(pParent);
            prepare(*ppOut);
            return *ppOut;
        });
    }
    void Start(QKVAClientApp& app)
    {
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "C0nfig-pass"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(nullptr, m_pConfig);
    }
    void Open(QKVAClientApp& app, QHomeTileRow* pRow, int nIndex)
    {
        (void)app;
        ASSERT_EQ(0, pRow->ClickTile(unsigned(nIndex)));
    }

    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    FakeLocalConfig* m_pConfig = nullptr;
    FakeLiveView* m_pLive = nullptr;
    FakeLiveView* m_pIvsf = nullptr;
    FakeDoor* m_pDoor = nullptr;
};

TEST_F(ConfigChange, TheSweepFillsTheCacheAndLaterModulesTakeIt)
{
    QKVAClientApp app;
    Start(app);
    EXPECT_EQ(
        QStringList({"load Config.xml", "sms 0", "page 0", "version 3.11.000.427246 2015-12-18", "auto 0"}),
        m_pConfig->m_calls);
    EXPECT_FALSE(m_pConfig->isVisible());
    const QSettingsCache& cache = app.SettingsCache();
    EXPECT_EQ(9, cache.nSplitNum);
    EXPECT_TRUE(cache.bAutoAdapt);
    EXPECT_EQ(2, cache.nStreamType);
    EXPECT_EQ(3, cache.nDelayTime);
    EXPECT_EQ(300, cache.nRecordMaxSeconds);
    EXPECT_EQ(QString("/rec"), cache.strRecordPath);
    EXPECT_EQ(6, cache.nNkbPort);  // the keyboard's port, kept though the keyboard is off

    // The live view and the IVSF variant, opened later, take the cached values.
    Open(app, app.HomePage()->Basic(), 0);
    Open(app, app.HomePage()->Extended(), 5);
    for (FakeLiveView* pView : {m_pLive, m_pIvsf}) {
        ASSERT_NE(nullptr, pView);
        for (const char* pszSetting :
             {"split=9", "adapt=1", "stream=2", "delay=3", "recmax=300", "recpath=/rec"})
            EXPECT_TRUE(pView->Has(pszSetting))
                << pszSetting << ": " << pView->m_settings.join(' ').toStdString();
    }
    app.ExitInstance();
}

// The alarm centre made after the sweep (its home tile opened later) plays by
// the kept multicast setting, as one made before it does.
TEST_F(ConfigChange, AnAlarmCentreMadeLaterTakesTheKeptMulticast)
{
    QKVAClientApp app;
    Start(app);
    m_pConfig->Change(4, 1);
    ASSERT_TRUE(app.SettingsCache().bMultiCast);
    // The centre's module comes in only now, so the start-up made none.
    FakeDoor* pCentre = nullptr;
    Register<FakeDoor>("GXM::QAlarmManageCtrl", &pCentre);
    app.HomePage()->Basic()->RefreshAvailability();
    Open(app, app.HomePage()->Basic(), 3);
    ASSERT_NE(nullptr, pCentre);
    EXPECT_EQ(QStringList{"multicast=1"}, pCentre->m_settings);
    app.ExitInstance();
}

// The last step of the component set-up makes the one keyboard; the settings
// sweep turns it on with the port they hold, here a pseudo-terminal standing
// in for the serial line.
TEST_F(ConfigChange, TheShellMakesOneNetworkKeyboardThatOpensTheKeptPort)
{
    Register<FakeLocalConfig>("GXM::QLocalConfigCtrl", &m_pConfig, [](FakeLocalConfig* p) {
        p->m_ints = {{19, 1}, {20, 6}};
    });
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, grantpt(master));
    ASSERT_EQ(0, unlockpt(master));
    QTemporaryDir dir;
    // Port 6 is the sixth line: "%1" is the number less one.
    ASSERT_EQ(0, symlink(ptsname(master), QFile::encodeName(dir.filePath("tty5")).constData()));

    QKVAClientApp app;
    Start(app);
    const QList<QNKBCommunicate*> keyboards =
        app.findChildren<QNKBCommunicate*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(1, keyboards.size());
    QNKBCommunicate* pKeyboard = keyboards.front();
    EXPECT_EQ(pKeyboard, app.NetKeyboard());
    EXPECT_TRUE(app.SettingsCache().bNkbEnable);
    ASSERT_NE(nullptr, pKeyboard->Worker()) << "setting 19 turned it on";
    pKeyboard->SetPortNameTemplate(dir.filePath("tty%1"));
    EXPECT_TRUE(apptest::WaitFor([&] { return pKeyboard->Worker()->IsPortOpen(); }, 10000))
        << "the worker opens the line of port 6";

    // Turned off and on again by the settings, it stays the one object.
    m_pConfig->Change(19, 0);
    m_pConfig->Change(19, 1);
    EXPECT_EQ(1, app.findChildren<QNKBCommunicate*>(QString(), Qt::FindDirectChildrenOnly).size());
    app.ExitInstance();
    EXPECT_EQ(nullptr, app.NetKeyboard()) << "the release forgets it";
    EXPECT_EQ(1, app.findChildren<QNKBCommunicate*>(QString(), Qt::FindDirectChildrenOnly).size())
        << "it goes with the application object";
    close(master);
}

TEST_F(ConfigChange, ChangesReachTheirTargetsOnly)
{
    QKVAClientApp app;
    Start(app);
    Open(app, app.HomePage()->Basic(), 0);
    Open(app, app.HomePage()->Extended(), 5);
    Open(app, app.HomePage()->Extended(), 3);
    ASSERT_TRUE(m_pLive && m_pIvsf && m_pDoor);
    m_pLive->m_settings.clear();
    m_pIvsf->m_settings.clear();
    m_pDoor->m_settings.clear();  // made at start, it took the sweep

    // Minutes become seconds; the door module takes them by its slot; IVSF is not told.
    m_pConfig->Change(33, 7);
    EXPECT_EQ(QStringList({"recmax=420"}), m_pLive->m_settings);
    EXPECT_EQ(QStringList({"recmax=420"}), m_pDoor->m_settings);
    EXPECT_TRUE(m_pIvsf->m_settings.isEmpty());
    EXPECT_EQ(420, app.SettingsCache().nRecordMaxSeconds);
    // An empty recording folder changes nothing, not even the cache.
    m_pConfig->Change(35, QString());
    EXPECT_EQ(QStringList({"recmax=420"}), m_pLive->m_settings);
    EXPECT_EQ(QString("/rec"), app.SettingsCache().strRecordPath);
    // Multicast reaches IVSF too, and a live-only setting through the module's own slot.
    m_pConfig->Change(4, 1);
    m_pConfig->Change(8, 1);
    EXPECT_EQ(QStringList({"recmax=420", "multicast=1", "instant=1"}), m_pLive->m_settings);
    EXPECT_EQ(QStringList({"multicast=1", "instant=1"}), m_pIvsf->m_settings);
    EXPECT_EQ(QStringList({"recmax=420", "multicast=1"}), m_pDoor->m_settings);
    EXPECT_TRUE(app.SettingsCache().bMultiCast);

    // Numbers outside 1 to 49 and settings without targets are passed by.
    m_pLive->m_settings.clear();
    for (int n : {0, 50, -3, 30, 36, 44})
        app.OnConfigChange(n);
    EXPECT_TRUE(m_pLive->m_settings.isEmpty());

    // The log-in panel's time format and the alarm pop-up setting.
    m_pConfig->Change(14, 12);
    EXPECT_EQ(12, app.HomePage()->LoginInfo()->TimeFormat());
    // The half of the day, in the panel's language.
    EXPECT_TRUE(
        app.HomePage()->LoginInfo()->ClockText().contains(QRegExp(QString::fromUtf8("(AM|PM|上午|下午)$"))));
    m_pConfig->Change(39, 1);
    ASSERT_NE(nullptr, app.SuspendDlg());
    EXPECT_TRUE(app.SuspendDlg()->isVisible());
    m_pConfig->Change(39, 0);
    EXPECT_FALSE(app.SuspendDlg()->isVisible());
    app.ExitInstance();
}

// Showing departments without devices is the one tree worker's: the sweep and each change reach it.
TEST_F(ConfigChange, DepartmentsWithoutDevicesReachTheSharedTreeWorker)
{
    QKVAClientApp app;
    Start(app);
    CTreeMsgTransfer* pWorker = app.Components()->TreeWorker();
    ASSERT_NE(nullptr, pWorker);
    pWorker->WaitIdle();
    EXPECT_FALSE(pWorker->IsShowDepWithoutDev()) << "not readable: off";
    m_pConfig->Change(12, 1);
    pWorker->WaitIdle();
    EXPECT_TRUE(pWorker->IsShowDepWithoutDev());
    m_pConfig->Change(12, 0);
    pWorker->WaitIdle();
    EXPECT_FALSE(pWorker->IsShowDepWithoutDev());
    app.ExitInstance();
}

// The largest download file reaches the download component at once; a size of 0 or below keeps
// the one before.
TEST_F(ConfigChange, TheLargestDownloadFileReachesTheDownloads)
{
    const int64_t nBefore = CDownloadThread::CutSize();
    QKVAClientApp app;
    Start(app);
    ASSERT_NE(nullptr, app.Components()->Download());
    m_pConfig->Change(37, 300);
    EXPECT_EQ(int64_t(300) * 1048576, CDownloadThread::CutSize());
    m_pConfig->Change(37, 0);
    EXPECT_EQ(int64_t(300) * 1048576, CDownloadThread::CutSize());
    m_pConfig->Change(37, 20);
    EXPECT_EQ(int64_t(20) * 1048576, CDownloadThread::CutSize());
    app.ExitInstance();
    CDownloadThread::SetCutSize(nBefore);
}

TEST_F(ConfigChange, StartupPreview)
{
    // The live view would load at start: this version has none until later.
    QModuleCreators::Instance().Unregister("GXM::QRealMonitorCtrl");
    QKVAClientApp app;
    Start(app);
    Register<FakeLiveView>("GXM::QRealMonitorCtrl", &m_pLive);
    app.HomePage()->RefreshTiles();
    // Type 2 without a live view: nothing.
    m_pConfig->Change(22, 2);
    m_pConfig->Change(49, 0);
    EXPECT_EQ(-1, app.HomePage()->PendingTile());
    Open(app, app.HomePage()->Basic(), 0);
    ASSERT_NE(nullptr, m_pLive);
    m_pConfig->Change(49, 0);
    EXPECT_TRUE(m_pLive->Has("lastpreview=1"));
    EXPECT_EQ(0, app.HomePage()->PendingTile());
    // Type 1 with a task no task component knows: nothing starts.
    m_pConfig->Change(22, 1);
    m_pConfig->Change(49, 12);
    EXPECT_FALSE(m_pLive->Has("task=12"));
    app.ExitInstance();
}

}  // namespace
