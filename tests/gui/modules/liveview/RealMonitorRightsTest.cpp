// The live-view page follows the user's rights as the CMS sends them: the
// platform simulator withholds or grants a camera's view right and pushes the
// organisation, the SDK reloads it, and the device-information component's
// notice reaches the page as the application delivers it. A channel without
// the right does not open; the organisation list's option decides whether a
// rights or department change goes by the per-user rights; the TV-wall window
// refreshes after a rights change.
#include "PageFixture.h"

#include "cfl/client/CFLCUVideo.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QCommonCtrl/ITVMatrixTaskCtrl.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/modules/liveview/CChannelRightFilter.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"

#include <QTest>
#include <QTreeWidgetItem>
#include <fstream>
#include <sstream>

#include <functional>

namespace {

using page_test::PageTest;

// The TV-wall task control comes with the TV-wall module; until then this one
// stands in the window. Like the module, it re-checks its channels against the
// device-information component (the third of its cores) when rights change.
class WallControl : public QWidget, public GXM::ITVMatrixTaskCtrl, public GXM::IModuleComponent {
    Q_OBJECT
public:
    explicit WallControl(QWidget* pParent) : QWidget(pParent) {}
    int Init(void* const pCores[9], int) override
    {
        m_pInfo = static_cast<GXM::IDeviceInfoComponent*>(pCores[2]);
        return 0;
    }
    int ShowTVWall(const QList<int>& cells) override
    {
        m_shown = cells;
        return 0;
    }
    void SelectTVWall(int) override {}
    int SetModuleText(int, const QString&) override { return 0; }
    void CloseFirstCellVideo() override {}
    int Release() override { return 0; }
    void ShowTreePane(bool) override {}
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override
    {
        QStringList state;
        for (const QString& strId : m_watched) {
            const QByteArray id = strId.toUtf8();
            state << strId + (m_pInfo->IsRight(id.constData(), 1, 1) ? " shown" : " dropped");
        }
        m_refreshes << state.join(", ");
        return 0;
    }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QStringList m_watched;
    QStringList m_refreshes;
    QList<int> m_shown;
    QStringList m_calls;

public slots:
    int OnGroupChange(int nKind, const QString& strCode) override
    {
        m_calls << QString("group %1 %2").arg(nKind).arg(strCode);
        return 0;
    }
    void ShowTreeChannels(QStringList channels) { m_calls << "channels " + channels.join(" "); }

signals:
    void sgnTreeShowNotify(bool);

private:
    GXM::IDeviceInfoComponent* m_pInfo = nullptr;
};

class PageRights : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        if (HasFatalFailure())
            return;
        // What the simulator serves and pushes from now on: the organisation the page shows.
        ASSERT_TRUE(m_sim.SetOrganisation(page_test::Organisation()));
        QObject::connect(&m_listener, &GXM::QDeviceInfoListener::SgnGrantChange, &m_listener, [this] {
            if (m_bFollowGrants)
                m_pPage->OnGrantChange();
            ++m_nGrantNotices;
        });
        ASSERT_EQ(0, m_info.AddListener(&m_listener));
    }
    void TearDown() override
    {
        m_info.RemoveListener(&m_listener);
        PageTest::TearDown();
        GXM::QEmapTVMatrixWnd::SetTaskFactory(nullptr);
    }
    // The page hears of rights changes as the application tells it.
    void FollowGrants() { m_bFollowGrants = true; }
    // The platform changes the user's rights on a channel and pushes the organisation.
    void SetRights(const std::string& strChannel, uint64_t nRights)
    {
        const int nBefore = m_nGrantNotices;
        ASSERT_TRUE(m_sim.SetChannelRights(strChannel, nRights));
        ASSERT_GE(m_sim.PushOrganisation(), 1);
        ASSERT_TRUE(live_test::WaitFor([&] { return m_nGrantNotices > nBefore; })) << "rights notice";
    }
    void OpenAndPlay(int n, const QString& strChannel)
    {
        Grid()->SelectWnd(n);
        ASSERT_EQ(0, m_pPage->OpenChannel(strChannel));
        ASSERT_TRUE(live_test::WaitFor([&] { return Playing(n); })) << "cell " << n << " plays";
    }
    GXM::Grid::WndInfo Info(int n)
    {
        GXM::Grid::WndInfo info;
        Grid()->CopyCell(n, info);
        return info;
    }
    // A drop of the list's channel on the grid, as the grid hands it on.
    // The TV-wall window with the stand-in control, shown for the playing cells.
    WallControl* OpenTvWall()
    {
        WallControl* pControl = nullptr;
        GXM::QEmapTVMatrixWnd::SetTaskFactory([&pControl](QWidget* pParent, int) {
            pControl = new WallControl(pParent);
            return pControl;
        });
        // The control reads only the device information; the other cores need only be there.
        void* pInfo = static_cast<GXM::IDeviceInfoComponent*>(&m_info);
        void* cores[9] = {&m_tree,   &m_tree, pInfo,   m_entity.get(), &m_stream,
                          &m_render, &m_tree, &m_tree, &m_tree};
        EXPECT_EQ(0, m_pPage->SetTVWallComponents(cores, 0));
        m_pPage->OnTvWallClicked();
        GXM::QEmapTVMatrixWnd::SetTaskFactory(nullptr);
        EXPECT_TRUE(live_test::WaitFor([&] { return pControl != nullptr && !pControl->m_shown.isEmpty(); }));
        return pControl;
    }

    GXM::QDeviceInfoListener m_listener;
    bool m_bFollowGrants = false;
    int m_nGrantNotices = 0;  // counted on the GUI thread, after the page had the notice
};

