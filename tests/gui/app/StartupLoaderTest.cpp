// The start-up loader against the simulator: the module table, the progress
// steps, a module that fails to load, and a version that has no modules.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "client/components/ITaskComponent.h"
#include "gui/app/HomeTile.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QModuleTable.h"
#include "gui/app/QSdkLogin.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"

using namespace GXM;

namespace {

// Runs the client's start-up against a simulated platform and checks what the modules, the main
// window and the progress display get from it. The fixture starts the simulator and registers
// module creators that record each call, while a signal connection records the progress. A
// start-up test registers its creators, builds the application, passes it the arguments and then
// calls InitInstance, in that order, because the start itself looks the creators up. The recorded
// numbers, percentages and texts are then compared with exact lists. The creator registry is
// shared by the whole process, so what one test registers has to be taken out before the next. The
// table and settings-key tests at the top need no simulator.
const char kLoaderPassword[] = "L0ader-pass";

// Counts every kind of notice in one counter and answers 0, so a test can tell that something
// arrived but not which kind. Release is left out of the count.
class StartModule : public QWidget, public IModuleComponent {
public:
    explicit StartModule(QWidget* pParent) : QWidget(pParent) {}
    int Release() override { return 0; }
    // The comma operator bumps the counter first and then yields 0 as the return value.
    int Disable() override { return ++m_nNotices, 0; }
    int Enable() override { return ++m_nNotices, 0; }
    int OnGrantChange() override { return ++m_nNotices, 0; }
    int OnDeviceChange(const char*, int) override { return ++m_nNotices, 0; }
    int OnStatusChange(const char*, int, int) override { return ++m_nNotices, 0; }
    int HandleText(const QString&) override { return ++m_nNotices, 0; }
    int m_nNotices = 0;
};

// Creators for every module number that loads at start; the one named fails.
class StartLoader : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on without a running
    // simulator.
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", kLoaderPassword);
    }
    // The creators registered by the fixture hold its address, so they must leave the process-wide
    // registry before the fixture dies; a later test would otherwise call into a dead object.
    // Complaints of the simulator are turned into test failures here, even when every check in the
    // body passed.
    void TearDown() override
    {
        for (const QString& strClass : m_registered)
            QModuleCreators::Instance().Unregister(strClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // Pass 0 to let every module succeed: the numbers begin at 1, so none matches. With 7, the
    // creator of number 7 returns null and the others work.
    void RegisterStartModules(int nFailing)
    {
        for (int n = 1; n <= QModuleTable::kCount; ++n) {
            const ModuleEntry* pEntry = QModuleTable::ByNumber(n);
            if (!pEntry->bAtStart)
                continue;
            const QString strClass = QString::fromLatin1(pEntry->pszClass);
            // Noted before the registration, so TearDown finds every class that was put in.
            m_registered << strClass;
            // The number and the failing number are captured by value, because the creator runs
            // during InitInstance, long after this loop has ended.
            QModuleCreators::Instance().Register(
                strClass, [this, n, nFailing](QKVAClientApp* pApp, QWidget* pParent) {
                    // Recorded before the result is chosen, so a failing module is in the list
                    // too: with nFailing 7 the list ends 1, 6, 7.
                    m_created.push_back(n);
                    // Only direct children count, so the service must belong to the application
                    // object itself. The answer is taken at the moment of creation, which is what
                    // shows the order of the two.
                    m_sharing.push_back(
                        pApp->findChild<QAlarmSendCtrl*>(QString(), Qt::FindDirectChildrenOnly) != nullptr);
                    m_parents.push_back(pParent);
                    return n == nFailing ? nullptr : new StartModule(pParent);
                });
        }
    }
    // Call it before InitInstance, otherwise the first progress steps are emitted with nobody
    // listening. The connection holds the fixture, which outlives the application because that is
    // a local of the test body.
    void SetArgs(QKVAClientApp& app)
    {
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", kLoaderPassword});
        QObject::connect(&app, &QKVAClientApp::sgnLoadProgress, [this](int nPercent, const QString& strText) {
            m_percents.push_back(nPercent);
            m_texts << strText;
        });
    }

    // Declared first, so it is made before the simulator and destroyed after it. The settings
    // tests write their Localcfg.ini through it.
    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    // A test that registers a class of its own must add the name here, or its creator stays behind
    // for the next test.
    QStringList m_registered;
    // Module numbers in the order their creators were called, including one that returned null.
    std::vector<int> m_created;
    std::vector<bool> m_sharing;
    // These are not owned. Compare them only while the application still has its window.
    std::vector<QWidget*> m_parents;
    // Runs in step with m_texts: each progress signal adds one entry to both, so the same index
    // names the same step.
    std::vector<int> m_percents;
    QStringList m_texts;
};

// The server-time switch of the settings file, as the start-up hands it to the SDK.
TEST(NetTimeAdjust, OnlyTheExactKeyUnderBaseSettingInfoCounts)
{
    // The rows pin the rule: 1 and 2 switch it on, while 0, a word, a longer key name and another
    // parent element leave it off. The last row is cut off inside the closing tag and counts as
    // off although its value 1 is complete.
    const struct {
        const char* pszXml;  // null: no file
        bool bOn;
    } cases[] = {
        {nullptr, false},
        {"<BaseSettingInfo><NetTimeAdjust>2</NetTimeAdjust></BaseSettingInfo>", true},
        {"<BaseSettingInfo><NetTimeAdjust>0</NetTimeAdjust></BaseSettingInfo>", false},
        {"<BaseSettingInfo><NetTimeAdjust>yes</NetTimeAdjust></BaseSettingInfo>", false},
        {"<BaseSettingInfo><NetTimeAdjustX>1</NetTimeAdjustX></BaseSettingInfo>", false},
        {"<WndShowInfo/><BaseSettingInfo><TimeFormat>24</TimeFormat><NetTimeAdjust>1</NetTimeAdjust>"
         "</BaseSettingInfo>",
         true},
        // A key without text is passed over.
        {"<BaseSettingInfo><NetTimeAdjust/><NetTimeAdjust>1</NetTimeAdjust></BaseSettingInfo>", true},
        {"<Other><NetTimeAdjust>1</NetTimeAdjust></Other>", false},
        {"<BaseSettingInfo><NetTimeAdjust>1</NetTime", false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        const QString strFile = dir.filePath("Config.xml");
        // Each row uses the same file name, so the previous row's file has to go; otherwise a row
        // without a file would read old content.
        QFile::remove(strFile);
        if (c.pszXml) {
            // The file object lives only in this block. Its destructor flushes and closes the file
            // before ReadNetTimeAdjust opens it.
            QFile file(strFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.pszXml);
        }
        EXPECT_EQ(c.bOn, ReadNetTimeAdjust(strFile)) << (c.pszXml ? c.pszXml : "no file");
    }
}

// Checks chosen rows against literal values first, then the rules that must hold for the whole
// table. A new or changed module has to satisfy the second part even if no literal row names it.
TEST(ModuleTable, NumbersClassesAndPercentages)
{
    struct Case {
        int nNumber;
        const char* pszClass;
        // Empty for a module without a tab name, such as numbers 3 and 6.
        const char* pszTab;
        bool bAtStart;
        // The progress shown for the module as a whole percentage; 0 for one that does not load at
        // start.
        int nPercent;
    };
    const Case cases[] = {
        {1, "GXM::QRealMonitorCtrl", "BTN_TOOLBAR_REALPLAY", true, 23},
        {3, "GXM::QQueryRecordCtrl", "", false, 0},
        {6, "GXM::QAlarmLinkCtrl", "", true, 30},
        {12, "GXM::QReocrdLockCtrl", "BTN_TOOLBAR_RECORDLOCK", false, 0},
        {17, "GXM::QIvsPcCtrl", "BTN_TOOLBAR_IVSPC", false, 0},
        {23, "GXM::QLocalConfigCtrl", "BTN_TOOLBAR_LOCALCONFIG", true, 84},
        {25, "GXM::QDynamicEnvironmentCtrl", "BTN_TOOLBAR_DYNAMICENVIRONMENT", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nNumber);
        const ModuleEntry* pEntry = QModuleTable::ByNumber(c.nNumber);
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(nullptr, pEntry);
        EXPECT_EQ(c.nNumber, pEntry->nNumber);
        EXPECT_STREQ(c.pszClass, pEntry->pszClass);
        EXPECT_STREQ(c.pszTab, pEntry->pszTabObjectName);
        EXPECT_EQ(c.bAtStart, pEntry->bAtStart);
        EXPECT_EQ(c.nPercent, QModuleTable::Percent(pEntry->fPosition));
        // Compares addresses, not contents: both look-ups must lead to the same entry of the
        // table.
        EXPECT_EQ(pEntry, QModuleTable::ByClass(c.pszClass));
    }
    // The numbers run from 1 to 25, so 0 and 26 are the nearest ones outside, and each must give
    // null rather than a neighbouring entry.
    for (int n : {0, -1, 26})
        EXPECT_EQ(nullptr, QModuleTable::ByNumber(n));
    EXPECT_EQ(nullptr, QModuleTable::ByClass("GXM::QNoSuchCtrl"));
    EXPECT_EQ(15, QModuleTable::Percent(QModuleTable::kBusinessPosition));
    // Every number once, in order; a module loads at start exactly when it has a position.
    for (int n = 1; n <= QModuleTable::kCount; ++n) {
        const ModuleEntry* pEntry = QModuleTable::ByNumber(n);
        EXPECT_EQ(n, pEntry->nNumber);
        // The flag and the position must agree in both directions: a start module without a
        // position fails here, and so does a position on a module that is not loaded at start.
        EXPECT_EQ(pEntry->bAtStart, pEntry->fPosition > 0) << n;
        // This also proves that the class names are unique. If two numbers shared a name, the
        // look-up could return only one of them and the other would fail.
        EXPECT_EQ(pEntry, QModuleTable::ByClass(pEntry->pszClass)) << n;
    }
}

TEST(ModuleTable, EveryHomeTileNamesAModuleOfTheTable)
{
    using Rows = const HomeTile* (*)(int*);
    // The three functions share one signature, so one loop can check each row of tiles. Every
    // function returns its array and writes the length through the pointer.
    for (Rows rows : {Rows(&QHomeTileRow::BasicTiles), Rows(&QHomeTileRow::ExtendedTiles),
                      Rows(&QHomeTileRow::SettingTiles)}) {
        int nCount = 0;
        const HomeTile* pTiles = rows(&nCount);
        for (int i = 0; i < nCount; ++i) {
            SCOPED_TRACE(pTiles[i].pszModuleClass);
            const ModuleEntry* pEntry = QModuleTable::ByClass(pTiles[i].pszModuleClass);
            ASSERT_NE(nullptr, pEntry);
            // A tile carries its own copy of the tab name. It has to match the table's, or the
            // tile and the module list would disagree about the tab.
            EXPECT_STREQ(pEntry->pszTabObjectName, pTiles[i].pszTabObjectName);
        }
    }
}

// Follows one complete start and then uses the result: first the order of creation and the
// progress, then the names, then opening a module from its tile, and last which notices the e-map
// receives.
TEST_F(StartLoader, EveryStartModuleLoadsInOrderWithItsProgress)
{
    RegisterStartModules(0);
    QKVAClientApp app;
    SetArgs(app);
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(nullptr, app.MainWindow());
    EXPECT_TRUE(app.MainWindow()->isVisible());
    EXPECT_EQ((std::vector<int>{1, 6, 7, 8, 13, 19, 20, 21, 23}), m_created);
    // The alarm-send service was there before the first module.
    EXPECT_EQ(std::vector<bool>(m_created.size(), true), m_sharing);
    for (QWidget* pParent : m_parents)
        EXPECT_EQ(app.MainWindow(), pParent);
    // The toast is the main window's, there before the modules.
    ASSERT_NE(nullptr, app.PageServices().NoticeWindow());
    EXPECT_EQ(app.MainWindow(), app.PageServices().NoticeWindow()->parentWidget());
    // Twelve steps: 1 for the data, 15 for the business, one for each of the nine start modules
    // from 23 to 84, and 100 at the end.
    EXPECT_EQ((std::vector<int>{1, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 100}), m_percents);
    // Must hold before the texts are read by index. Index 2 is the first module, so index 9 is the
    // eighth one, number 21.
    ASSERT_EQ(12, m_texts.size());
    EXPECT_EQ("Get data...", m_texts[0]);
    EXPECT_EQ("Initialize the business...", m_texts[1]);
    EXPECT_EQ("Loading RealMonitorCtrl...", m_texts[2]);
    EXPECT_EQ("Loading AnprMonitor...", m_texts[9]);
    EXPECT_EQ("loading finish!", m_texts[11]);
    // The modules made at start wait hidden; only the home page is a tab.
    EXPECT_EQ(1, app.MainWindow()->TabCount());
    // Kept for the checks further down, which need the very widget that was made at start.
    QWidget* pEmap = app.Module("GXM::QEmapCtrl");
    ASSERT_NE(nullptr, pEmap);
    EXPECT_FALSE(pEmap->isVisible());
    // Names are filled for every number, loaded at start or not.
    EXPECT_EQ("BTN_TOOLBAR_TVWALL", app.ModuleTabObjectName(4));
    EXPECT_EQ("TVMatrixTaskCtrl", app.ModuleDisplayName(4));
    EXPECT_EQ("DynamicEnvironment", app.ModuleDisplayName(25));
    // Number 6 exists but has no tab name, and 26 is beyond the table. Both give an empty string
    // instead of an error.
    EXPECT_TRUE(app.ModuleTabObjectName(6).isEmpty());
    EXPECT_TRUE(app.ModuleDisplayName(26).isEmpty());
    // A tile of a module made at start shows that module in a tab.
    QHomeTileRow* pRow = nullptr;
    int nIndex = -1;
    ASSERT_TRUE(app.HomePage()->FindTile("GXM::QEmapCtrl", &pRow, &nIndex));
    ASSERT_EQ(0, app.OpenModule(&pRow->Tile(nIndex)));
    EXPECT_EQ(2, app.MainWindow()->TabCount());
    // The same pointer as before the click, so the tile showed the existing widget and did not
    // make a second one.
    EXPECT_EQ(pEmap, app.MainWindow()->CurrentModule());
    // The e-map hears of the server, not of rights.
    app.OnSgGrantChange();
    // The cast holds because each creator registered in this test returns a StartModule.
    EXPECT_EQ(0, static_cast<StartModule*>(pEmap)->m_nNotices);
    app.OnDisconnectCms();
    EXPECT_EQ(1, static_cast<StartModule*>(pEmap)->m_nNotices);
    app.ExitInstance();
}

// Until the organisation tree has arrived, the progress window says it gets the data and no
// module is made; the tree's arrival loads them and shows the main window. (The log-in itself
// waits for the tree, so here the shell's own notice of it is held back until the wait is seen.)
TEST_F(StartLoader, TheModulesWaitForTheOrganisationTree)
{
    RegisterStartModules(0);
    QKVAClientApp app;
    SetArgs(app);
    bool bSeenWaiting = false;
    QTimer poll;
    // Runs inside the event loop that InitInstance keeps going while it waits. It acts once, on
    // the first tick that finds the application waiting, and an ASSERT in it leaves only this
    // function, not the test.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!app.IsWaitingForGroup() || bSeenWaiting)
            return;
        bSeenWaiting = true;
        EXPECT_TRUE(m_created.empty());
        ASSERT_NE(nullptr, app.MainWindow());
        EXPECT_FALSE(app.MainWindow()->isVisible());
        // Must come before the emit below, because a blocked object drops its signals.
        app.blockSignals(false);
        // What the SDK's thread says once the tree is in.
        emit app.sgnGetGroup();
    });
    poll.start(20);
    // Blocks every signal of the application object, progress included, so the steps before the
    // release are not recorded. That is why only the last text is checked below, not the whole
    // list.
    app.blockSignals(true);
    ASSERT_TRUE(app.InitInstance());
    app.blockSignals(false);
    EXPECT_TRUE(bSeenWaiting) << "the start-up waited for the tree";
    EXPECT_FALSE(app.IsWaitingForGroup());
    EXPECT_EQ((std::vector<int>{1, 6, 7, 8, 13, 19, 20, 21, 23}), m_created);
    EXPECT_TRUE(app.MainWindow()->isVisible());
    // value() gives an empty string for an index outside the list, so an empty record fails the
    // comparison instead of crashing.
    EXPECT_EQ("loading finish!", m_texts.value(m_texts.size() - 1));
    app.ExitInstance();
}

