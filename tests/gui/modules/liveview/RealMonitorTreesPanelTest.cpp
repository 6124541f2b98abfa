// The live view's tree panel logged in to the simulator through the real
// SDK: the platform's own organisation answer builds the trees, a
// double-click with the mouse asks for the channels at or below the item, and
// what the page opened goes into the history, on screen and on disk.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "OrganisationBuilds.h"
#include "SimLoginTest.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <functional>
#include <iterator>

namespace trees_panel_test {
using namespace GXM;

namespace {

const char kChannel[] = "DEMO-NVR-01$1$0$0";

class RealMonitorTreesPanel : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        m_strOrg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(m_strOrg.empty());
        ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:1/none"));
        ASSERT_TRUE(m_sim.SetOrganisation(m_strOrg));
        ASSERT_NO_FATAL_FAILURE(LogIn(m_strOrg));
        ASSERT_TRUE(m_dir.isValid());
        m_strHistory = m_dir.filePath("history.xml").toStdString();
    }
    void TearDown() override
    {
        m_panel.reset();
        gui_test::SimLoginTest::TearDown();
    }
    void Start()
    {
        m_panel = std::make_unique<QRealMonitorTrees>();
        m_panel->resize(300, 600);
        m_panel->show();
        // The tree shows what the device information holds, then its own organisation answer.
        guitest::OrganisationBuilds builds(m_panel->OrgTree()->TreeCtrl());
        ASSERT_EQ(0, m_panel->Init(m_entity.get(), m_strHistory));
        ASSERT_TRUE(builds.WaitForFirst());
        ASSERT_TRUE(
            live_test::WaitFor([&] { return m_panel->OrgTree()->FindItemById(kChannel) != nullptr; }, 60000));
    }
    // The answers the worker still holds reach the trees, so none rebuilds one under the test.
    void Settle()
    {
        for (int i = 0; i < 2; ++i) {
            m_panel->Worker().WaitIdle();
            qApp->processEvents();
        }
    }
    // A real double-click on the item's row, looked up once the trees are
    // settled and brought into view.
    void DoubleClick(QDeviceTreeWnd* pTree, const std::string& strId)
    {
        Settle();
        QDeviceTreeCtrl* pCtrl = pTree->TreeCtrl();
        pCtrl->expandAll();
        // Laid out first: the scroll bars the expanded tree brings shrink the view.
        pCtrl->doItemsLayout();
        QApplication::processEvents();
        // Looked up after the events: a late organisation answer rebuilds the tree.
        TreeItem* pItem = pTree->FindItemById(strId);
        ASSERT_NE(nullptr, pItem) << strId;
        const QModelIndex index = pCtrl->IndexFromItem(pItem);
        pCtrl->scrollTo(index, QAbstractItemView::PositionAtCenter);
        const QPoint at = pCtrl->visualRect(index).center();
        QTest::mouseClick(pCtrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pCtrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::string m_strOrg;
    QTemporaryDir m_dir;
    std::string m_strHistory;
    std::unique_ptr<QRealMonitorTrees> m_panel;
};

TEST_F(RealMonitorTreesPanel, DoubleClickAsksForChannelsAndOpenedOnesEnterTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QSignalSpy open(m_panel.get(), &QRealMonitorTrees::sgnOpenChannels);
    QDeviceTreeWndOrg* pOrg = m_panel->OrgTree();
    Settle();
    TreeItem* pChannel = pOrg->FindItemById(kChannel);
    ASSERT_NE(nullptr, pChannel);
    const std::string strName = pChannel->GetName();
    ASSERT_NE(nullptr, pChannel->parent());
    ASSERT_TRUE(pChannel->parent()->IsDevice());
    const std::string strDevice = pChannel->parent()->GetId();
    const QStringList below = QRealMonitorTrees::ChannelsOf(pChannel->parent());

    // A channel asks for itself; its device for each of its channels, in order.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pOrg, kChannel));
    ASSERT_EQ(1, open.count());
    EXPECT_EQ(QStringList{kChannel}, open.at(0).at(0).toStringList());
    EXPECT_EQ(static_cast<QWidget*>(pOrg), open.at(0).at(1).value<QWidget*>());
    ASSERT_GE(below.size(), 2);
    EXPECT_EQ(QString(kChannel), below.first());
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pOrg, strDevice));
    ASSERT_EQ(2, open.count());
    EXPECT_EQ(below, open.at(1).at(0).toStringList());

    // What was opened goes into the history; ids the organisation lacks do not.
    EXPECT_EQ(-1, m_panel->RecordOpened({QStringLiteral("NO-SUCH$1$0$0")}));
    EXPECT_EQ(0, m_panel->RecordOpened({kChannel, QStringLiteral("NO-SUCH$1$0$0")}));
    QDeviceTreeWndHistory* pHistory = m_panel->HistoryTree();
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->FindItemById(kChannel) != nullptr; }, 60000));
    EXPECT_EQ(1, pHistory->GetRootItem()->childCount());
    EXPECT_EQ(strName, pHistory->FindItemById(kChannel)->GetName());

    // The history tab shows it, and a double-click there asks for it again.
    QTest::mouseClick(m_panel->findChild<QRadioButton*>("pHisRadioBtn"), Qt::LeftButton);
    EXPECT_EQ(int(QRealMonitorTrees::kHistoryPage), m_panel->CurrentPage());
    EXPECT_EQ(static_cast<QWidget*>(pHistory),
              m_panel->findChild<QStackedWidget*>("stkTrees")->currentWidget());
    pHistory->TreeCtrl()->expandAll();
    QDir().mkpath(QString(KVA_ARTEFACT_DIR));
    ASSERT_TRUE(m_panel->grab().save(QString(KVA_ARTEFACT_DIR) + "/liveview_tree_panel_history.png"));
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pHistory, kChannel));
    ASSERT_EQ(3, open.count());
    EXPECT_EQ(QStringList{kChannel}, open.at(2).at(0).toStringList());
    EXPECT_EQ(static_cast<QWidget*>(pHistory), open.at(2).at(1).value<QWidget*>());

    // Kept on disk: a panel started again over the same file shows it.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return QFile(QString::fromStdString(m_strHistory)).size() > 0; }, 5000));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_panel->HistoryTree()->FindItemById(kChannel) != nullptr; }, 60000));
}