TEST(ChannelRightFilter, UnitTypesAndMissingComponent)
{
    const struct {
        const char* id;
        int type;
    } cases[] = {
        {"DEV1$1$0$0", 1}, {"DEV1$4$0$2", 4}, {"DEV1$10$1$3", 10}, {"DEV1", -1},
        {"DEV1$1$0", -1},  {"$1$0$0", -1},    {"DEV1$x$0$0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type, GXM::CChannelRightFilter::UnitTypeOf(c.id)) << c.id;
    const GXM::CChannelRightFilter none(nullptr);
    EXPECT_FALSE(none.IsRightFilterOn());
    EXPECT_FALSE(none.HasChannelRight(0, "DEV1$1$0$0", 1));
}

TEST_F(PageRights, TheFilterReadsTheRightsTheCmsSent)
{
    const GXM::CChannelRightFilter rights(&m_info);
    EXPECT_TRUE(rights.IsRightFilterOn());
    SetRights("DEV1$1$0$1", 0b1000);
    EXPECT_TRUE(rights.HasChannelRight(0, "DEV1$1$0$0", 1));
    EXPECT_FALSE(rights.HasChannelRight(0, "DEV1$1$0$1", 1)) << "withheld";
    EXPECT_FALSE(rights.HasChannelRight(0, "DEV1$1$0$1", 8)) << "a PTZ bit needs a PTZ camera";
    EXPECT_FALSE(rights.HasChannelRight(0, "GONE$1$0$0", 1));
    EXPECT_FALSE(rights.HasChannelRight(0, "DEV1", 1)) << "a device id names no channel";
    EXPECT_FALSE(m_sim.SetChannelRights("DEV1$1$0$99", 1)) << "the simulator knows no such channel";
}

TEST_F(PageRights, AChannelWithoutTheViewRightDoesNotOpenUntilGranted)
{
    m_pPage->LoadTrees();
    FollowGrants();
    SetRights("DEV1$1$0$1", 0);
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        // The tree lists no channel withheld from the user: a tree's ask comes from a list older than
        // the change.
        {"a tree's ask",
         [this] { m_pPage->OnTreeChannelsOpened({"DEV1$1$0$1"}, m_pPage->Trees()->OrgTree()); }},
        {"the focused cell", [this] { m_pPage->OpenChannel("DEV1$1$0$1"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_EQ(0, Grid()->CloseAllVideo(0));
        Grid()->SelectWnd(0);
        const int nAsked = m_sim.CountOf(CFLCUVideoRequest::kOperation);
        way.open();
        ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellTitle(0) == "No device right"; }));
        EXPECT_EQ(Info(0).strChannelId, "DEV1$1$0$1");
        EXPECT_EQ(0, Info(0).nSession) << "no stream is asked for";
        EXPECT_FALSE(Playing(0));
        EXPECT_EQ(nAsked, m_sim.CountOf(CFLCUVideoRequest::kOperation));
    }

    SetRights("DEV1$1$0$1", 1);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_EQ(0, Grid()->CloseAllVideo(0));
        Grid()->SelectWnd(0);
        way.open();
        ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); })) << "granted: the camera plays";
        EXPECT_EQ(Cell(0), "DEV1$1$0$1 1");
    }
}

TEST_F(PageRights, RightsChangeReopensOnlyGrantedCellsAndTheTvWallShowsTheNewRights)
{
    m_pPage->LoadTrees();
    FollowGrants();
    OpenAndPlay(0, "DEV1$1$0$0");
    OpenAndPlay(1, "DEV1$1$0$1");
    WallControl* pWall = OpenTvWall();
    ASSERT_NE(nullptr, pWall);
    EXPECT_EQ(pWall->m_shown, (QList<int>{0, 1}));
    pWall->m_watched = QStringList{"DEV1$1$0$0", "DEV1$1$0$1"};
    const int nSession0 = Info(0).nSession;

    SetRights("DEV1$1$0$1", 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Info(0).nSession != nSession0; }))
        << "closed and opened again";
    EXPECT_FALSE(Playing(1));
    EXPECT_EQ(0, Info(1).nSession) << "the withheld channel is not asked for";
    EXPECT_EQ(Info(1).strChannelId, "DEV1$1$0$1") << "kept, as every cell closed by the change";
    EXPECT_EQ(pWall->m_refreshes, QStringList{"DEV1$1$0$0 shown, DEV1$1$0$1 dropped"});

    // Granted again: the wall sees it at once; the grid's kept cell had no video, so this
    // change empties it, and the channel opens again from the list.
    SetRights("DEV1$1$0$1", 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return pWall->m_refreshes.size() == 2 && Playing(0); }));
    EXPECT_EQ(pWall->m_refreshes.last(), "DEV1$1$0$0 shown, DEV1$1$0$1 shown");
    EXPECT_TRUE(Info(1).strChannelId.isEmpty());
    Grid()->SelectWnd(1);
    DoubleClick("DEV1$1$0$1");
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }));
}