// The organisation tree is asked for compressed unless the settings file turns it off.
TEST_F(StartLoader, TheTreeIsAskedForCompressedUnlessTheSettingsSayNo)
{
    // The empty string stands for a file without the entry, which tests the default. The three
    // rounds share one simulator and one settings file.
    for (const char* pszValue : {"", "1", "0"}) {
        SCOPED_TRACE(pszValue);
        {
            // The block ends before the application is built, so the destructor of QSettings has
            // written the file by the time the start reads it.
            QSettings ini(m_dir.ConfigFile("Localcfg.ini"), QSettings::IniFormat);
            if (*pszValue)
                ini.setValue("DevinfoCompress/compress", pszValue);
            else
                ini.remove("DevinfoCompress");
        }
        // The simulator keeps the requests of earlier rounds, so the search below begins after
        // them.
        const size_t nBefore = m_sim.Requests().size();
        QKVAClientApp app;
        SetArgs(app);
        ASSERT_TRUE(app.InitInstance());
        std::vector<std::string> asked;
        const std::vector<platformsim::Received> requests = m_sim.Requests();
        for (size_t i = nBefore; i < requests.size(); ++i)
            if (requests[i].operation == CFLCUGetOrgTreeRequest::kOperation)
                asked.push_back(requests[i].fields.at("compresstype"));
        // Without this the loop below would pass with nothing to compare.
        ASSERT_FALSE(asked.empty());
        for (const std::string& type : asked)
            EXPECT_EQ(std::string(*pszValue == '0' ? "0" : "1"), type);
        app.ExitInstance();
    }
}

