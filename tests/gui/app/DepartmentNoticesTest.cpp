// Department changes the platform pushes reach every module of the shell on
// the GUI thread: a module that takes them gets the kind and the code, one
// that does not gets the code as text; the live view closes the cells whose
// right went with the department.
#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <string>

#include "AppTestSupport.h"
#include "MediaServers.h"
#include "cfl/client/CFLCUMessage.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSdkLogin.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

using namespace GXM;

namespace {

const char kPassword[] = "Dep4rt-pass";

// The application object lives in the thread that made it, so comparing with its thread tells
// whether a notice was delivered there.
bool OnGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Without an OnGroupChange of its own.
class TextModule : public QWidget, public IModuleComponent {
public:
    explicit TextModule(QWidget* pParent) : QWidget(pParent) {}
    int Release() override { return 0; }
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString& strText) override
    {
        // The flag is only ever raised, so one call from another thread is still seen after later
        // calls on the right one.
        m_bOffThread |= !OnGuiThread();
        m_texts << strText;
        return 0;
    }
    QStringList m_texts;
    bool m_bOffThread = false;
};

// Overrides OnGroupChange and keeps the inherited HandleText, so m_texts would show a notice that
// also came by the text path.
class GroupModule : public TextModule {
public:
    using TextModule::TextModule;
    int OnGroupChange(int nType, const QString& strText) override
    {
        m_bOffThread |= !OnGuiThread();
        // Kind and code are joined by one space, as in "1 002001"; the test splits at that space
        // to get the code alone.
        m_groups << QString("%1 %2").arg(nType).arg(strText);
        return 0;
    }
    QStringList m_groups;
};

// The CMS's organisation push: its code and the department codes.
void PushOrgChange(platformsim::PlatformSim& sim, int nCode, const char* pszCodes)
{
    auto* pPush = new CFLCUMessageRequest;
    // The reference taken here keeps the request valid until the Release at the end, whatever Push
    // does with its own references.
    pPush->AddRef();
    pPush->m_nCode = static_cast<int16_t>(nCode);
    // A list of codes too long for the field is cut off, but the field still ends with a NUL.
    snprintf(pPush->m_szMsg1, sizeof pPush->m_szMsg1, "%s", pszCodes);
    pPush->m_nSequence = 91;
    EXPECT_EQ(1, sim.Push(pPush));
    pPush->Release();
}

// Runs a simulator and has the shell make the two recording modules in place of real ones, by
// registering creators under class names that the shell asks for.
class DepartmentNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", kPassword);
        // Must happen before InitInstance, after which the test expects both pointers to be set.
        // The module is made with the shell's parent widget; the fixture keeps only a plain
        // pointer to look at it.
        QModuleCreators::Instance().Register(kGroupClass, [this](QKVAClientApp*, QWidget* pParent) {
            return m_pGroup = new GroupModule(pParent);
        });
        QModuleCreators::Instance().Register(kTextClass, [this](QKVAClientApp*, QWidget* pParent) {
            return m_pText = new TextModule(pParent);
        });
    }
    void TearDown() override
    {
        // The creators hold a pointer to this fixture, so they must not stay in the registry, a
        // single shared instance, after the fixture is gone.
        QModuleCreators::Instance().Unregister(kGroupClass);
        QModuleCreators::Instance().Unregister(kTextClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    void PushChange(int nCode, const char* pszCodes) { PushOrgChange(m_sim, nCode, pszCodes); }

    static constexpr const char* kGroupClass = "GXM::QEmapCtrl";
    static constexpr const char* kTextClass = "GXM::QAlarmLinkCtrl";
    apptest::ProgramDir m_dir;
    platformsim::PlatformSim m_sim;
    GroupModule* m_pGroup = nullptr;
    TextModule* m_pText = nullptr;
};

TEST_F(DepartmentNotices, EveryModuleHearsThePushedChanges)
{
    QKVAClientApp app;
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", kPassword});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_NE(nullptr, m_pGroup);
    ASSERT_NE(nullptr, m_pText);

    // One push and the notices it must lead to, each written as "kind code" in the way GroupModule
    // records them.
    struct Case {
        int nCode;
        const char* pszCodes;
        QStringList groups;
    };
    // Removed (the module drops it at once), changed and added (each asks for
    // the department's tree first), and one push naming two departments.
    const Case cases[] = {
        {10, "002001", {"1 002001"}},
        {9, "002002", {"2 002002"}},
        {8, "002003", {"0 002003"}},
        {10, "002004,002005", {"1 002004", "1 002005"}},
    };
    // Both lists grow from case to case, up to five entries after the four pushes. Comparing the
    // whole history also catches a late or repeated notice from an earlier push.
    QStringList groups;
    QStringList texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCodes);
        PushChange(c.nCode, c.pszCodes);
        groups << c.groups;
        // From "1 002004" this takes "002004", the form in which the module without an override
        // must get the same notice.
        for (const QString& strGroup : c.groups)
            texts << strGroup.section(' ', 1);
        // Waits for at least the expected number, so that a surplus notice ends the wait and then
        // fails the comparison instead of running into the timeout.
        ASSERT_TRUE(apptest::WaitFor([&] { return m_pGroup->m_groups.size() >= groups.size(); }));
        ASSERT_TRUE(apptest::WaitFor([&] { return m_pText->m_texts.size() >= texts.size(); }));
        EXPECT_EQ(groups, m_pGroup->m_groups);
        EXPECT_EQ(texts, m_pText->m_texts);
    }
    // The overriding module had no text through the default path.
    EXPECT_TRUE(m_pGroup->m_texts.isEmpty());
    EXPECT_FALSE(m_pGroup->m_bOffThread);
    EXPECT_FALSE(m_pText->m_bOffThread);
    // Comes after the last look at the modules, since the test does not own them and should not
    // use its pointers once the shell has shut down.
    app.ExitInstance();
}