TEST_F(PageRights, AfterTheServerIsBackKeptCellsReopenOnlyWithTheirRight)
{
    OpenAndPlay(0, "DEV1$1$0$0");
    OpenAndPlay(1, "DEV1$1$0$1");
    ASSERT_EQ(0, m_pPage->Disable());
    SetRights("DEV1$1$0$1", 0);  // changed while the page was cut off
    ASSERT_EQ(0, m_pPage->Enable());
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0); }));
    EXPECT_FALSE(Playing(1));
    EXPECT_EQ(0, Info(1).nSession);
    EXPECT_EQ(Grid()->CellTitle(1), "No device right");
}

// Without the list's option the page does not go by the per-user rights: a
// rights change reopens every kept cell with its check, and a department
// change closes nothing.
TEST_F(PageRights, TheOptionFlagGatesTheRightsFilter)
{
    const struct {
        bool bOption;
        const char* title;  // of the withheld cell after the rights change
        int nFailure;       // its failure reason then
    } cases[] = {
        {false, "No device right", GXM::Grid::Failure_None},
        {true, "", GXM::Grid::Failure_ClosedForReopen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bOption ? "option set" : "option clear");
        m_pPage->Trees()->SetOptionFlag(c.bOption);
        ASSERT_EQ(0, Grid()->CloseAllVideo(0));
        SetRights("DEV1$1$0$1", 1);
        OpenAndPlay(0, "DEV1$1$0$1");
        SetRights("DEV1$1$0$1", 0);
        ASSERT_EQ(0, m_pPage->OnGrantChange());
        EXPECT_FALSE(Playing(0));
        EXPECT_EQ(0, Info(0).nSession);
        EXPECT_EQ(Grid()->CellTitle(0).toStdString(), c.title);
        EXPECT_EQ(Info(0).nFailure, c.nFailure);
    }
}

TEST_F(PageRights, ADepartmentChangeClosesTheCellsWhoseRightIsGone)
{
    OpenAndPlay(0, "DEV1$1$0$0");
    OpenAndPlay(1, "DEV1$1$0$1");
    WallControl* pWall = OpenTvWall();
    ASSERT_NE(nullptr, pWall);
    const int nSession0 = Info(0).nSession;
    const int nSession1 = Info(1).nSession;
    SetRights("DEV1$1$0$1", 0);  // not followed: only the department change acts

    // The option clear, then changes the page leaves alone.
    EXPECT_EQ(0, m_pPage->OnGroupChange(2, "002001"));
    m_pPage->LoadTrees();
    const struct {
        int kind;
        const char* code;
    } ignored[] = {{3, "002001"}, {0, "002001"}, {1, "001"}, {2, "001002"}};
    for (const auto& c : ignored)
        EXPECT_EQ(0, m_pPage->OnGroupChange(c.kind, c.code)) << c.kind << " " << c.code;
    EXPECT_EQ(nSession1, Info(1).nSession);
    EXPECT_TRUE(Playing(1));
    EXPECT_TRUE(pWall->m_calls.isEmpty());

    EXPECT_EQ(0, m_pPage->OnGroupChange(2, "002001"));
    EXPECT_FALSE(Playing(1));
    EXPECT_EQ(0, Info(1).nSession);
    EXPECT_EQ(Grid()->CellTitle(1), "STR_CHNL_REMOVED");
    EXPECT_EQ(nSession0, Info(0).nSession) << "the granted cell plays on";
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(pWall->m_calls, (QStringList{"group 2 002001", "channels DEV1$1$0$0"}));
}

}  // namespace

#include "RealMonitorRightsTest.moc"

namespace {

// An organisation larger than a packet's own body (the demo site's) still
// reaches the client whole when the platform pushes it, rights and all.
TEST_F(PageRights, ALargeOrganisationPushedCarriesItsRights)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_GT(text.str().size(), 8192u);
    ASSERT_TRUE(m_sim.SetOrganisation(text.str()));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_info.IsRight("DEMO-NVR-01$1$0$0", 1, 1); }))
        << "the pushed organisation arrived";
    SetRights("DEMO-NVR-01$1$0$0", 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return !m_info.IsRight("DEMO-NVR-01$1$0$0", 1, 1); }));
    EXPECT_TRUE(m_info.IsRight("DEMO-NVR-01$1$0$1", 1, 1)) << "the other channels keep theirs";
}

}  // namespace