// The re-deal time key comes from the settings file; one missing or refused leaves "vodrix".
TEST_F(StartLoader, TheReDealTimeKeyIsTheSettingsOne)
{
    // Each pair is the value in the file and the key expected from it. A missing entry, a lone
    // space and a text with & and = all end in the default, while a plain word is taken over.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "vodrix"}, {"Key42", "Key42"}, {"a&b=c", "vodrix"}, {" ", "vodrix"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        {
            QSettings ini(m_dir.ConfigFile("Localcfg.ini"), QSettings::IniFormat);
            if (*c.first)
                ini.setValue("AlarmReDealTime/key", c.first);
            else
                ini.remove("AlarmReDealTime");
        }
        QKVAClientApp app;
        SetArgs(app);
        ASSERT_TRUE(app.InitInstance());
        // Read from the entity while the session still runs, before ExitInstance.
        EXPECT_EQ(c.second, app.Entity()->GetReDealTimeKey());
        app.ExitInstance();
    }
}

// Without the tour module the shell stores a task just added on the platform, as the module would.
TEST_F(StartLoader, WithoutTheTourModuleAChangedTaskIsStoredOnThePlatform)
{
    RegisterStartModules(0);
    QKVAClientApp app;
    SetArgs(app);
    ASSERT_TRUE(app.InitInstance());
    // The precondition of the whole test: with the tour module present, the storing could not be
    // put down to the shell.
    ASSERT_EQ(nullptr, app.Module("GXM::QTaskCtrlManager"));
    ITaskComponent* pTask = app.Components()->Task();
    ASSERT_NE(nullptr, pTask);
    // As a live view does when it is made: the tasks are read from the platform.
    ASSERT_EQ(0, pTask->Init(app.LoginComponent()->Component(), app.Components()->Ptz(), app.Entity()));
    std::list<TaskWndChannels> windows;
    // A result of 0 or more means the task was accepted. Its window list is empty, as only the
    // name is looked for later.
    ASSERT_GE(pTask->AddTask("Night patrol", 4, "", &windows), 0);
    auto stored = [this] {
        // The map is read under its own mutex, because the simulator may be storing a file at the
        // same moment.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        // The key is a pair whose second half is the file name. The content is searched for the
        // task's name, so an older task.xml without it does not count.
        for (const auto& file : m_sim.Groups().ownerFiles)
            if (file.first.second == "task.xml" && file.second.find("Night patrol") != std::string::npos)
                return true;
        return false;
    };
    // The request is answered in its own time, so the check is repeated until it holds or the wait
    // gives up.
    EXPECT_TRUE(apptest::WaitFor(stored)) << "the task document reached the platform";
    app.ExitInstance();
}