// The state is read only if CopyCell succeeded; a cell that cannot be copied counts as not
// playing.
bool Playing(QRealMonitorWnd* pGrid, int n)
{
    Grid::WndInfo info;
    return pGrid->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete;
}

// The live view the shell makes, its cameras GStreamer's colour bars.
TEST(DepartmentNoticesLive, TheLiveViewClosesTheCellWhoseRightWentWithTheDepartment)
{
    if (!g_bHaveX)
        GTEST_SKIP() << "no Xvfb";
    apptest::ProgramDir dir;
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start()) << "the test camera runs";
    const int nBarsPort = bars.Port();
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", kPassword);
    ASSERT_TRUE(sim.SetOrganisation(apptest::kTwoCameraSite));
    sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(nBarsPort) + "/live");
    // Fills the same shared registry that the fixture above uses, hence the Unregister loop at the
    // end of this test. The block that follows ends the application before its creators are
    // removed and the simulator stops.
    RegisterBuiltInModules();
    {
        QKVAClientApp app;
        app.PageServices().SetAnswerer(guitest::AllOk());
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", kPassword});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0));
        auto* pModule = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
        ASSERT_NE(nullptr, pModule);
        QRealMonitorCtrl* pPage = pModule->Page();
        ASSERT_NE(nullptr, pPage);
        ASSERT_TRUE(pPage->Trees()->IsOptionFlagSet());
        ASSERT_TRUE(pPage->Trees()->OrgTree()->IsOptionFlagSet()) << "the organisation tree honours it";
        QRealMonitorWnd* pGrid = pPage->PlayerWnd();
        // The first camera goes to cell 0 and the second to cell 1; only the second loses its
        // right later, so cell 0 shows that the closing is selective.
        ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
        ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$1", 1, 1, 1, true));
        ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0) && Playing(pGrid, 1); }, 60000));

        // The user loses the second camera; the page hears of the rights change as well.
        auto* pLogin = dynamic_cast<CLoginOperation*>(app.LoginComponent()->Component());
        ASSERT_NE(nullptr, pLogin);
        IDeviceInfoComponent* pInfo = pLogin->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        ASSERT_TRUE(sim.SetChannelRights("DEV1$1$0$1", 0));
        ASSERT_GE(sim.PushOrganisation(), 1);
        // The loss of the right must have reached the client before the department notice is sent,
        // because the page decides by the rights it knows at that moment which cells to close.
        ASSERT_TRUE(apptest::WaitFor([&] { return !pInfo->IsRight("DEV1$1$0$1", 1, 1); }));

        // A department below the root goes: the cell without the right closes.
        PushOrgChange(sim, 10, "002001");
        // Looks up the title through the translator with the grid's own context, so the comparison
        // holds in whatever language is loaded.
        const QString strRemoved = QCoreApplication::translate("QRealMonitorWnd", "STR_CHNL_REMOVED");
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->CellTitle(1) == strRemoved; }));
        EXPECT_FALSE(Playing(pGrid, 1));
        EXPECT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000))
            << "the granted camera plays on";
        app.ExitInstance();
    }
    // Takes the built-in creators out again, so that a later test in this process does not find
    // them registered.
    for (const char* pszClass : {"GXM::QRealMonitorCtrl", "GXM::QRealMonitorIVSF", "GXM::QRealMonitorIVSB",
                                 "GXM::QRealMonitorISD", "GXM::QRealMonitorIVSM", "GXM::QIvsPcCtrl"})
        QModuleCreators::Instance().Unregister(pszClass);
    sim.Stop();
    // The simulator's failures are read after Stop, so those noted during the shutdown are
    // reported as well.
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