// The platform's single changes reach the panel's organisation through its own worker.
TEST_F(RealMonitorTreesPanel, OrganisationFollowsThePlatformsSingleChanges)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QDeviceTreeWndOrg* pOrg = m_panel->OrgTree();
    auto ParentOf = [&](const char* pszId) {
        TreeItem* pItem = pOrg->FindItemById(pszId);
        return pItem && pItem->parent() ? pItem->parent()->GetId() : std::string();
    };
    ASSERT_EQ("001001", ParentOf("DEMO-NVR-01"));
    struct Step {
        const char* pszWhat;
        std::function<int()> push;
        std::function<bool()> shown;
    };
    const Step kSteps[] = {
        {"moved", [&] { return m_sim.PushDeviceMoved("DEMO-NVR-01", "001002"); },
         [&] { return ParentOf("DEMO-NVR-01") == "001002" && ParentOf(kChannel) == "DEMO-NVR-01"; }},
        {"renamed", [&] { return m_sim.PushDeviceRenamed("DEMO-NVR-01", "Moved Recorder"); },
         [&] {
             TreeItem* pItem = pOrg->FindItemById("DEMO-NVR-01");
             return pItem && pItem->text(0).startsWith(QStringLiteral("Moved Recorder"));
         }},
        {"removed", [&] { return m_sim.PushDeviceRemoved("DEMO-IPC-02"); },
         [&] { return pOrg->FindItemById("DEMO-IPC-02") == nullptr; }},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.pszWhat);
        EXPECT_GT(step.push(), 0) << "no client reached";
        EXPECT_TRUE(live_test::WaitFor(step.shown, 15000));
    }
    // A double-click on the moved channel still asks for it.
    QSignalSpy open(m_panel.get(), &QRealMonitorTrees::sgnOpenChannels);
    ASSERT_NO_FATAL_FAILURE(DoubleClick(pOrg, kChannel));
    ASSERT_EQ(1, open.count());
    EXPECT_EQ(QStringList{kChannel}, open.at(0).at(0).toStringList());
}

// What a grid cell hears of a drop is the two numbers of the tree's own drag:
// only a live item of one of the panel's trees names channels.
TEST_F(RealMonitorTreesPanel, DropsNameChannelsOnlyOfTheirOwnLiveItems)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Settle();
    QDeviceTreeWndOrg* pOrg = m_panel->OrgTree();
    TreeItem* pChannel = pOrg->FindItemById(kChannel);
    ASSERT_NE(nullptr, pChannel);
    ASSERT_NE(nullptr, pChannel->parent());
    auto Dropped = [&](TreeItem* pItem, quintptr& nWnd, quintptr& nItem) {
        std::unique_ptr<QMimeData> pMime(pOrg->TreeCtrl()->CreateDragMime(pItem));
        return TreeDragPayload::FromMime(pMime.get(), nWnd, nItem);
    };
    quintptr nWnd = 0;
    quintptr nItem = 0;
    ASSERT_TRUE(Dropped(pChannel, nWnd, nItem));
    EXPECT_EQ(QStringList{kChannel}, m_panel->ChannelsOfDrop(nWnd, nItem));
    quintptr nDeviceWnd = 0;
    quintptr nDevice = 0;
    ASSERT_TRUE(Dropped(pChannel->parent(), nDeviceWnd, nDevice));
    EXPECT_EQ(QRealMonitorTrees::ChannelsOf(pChannel->parent()),
              m_panel->ChannelsOfDrop(nDeviceWnd, nDevice));

    QDeviceTreeWndOrg stranger;
    const struct {
        const char* pszWhat;
        quintptr nWnd;
        quintptr nItem;
    } kRefused[] = {
        {"another window", quintptr(&stranger), nItem},
        {"the favourites tree, which does not hold it", quintptr(m_panel->FavTree()), nItem},
        {"no item", nWnd, 0},
        {"an address the tree never gave", nWnd, nItem + 8},
    };
    for (const auto& c : kRefused)
        EXPECT_TRUE(m_panel->ChannelsOfDrop(c.nWnd, c.nItem).isEmpty()) << c.pszWhat;

    // An item gone with a rebuild is no longer named, though the numbers are the same.
    m_panel->OrgTree()->ClearTree();
    EXPECT_TRUE(m_panel->ChannelsOfDrop(nWnd, nItem).isEmpty());
}

TEST_F(RealMonitorTreesPanel, RefusesMissingEntityOrHistoryFile)
{
    QRealMonitorTrees panel;
    EXPECT_EQ(-1, panel.Init(nullptr, m_strHistory));
    EXPECT_EQ(-1, panel.Init(m_entity.get(), std::string()));
    // Nothing started, nothing to stop; no item holds no channel.
    panel.UnInit();
    EXPECT_TRUE(QRealMonitorTrees::ChannelsOf(nullptr).isEmpty());
    // A refusal leaves the panel fit to start, and to start again.
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        ASSERT_EQ(0, panel.Init(m_entity.get(), m_strHistory));
        EXPECT_TRUE(
            live_test::WaitFor([&] { return panel.OrgTree()->FindItemById(kChannel) != nullptr; }, 60000));
    }
}

}  // namespace
}  // namespace trees_panel_test