// Each platform notice reaches its own modules in its own order; the department change
// reaches every module of the module list in the order they were made.
class HearingModule : public QWidget, public IModuleComponent {
public:
    // The log is shared by all modules and belongs to the test, so it must outlive them.
    HearingModule(QWidget* pParent, const QString& strName, QStringList* pLog)
        : QWidget(pParent), m_strName(strName), m_pLog(pLog)
    {
    }
    int Release() override { return 0; }
    int Disable() override { return Hear("off"); }
    int Enable() override { return Hear("on"); }
    int OnGrantChange() override { return Hear("rights"); }
    int OnDeviceChange(const char*, int) override { return Hear("device"); }
    int OnStatusChange(const char*, int, int) override { return Hear("status"); }
    int HandleText(const QString&) override { return Hear("group"); }

private:
    // Adds one entry made of the module's name and the notice, such as "live off", so the joined
    // log shows both who heard it and in which order.
    int Hear(const char* pszNotice)
    {
        *m_pLog << m_strName + " " + pszNotice;
        return 0;
    }
    QString m_strName;
    QStringList* m_pLog;
};

TEST_F(StartLoader, EachNoticeReachesItsModulesInItsOrder)
{
    // The first nine load at start. Playback and ivsf do not, so the test opens them by their
    // tiles further down.
    const std::pair<const char*, const char*> kModules[] = {
        {"GXM::QRealMonitorCtrl", "live"},   {"GXM::QAlarmLinkCtrl", "link"},
        {"GXM::QAlarmManageCtrl", "centre"}, {"GXM::QEmapCtrl", "emap"},
        {"GXM::QTalkMonitorCtrl", "talk"},   {"GXM::QAlarmHostCtrl", "host"},
        {"GXM::QDoorCtrl", "door"},          {"GXM::QANPRMonitorCtrl", "anpr"},
        {"GXM::QLocalConfigCtrl", "config"}, {"GXM::QTimePlayBackCtrl", "playback"},
        {"GXM::QRealMonitorIVSF", "ivsf"}};
    // Declared before the application, so it is destroyed after it and a module can still write to
    // it while the application goes down.
    QStringList log;
    for (const auto& m : kModules) {
        const QString strName = QString::fromLatin1(m.second);
        m_registered << QString::fromLatin1(m.first);
        QModuleCreators::Instance().Register(QString::fromLatin1(m.first),
                                             [strName, &log](QKVAClientApp*, QWidget* pParent) {
                                                 return new HearingModule(pParent, strName, &log);
                                             });
    }
    QKVAClientApp app;
    SetArgs(app);
    ASSERT_TRUE(app.InitInstance());
    // Playback and the face page are made here, after the start modules, which puts them at the
    // end of the creation order checked below for the group notice.
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(1)) << "playback";
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(5)) << "the face page";
    // Empties the log, runs one notice and returns what was heard. An empty string therefore means
    // that no module was told.
    const auto heard = [&log](const std::function<void()>& notice) {
        log.clear();
        notice();
        return log.join(", ").toStdString();
    };
    // The order differs between loss and return: the e-map comes before anpr here and after it
    // when the server is back. The two lists cannot be merged into one.
    EXPECT_EQ(
        "live off, link off, centre off, playback off, talk off, config off, host off, door off, emap off, "
        "anpr off",
        heard([&] { app.OnDisconnectCms(); }));
    EXPECT_TRUE(app.IsCmsOffline());
    QNotifyDlg* pToast = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    EXPECT_TRUE(pToast->isVisible());
    EXPECT_EQ("CMS is offline", pToast->CurrentText().toStdString());
    EXPECT_EQ(
        "live on, link on, centre on, playback on, talk on, config on, host on, door on, anpr on, emap on",
        heard([&] { app.OnReconnectCms(); }));
    EXPECT_FALSE(app.IsCmsOffline());
    EXPECT_EQ("", heard([&] { app.OnReconnectCms(); })) << "a return without a loss is ignored";
    // Rights, status and device changes go to the same six modules in the same order. A status
    // from the PCS, checked below, reaches anpr alone.
    EXPECT_EQ("live rights, playback rights, talk rights, link rights, centre rights, anpr rights",
              heard([&] { app.OnSgGrantChange(); }));
    EXPECT_EQ("live status, playback status, talk status, link status, centre status, anpr status",
              heard([&] { app.OnSgStatusChange("DEV1", 1, 2); }));
    EXPECT_EQ("anpr status", heard([&] { app.OnSgStatusChangeFromPCS("DEV1", 1, 2); }));
    EXPECT_EQ("live device, playback device, talk device, link device, centre device, anpr device",
              heard([&] { app.OnSgDeviceChange(2, "001", "DEV1", "dev1", QString()); }));
    // This is the creation order: the nine start modules by number, then the two opened by a tile.
    // It is the one notice here that ivsf hears.
    EXPECT_EQ(
        "live group, link group, centre group, emap group, talk group, host group, door group, anpr group, "
        "config group, playback group, ivsf group",
        heard([&] { app.OnSgGroupChange(1, "001001"); }));
    // A loss told while a restart is on its way tells the modules, without the toast.
    pToast->hide();
    app.RequestRestart();
    heard([&] { app.OnDisconnectCms(); });
    EXPECT_FALSE(pToast->isVisible());
    // Detached at exit, the notices reach nobody.
    app.DetachModules();
    // These are the signals themselves, not the handlers called above, so it is the connections
    // that are tested. The event loop runs once so that a queued delivery would arrive before the
    // log is read.
    EXPECT_EQ("", heard([&] {
                  emit app.sgGroupChange(1, "001");
                  emit app.sgDisconnectCms();
                  QCoreApplication::processEvents();
              }));
    app.ExitInstance();
}

TEST_F(StartLoader, AFailingModuleStopsTheStartWithItsName)
{
    RegisterStartModules(7);
    QString strShown;
    QKVAClientApp app;
    // Set before InitInstance, because the message box opens during the start and needs its answer
    // there.
    app.PageServices().SetAnswerer(guitest::AsOperator([&](::QMessageBoxEx& box) {
        strShown = box.m_txtMsg->text();
        return GXM::Answer::Ok;
    }));
    SetArgs(app);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ("LoadingAlarmManageCtrlerror!", strShown);
    // Number 7 was tried and nothing after it, so the modules behind a failed one are never asked
    // for.
    EXPECT_EQ((std::vector<int>{1, 6, 7}), m_created);
    EXPECT_EQ(nullptr, app.Module("GXM::QEmapCtrl"));
    // Either outcome is accepted: no main window at all, or one that was never shown.
    EXPECT_TRUE(app.MainWindow() == nullptr || !app.MainWindow()->isVisible());
    // 38 is the step of number 7 itself, so a module's progress is announced before its creator
    // runs.
    EXPECT_EQ(38, m_percents.back());
}

TEST_F(StartLoader, ARestartAskedWhileLoadingStopsTheStart)
{
    // The e-map's creator runs a nested loop that delivers a server-ordered restart.
    RegisterStartModules(0);
    // Replaces the creator that was just registered for the same class. The name is already in
    // m_registered, so TearDown removes this one as well.
    QModuleCreators::Instance().Register("GXM::QEmapCtrl", [this](QKVAClientApp* pApp, QWidget* pParent) {
        // Written by hand, since the replaced creator no longer does it; 8 is the e-map's number.
        m_created.push_back(8);
        pApp->RequestRestart();
        return new StartModule(pParent);
    });
    QKVAClientApp app;
    SetArgs(app);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ((std::vector<int>{1, 6, 7, 8}), m_created);
    // The module whose creator asked for the restart is still kept. The loader stops before the
    // next one, the talk module.
    EXPECT_NE(nullptr, app.Module("GXM::QEmapCtrl"));
    EXPECT_EQ(nullptr, app.Module("GXM::QTalkMonitorCtrl"));
    EXPECT_TRUE(app.MainWindow() == nullptr || !app.MainWindow()->isVisible());
    EXPECT_EQ(46, m_percents.back());
}

TEST_F(StartLoader, ASettingsTileMakesItsModuleOnceUnderTheProgressWindow)
{
    RegisterStartModules(0);
    const QString strClass = "GXM::QAlarmSchemeMainDlg";
    m_registered << strClass;
    QStringList shown;
    int nMade = 0;
    // Looks at the screen from inside the creator, the one moment when the progress window has to
    // be up. The texts are gathered in the order work, then text, which the expected list below
    // follows.
    QModuleCreators::Instance().Register(strClass, [&](QKVAClientApp*, QWidget* pParent) {
        ++nMade;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            if (pTop->objectName() == "ProgressPane" && pTop->isVisible())
                for (const char* pszName : {"ProgressPaneWork", "ProgressPaneText"})
                    if (auto* pLabel = pTop->findChild<QLabel*>(pszName))
                        shown << pLabel->text();
        return new StartModule(pParent);
    });
    QKVAClientApp app;
    SetArgs(app);
    ASSERT_TRUE(app.InitInstance());
    QHomeTileRow* pRow = app.HomePage()->Setting();
    // Fixes the position, so that Tile(1) below is certain to be the tile of this class.
    ASSERT_EQ(1, pRow->IndexOf(strClass));
    const int nTabs = app.MainWindow()->TabCount();
    ASSERT_EQ(0, app.OpenModule(&pRow->Tile(1)));
    EXPECT_EQ(1, nMade);
    EXPECT_EQ(QStringList({QCoreApplication::translate("QHomeSetting", "Showing AlarmScheme..."),
                           QCoreApplication::translate("QHomeSetting", "Please waiting...")}),
              shown);
    for (QWidget* pTop : QApplication::topLevelWidgets())
        EXPECT_FALSE(pTop->objectName() == "ProgressPane" && pTop->isVisible()) << "the window is taken down";
    EXPECT_EQ(nTabs + 1, app.MainWindow()->TabCount());
    // Again: the tab comes forward, nothing is made.
    ASSERT_EQ(0, app.Container()->ShowModuleByWidget(app.HomePage()));
    ASSERT_EQ(0, app.OpenModule(&pRow->Tile(1)));
    EXPECT_EQ(1, nMade);
    EXPECT_EQ(nTabs + 1, app.MainWindow()->TabCount());
    // The home page was brought to the front before the second click, so this shows that the click
    // really switched back to the module.
    EXPECT_EQ(app.Module(strClass), app.MainWindow()->CurrentModule());
    app.ExitInstance();
}

// A class without a creator is passed over and the start goes on, unlike a creator that returns
// null, which stops it.
TEST_F(StartLoader, AVersionWithoutModulesStartsAndIgnoresNoticesNamingThem)
{
    // No creator at all: every tile is off with its tool tip, nothing loads.
    QKVAClientApp app;
    SetArgs(app);
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(nullptr, app.MainWindow());
    // The same twelve steps as with all modules present, so the progress does not depend on which
    // creators exist.
    EXPECT_EQ((std::vector<int>{1, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 100}), m_percents);
    for (QHomeTileRow* pRow :
         {app.HomePage()->Basic(), app.HomePage()->Extended(), app.HomePage()->Setting()}) {
        // The row has no count here; the first index without a button ends the loop.
        for (int i = 0; pRow->Button(i); ++i) {
            SCOPED_TRACE(pRow->Tile(i).pszModuleClass);
            EXPECT_FALSE(pRow->Button(i)->isEnabled());
            EXPECT_EQ("This module is not available in this version.", pRow->Button(i)->toolTip());
            EXPECT_EQ(-1, app.OpenModule(&pRow->Tile(i)));
        }
    }
    // From here on each handler has to cope with modules that do not exist. Coming through without
    // a crash is the main check, and the tab count at the end shows that none of them opened a
    // page.
    app.OnDisconnectCms();
    app.OnReconnectCms();
    app.OnSgGrantChange();
    app.OnSgDeviceChange(1, QString(), "DEV1", QString(), QString());
    app.OnSgDeviceDeleteBatch("dev1");
    app.OnSgStatusChange("DEV1", 1, 2);
    app.OnSgStatusChangeFromPCS("DEV1", 1, 2);
    app.OnSgBayBatDevStatusNotify();
    app.OnSgGroupChange(1, "001001");
    for (int n = 1; n <= 49; ++n)
        app.OnConfigChange(n);
    app.OnShowAlarmManage();
    app.OnShowSystemAlarmManage();
    app.OnShowStateAlarmManage();
    app.OnEmapVisible(true);
    EXPECT_EQ(1, app.MainWindow()->TabCount());
    app.ExitInstance();
}

}  // namespace
