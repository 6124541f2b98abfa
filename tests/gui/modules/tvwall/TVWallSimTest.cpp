// The TV-wall module logged in to the platform simulator with the demo site
// and its control-room wall, through the SDK, the device information and the
// TV-wall task component: the wall drawn to scale, windows opened and bound,
// a task saved and sent, and what the decoder then shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <map>
#include <memory>
#include <mutex>

#include "TVWallSimFixture.h"

#include <QWheelEvent>
#include "client/components/CTVMatrixTaskInstance.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/SmartWndTypes.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "gui/support/ClientLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimTvWallDemo.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

using namespace GXM;

namespace {

using namespace tvwall_test;

// A tree item's payload dropped on the screen's cell under the point (model
// coordinates), the cursor there as the user's would be. A drop event made
// here has no drag source, which the cell refuses as coming from outside the
// process; so the cell reports the drop as it does for a drag from the tree.
void DropOnModel(QGraphicConfigWnd* pModel, const QByteArray& payload, const QPoint& at)
{
    QWidget* pTarget = pModel->childAt(at);
    ASSERT_NE(nullptr, pTarget) << "nothing under the drop point";
    while (pTarget != nullptr && qobject_cast<QSmartPlayMgr*>(pTarget) == nullptr)
        pTarget = pTarget->parentWidget();
    ASSERT_NE(nullptr, pTarget) << "no cell under the drop point";
    auto* pCell = static_cast<QSmartPlayMgr*>(pTarget);
    QCursor::setPos(pModel->mapToGlobal(at));
    emit pCell->sgnChildActive(pCell, SmartWnd_TreeDrop, QVariant(payload));
}

TEST_F(TVWallSim, ATaskOfFourWindowsOnTwoScreensIsSavedSentAndShownByTheDecoder)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3)) << "the demo wall with its three screens";
    EXPECT_EQ(QString::fromUtf8("Control Room Wall 监控墙"), Editor()->WallListButton()->GetFullText());
    // The two decoder screens side by side, the spare below, all to scale.
    const QSize model = Model()->size();
    const QRect left = Model()->FindScreenDlg(1)->geometry();
    const QRect right = Model()->FindScreenDlg(2)->geometry();
    EXPECT_EQ(TVWallRelativeToPixel(model, 0, 0, 50, 60), left);
    EXPECT_EQ(TVWallRelativeToPixel(model, 50, 0, 50, 60), right);
    EXPECT_EQ(left.top(), right.top());
    EXPECT_EQ(left.right(), right.left());
    skin_test::Save(m_page->grab().toImage(), "tvwall-demo-wall");

    // Four cells on each decoder screen; two channels bound on each.
    BoxAnswers boxes(*m_services);
    QSignalSpy notices(m_page.get(), &QTVMatrixTaskCtrl::sgnShowNotify);
    struct Bind {
        int screen, wnd;
        const char* channel;
    };
    for (int nScreen : {1, 2}) {
        SelectWnd(nScreen, 0);
        Click("m_btnOpenWnd_4");
        EXPECT_EQ(0, Layout(nScreen).mode) << nScreen;
        EXPECT_EQ(4, Layout(nScreen).windowCount) << nScreen;
    }
    for (const Bind& b : {Bind{1, 0, kLane1}, Bind{1, 3, kLane2}, Bind{2, 1, kSentry}, Bind{2, 2, kLane1}}) {
        SelectWnd(b.screen, b.wnd);
        EXPECT_EQ(0, m_page->BoundChnlToWnd(b.channel)) << b.channel;
        EXPECT_EQ(1, Editor()->StepModel()->rowCount()) << b.screen << "-" << b.wnd;
    }
    // A second step on one window, by double-click in the tree.
    SelectWnd(1, 0);
    TreeItem* pSentry = TreeItemOf(kSentry);
    ASSERT_NE(nullptr, pSentry) << "the organisation reaches the editor's tree";
    Editor()->OnItemDbClicked(pSentry, Editor()->Tree());
    ASSERT_EQ(2, Editor()->StepModel()->rowCount());
    EXPECT_EQ(QString::fromUtf8("车道 1"), Editor()->StepModel()->index(0, 2).data().toString());
    EXPECT_EQ("Sentry", Editor()->StepModel()->index(1, 2).data().toString());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();

    Editor()->m_askTaskName = [](QString& strName) {
        strName = QString::fromUtf8("Morning 早班");
        return true;
    };
    Click("m_btnSaveTask");
    ASSERT_GT(Editor()->CurTaskId(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return TaskCount() == 1; })) << "the platform keeps the task";
    ASSERT_TRUE(live_test::WaitFor([&] { return int(Editor()->TaskTiles().size()) == 1; }));
    EXPECT_EQ(QString::fromUtf8("Morning 早班"), Editor()->TaskTiles().at(0)->InfoText());

    Click("m_btnMatrix");
    ASSERT_TRUE(live_test::WaitFor([&] { return Shows().size() == 4; })) << "the decoder took the task";
    const std::map<std::string, std::vector<std::string>> expected{
        {"1-0", {kLane1, kSentry}}, {"1-3", {kLane2}}, {"2-1", {kSentry}}, {"2-2", {kLane1}}};
    EXPECT_EQ(expected, Shows());
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        EXPECT_EQ(Editor()->CurTaskId(), m_sim.Groups().wallRunning[platformsim::kDemoTvWallId]);
    }
    EXPECT_TRUE(live_test::WaitFor([&] { return m_page->PendingCount() == 0; })) << "the send was answered";
    // The operator reads that the wall took it.
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.count() == 1; }));
    EXPECT_EQ("The task is shown on the wall.", notices.first().first().toString().toStdString());
    skin_test::Save(m_page->grab().toImage(), "tvwall-task-sent");

    // A second editor on the same component lists the task and loads it back.
    m_second = MakePage();
    ASSERT_TRUE(WallLoaded(*m_second, 3));
    ASSERT_TRUE(live_test::WaitFor([&] { return int(m_second->Editor()->TaskTiles().size()) == 1; }));
    QTest::mouseClick(m_second->Editor()->TaskTiles().at(0)->Button(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_second->Editor()->StepModel()->rowCount() == 2; }))
        << "the task's first window shows its steps";
    EXPECT_EQ(0, Layout(*m_second, 2).mode);
    EXPECT_EQ(4, Layout(*m_second, 2).windowCount);
    const QCommonScreenDlg* pLoaded = m_second->Editor()->Graphic()->FindScreenDlg(2);
    EXPECT_EQ(4, pLoaded->Grid()->GetSplitNum()) << "the screen shows the layout loaded";
    EXPECT_FALSE(pLoaded->IsWndDisplay());
    skin_test::Save(m_second->grab().toImage(), "tvwall-task-loaded");
}

TEST_F(TVWallSim, AChannelDroppedOnAWindowIsBoundThereAndStalePayloadsBindNothing)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(2, 0);
    Click("m_btnOpenWnd_4");
    TreeItem* pLane = TreeItemOf(kLane2);
    ASSERT_NE(nullptr, pLane);
    QDeviceTreeWnd* pTree = Editor()->Tree();
    // The bottom-right cell of the right screen.
    const QRect right = Model()->FindScreenDlg(2)->geometry();
    const QPoint cell3(right.left() + right.width() * 3 / 4,
                       right.top() + 21 + (right.height() - 21) * 3 / 4);

    struct Stale {
        const char* what;
        QByteArray payload;
    };
    for (const Stale& s :
         {Stale{"another window", TreeDragPayload::Build(quintptr(this), quintptr(pLane))},
          Stale{"an item the tree lacks", TreeDragPayload::Build(quintptr(pTree), quintptr(&boxes))}}) {
        DropOnModel(Model(), s.payload, cell3);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Model()->Draft().Sources().empty()) << s.what;
    }
    DropOnModel(Model(), TreeDragPayload::Build(quintptr(pTree), quintptr(pLane)), cell3);
    QCoreApplication::processEvents();
    EXPECT_EQ("2-3", Model()->GetCurWndKey().toStdString()) << "the cell under the drop became current";
    ASSERT_EQ(1, Editor()->StepModel()->rowCount());
    EXPECT_EQ(QString::fromUtf8("车道 2"), Editor()->StepModel()->index(0, 2).data().toString());
    ASSERT_EQ(1u, Model()->Draft().Sources().count("2-3"));
    EXPECT_EQ(kLane2, Model()->Draft().Sources().at("2-3").front().channelId);
    EXPECT_TRUE(Editor()->IsModified());

    // The spare screen has no decoder: a drop there is refused with the reason.
    const QRect spare = Model()->FindScreenDlg(3)->geometry();
    DropOnModel(Model(), TreeDragPayload::Build(quintptr(pTree), quintptr(pLane)), spare.center());
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ("Please select one screen with decoder", boxes.Texts().last().toStdString());
    EXPECT_EQ(1u, Model()->Draft().Sources().size());

    // Between the screens the wall itself takes the drop and says where to drop.
    boxes.Clear();
    const QPoint gap(Model()->width() / 10, Model()->height() * 4 / 5);
    ASSERT_EQ(nullptr, Model()->childAt(gap)) << "the point lies between the screens";
    QCursor::setPos(Model()->mapToGlobal(gap));
    QMimeData mime;
    mime.setData(QLatin1String(TreeWndDragFormat()),
                 TreeDragPayload::Build(quintptr(pTree), quintptr(pLane)));
    ASSERT_TRUE(Model()->HandleTreeDrop(&mime));
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.Texts().isEmpty(); }));
    EXPECT_EQ("Please drag to a available screen", boxes.Texts().last().toStdString());
    EXPECT_EQ(1u, Model()->Draft().Sources().size());
    // On a screen's title bar the drop binds to that screen's current cell.
    SelectWnd(2, 3);
    const QPoint title = right.topLeft() + QPoint(right.width() / 3, 8);
    QCursor::setPos(Model()->mapToGlobal(title));
    ASSERT_TRUE(Model()->HandleTreeDrop(&mime));
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, Model()->Draft().Sources().count("2-3"));
    EXPECT_EQ(2u, Model()->Draft().Sources().at("2-3").size()) << "the cell picked last takes the step";
    QMimeData other;
    other.setText(QStringLiteral("1,2"));
    EXPECT_FALSE(Model()->HandleTreeDrop(&other)) << "only the tree's drags";
    skin_test::Save(m_page->grab().toImage(), "tvwall-dropped");
}

// The organisation tree keeps its own right-click menu beside the preview's:
// on a department it offers the display entries, and a chosen one runs.
TEST_F(TVWallSim, TheTreesOwnMenuSortsTheOrganisation)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    QDeviceTreeWnd* pTree = Editor()->Tree();
    TreeItem* pRoot = pTree->GetRootItem();
    ASSERT_NE(nullptr, pRoot);
    ASSERT_NE(nullptr, Editor()->TreeAction());
    QStringList offered;
    QTimer walker;
    walker.setInterval(20);
    QObject::connect(&walker, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (pMenu == nullptr || !offered.isEmpty())
            return;
        for (QAction* pAction : pMenu->actions())
            offered << pAction->text();
        for (QAction* pAction : pMenu->actions())
            if (pAction->text() == QLatin1String("Sort Down")) {
                pMenu->setActiveAction(pAction);
                QTest::keyClick(pMenu, Qt::Key_Return);
                return;
            }
        pMenu->close();
    });
    // A menu that never comes up, or never closes, does not hold the case.
    QTimer::singleShot(30000, pTree, [] {
        while (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    });
    walker.start();
    emit pTree->sgnItemRClicked(pRoot, pTree);
    walker.stop();
    EXPECT_TRUE(offered.contains("Sort Down")) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.contains("Show Ip")) << offered.join(", ").toStdString();
    EXPECT_EQ(1, pTree->GetSortOrder()) << "the entry chosen ran on the editor's tree";
    EXPECT_FALSE(Editor()->TreeMenu()->isVisible()) << "a department has no preview menu";
}

TEST_F(TVWallSim, ZoomAndPanKeepTheScreensOnTheirGrid)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    const QWidget* pArea = Editor()->WallArea();
    const auto straight = [&](const char* what) {
        const QSize model = Model()->size();
        const QRect left = Model()->FindScreenDlg(1)->geometry();
        const QRect right = Model()->FindScreenDlg(2)->geometry();
        const QRect spare = Model()->FindScreenDlg(3)->geometry();
        EXPECT_EQ(TVWallRelativeToPixel(model, 0, 0, 50, 60), left) << what;
        EXPECT_EQ(TVWallRelativeToPixel(model, 50, 0, 50, 60), right) << what;
        EXPECT_EQ(TVWallRelativeToPixel(model, 25, 60, 50, 40), spare) << what;
        EXPECT_EQ(left.top(), right.top()) << what;
        EXPECT_EQ(left.height(), right.height()) << what;
        EXPECT_EQ(left.right(), right.left()) << what;
        EXPECT_EQ(left.bottom(), spare.top()) << what;
        // The model covers the area whatever the pan.
        const QRect g = Model()->geometry();
        EXPECT_LE(g.left(), 0) << what;
        EXPECT_LE(g.top(), 0) << what;
        EXPECT_GE(g.right(), pArea->width() - 1) << what;
        EXPECT_GE(g.bottom(), pArea->height() - 1) << what;
    };
    straight("at first");
    const QSize first = Model()->size();
    for (int i = 0; i < 3; ++i)
        Editor()->ZoomIn();
    EXPECT_EQ(first + QSize(60, 60), Model()->size()) << "each step grows the picture by 20 pixels";
    straight("zoomed in");
    Editor()->PanBy(-5000, -5000);
    straight("panned past the end");
    EXPECT_EQ(pArea->width() - Model()->width(), Model()->x());
    Editor()->PanBy(80, 40);
    straight("panned back a little");
    skin_test::Save(m_page->grab().toImage(), "tvwall-zoomed");
    for (int i = 0; i < 10; ++i)
        Editor()->ZoomOut();
    EXPECT_EQ(100, Editor()->ZoomPercent()) << "zooming out stops at the area";
    EXPECT_EQ(first, Model()->size());
    EXPECT_EQ(QPoint(0, 0), Model()->pos());
    straight("zoomed out");
    // The wheel grows the picture around the pointer: the point under it stays put.
    for (QPoint pointer : {QPoint(0, 0), QPoint(pArea->width() / 3, pArea->height() / 2),
                           QPoint(pArea->width() - 1, pArea->height() - 1)}) {
        for (int i = 0; i < 4; ++i) {
            const QRect before = Model()->geometry();
            const QPoint at = pointer - before.topLeft();
            // The same fraction of the picture lies under the pointer after the step.
            const double fx = double(at.x()) / before.width(), fy = double(at.y()) / before.height();
            QWheelEvent wheel(QPointF(at), QPointF(Model()->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(Model(), &wheel);
            const QRect after = Model()->geometry();
            EXPECT_EQ(before.size() + QSize(20, 20), after.size());
            EXPECT_NEAR(pointer.x(), after.left() + fx * after.width(), 2.0) << pointer.x() << " step " << i;
            EXPECT_NEAR(pointer.y(), after.top() + fy * after.height(), 2.0) << pointer.y() << " step " << i;
            straight("wheel step");
        }
    }
    // A step of no delta puts the picture back at the corner at the size it has.
    const QSize zoomed = Model()->size();
    ASSERT_NE(QPoint(0, 0), Model()->pos());
    Editor()->ZoomAt(0, QPoint(10, 10));
    EXPECT_EQ(QPoint(0, 0), Model()->pos());
    EXPECT_EQ(zoomed, Model()->size());
    // Shrinking stops at the area's size; further steps out are ignored.
    for (int i = 0; i < 40; ++i)
        Editor()->ZoomAt(-120, QPoint(5, 5));
    EXPECT_EQ(first, Model()->size());
    EXPECT_EQ(QPoint(0, 0), Model()->pos());
    // The area resized while zoomed: the model fits again.
    Editor()->ZoomIn();
    m_page->resize(1000, 640);
    QCoreApplication::processEvents();
    straight("resized while zoomed");
    // Every step in grows the picture by 20 pixels, past four times the area too.
    int nSteps = 0;
    while (Editor()->ZoomPercent() <= 450 && nSteps < 1000) {
        const QSize before = Model()->size();
        Editor()->ZoomIn();
        ASSERT_EQ(before + QSize(20, 20), Model()->size()) << "step " << nSteps;
        ++nSteps;
    }
    EXPECT_GT(Editor()->ZoomPercent(), 450);
    straight("zoomed far in");
}

TEST_F(TVWallSim, OnlineEveryBindingGoesToTheWallAtOnceAndAWindowKeepsOneSource)
{
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(1, 0);
    Click("m_btnOpenWnd_4");
    Editor()->m_askTaskName = [](QString& strName) {
        strName = "Live";
        return true;
    };
    SelectWnd(1, 0);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane1));
    Click("m_btnSaveTask");
    ASSERT_TRUE(live_test::WaitFor([&] { return TaskCount() == 1; }));

    Click("m_btnModelLine");
    EXPECT_TRUE(Editor()->IsOnline());
    EXPECT_FALSE(Editor()->Button("m_btnMatrix")->isEnabled()) << "online, each change is sent by itself";
    ASSERT_TRUE(live_test::WaitFor([&] { return Shows().count("1-0") == 1; }))
        << "going online sends the task";

    // A binding online replaces the window's source and reaches the decoder at once,
    // its record's sequence number handed to the module for the answer.
    SelectWnd(1, 2);
    QSignalSpy sent(Editor(), &QSetMatrixTaskDlg::sgnOperSequence);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kSentry));
    ASSERT_EQ(1, sent.count());
    EXPECT_GT(sent.first().first().toInt(), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Shows().count("1-2") == 1; }));
    EXPECT_EQ(std::vector<std::string>{kSentry}, Shows().at("1-2"));
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane2));
    EXPECT_EQ(1, Editor()->StepModel()->rowCount()) << "online a window plays one source";
    ASSERT_TRUE(live_test::WaitFor([&] {
        const auto shows = Shows();
        return shows.count("1-2") && shows.at("1-2") == std::vector<std::string>{kLane2};
    }));
    EXPECT_EQ(std::vector<std::string>{kLane1}, Shows().at("1-0")) << "other windows keep theirs";
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();

    Click("m_btnModelLine");
    EXPECT_FALSE(Editor()->IsOnline());
    SelectWnd(1, 1);
    const int nControls = m_sim.CountOf(CFLCUMatrixControlRequest::kOperation);
    ASSERT_EQ(0, m_page->BoundChnlToWnd(kLane2));
    ASSERT_NO_FATAL_FAILURE(RoundTrip());
    EXPECT_EQ(nControls, m_sim.CountOf(CFLCUMatrixControlRequest::kOperation));
    EXPECT_EQ(0u, Shows().count("1-1")) << "offline, nothing goes to the wall until it is sent";
    skin_test::Save(m_page->grab().toImage(), "tvwall-online");
}

// A wall whose layout has a screen over another and one off the wall.
// A device changed on the platform: every step takes its channel's new name, and a
// channel gone leaves each window it was bound to, once, the other steps staying.
TEST_F(TVWallSim, AChangedDeviceRenamesItsStepsAndAChannelGoneLeavesEachWindowOnce)
{
    const char* const kGate = "DEMO-IPC-02$1$0$0";
    ASSERT_TRUE(WallLoaded(*m_page, 3));
    BoxAnswers boxes(*m_services);
    SelectWnd(2, 0);
    for (const char* channel : {kGate, kLane1})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    SelectWnd(1, 0);
    for (const char* channel : {kLane1, kGate, kLane2})
        ASSERT_EQ(0, m_page->BoundChnlToWnd(channel)) << channel;
    ASSERT_EQ(3, Editor()->StepModel()->rowCount());

    ASSERT_GE(m_sim.PushChannelRenamed(kLane1, "North lane"), 1);
    ASSERT_GE(m_sim.PushDeviceRemoved("DEMO-IPC-02"), 1);
    ASSERT_TRUE(live_test::WaitFor([&] {
        ChannelInfo record;
        return !DeviceInfo()->IsExist(kGate, 0) && DeviceInfo()->GetChannelBaseInfo(kLane1, record) == 0 &&
               record.m_strName == "North lane";
    })) << "the client reads both changes";
    EXPECT_EQ(0, m_page->OnDeviceChange("DEMO-ENC-01", 2));

    const auto ids = [&](const char* pszKey) {
        std::vector<std::string> list;
        for (const MatrixWndSource& s : Model()->Draft().Sources().at(pszKey))
            list.push_back(s.channelId);
        return list;
    };
    EXPECT_EQ((std::vector<std::string>{kLane1, kLane2}), ids("1-0"));
    EXPECT_EQ(std::vector<std::string>{kLane1}, ids("2-0"));
    EXPECT_EQ("North lane", Model()->Draft().Sources().at("2-0").front().name);
    ASSERT_EQ(2, Editor()->StepModel()->rowCount()) << "the table follows the current window";
    EXPECT_EQ("North lane", Editor()->StepModel()->index(0, 2).data().toString().toStdString());
    EXPECT_EQ("2 video binded", Model()->FindScreenDlg(1)->Grid()->GetWndTitle(0).toStdString());
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
}

class BadWallSim : public TVWallSim {
protected:
    void ConfigureWall() override
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().wallConfigs["1"] =
            "<tvwall id=\"1\" name=\"Bad\">"
            "<screen id=\"1\" type=\"0\" code=\"DEMO-DEC-01$2$0$0\" name=\"Good\" seq=\"0\" unit=\"0\" "
            "left=\"0\" top=\"0\" width=\"50\" height=\"100\"/>"
            "<screen id=\"2\" type=\"0\" code=\"DEMO-DEC-01$2$0$1\" name=\"Over\" seq=\"1\" unit=\"0\" "
            "left=\"40\" top=\"20\" width=\"30\" height=\"30\"/>"
            "<screen id=\"3\" type=\"0\" code=\"\" name=\"Off\" seq=\"0\" unit=\"0\" "
            "left=\"80\" top=\"0\" width=\"40\" height=\"50\"/>"
            "<screen id=\"4\" type=\"0\" code=\"\" name=\"Empty\" seq=\"0\" unit=\"0\" "
            "left=\"60\" top=\"60\" width=\"0\" height=\"20\"/>"
            "</tvwall>";
        // A stored task that names a channel the organisation no longer holds.
        platformsim::GroupState::WallTask task;
        task.id = 7;
        task.name = "Old";
        task.text =
            "<TVWallScheme><Tasks><Task id=\"7\" name=\"Old\" screen=\"1\" tvWallCfgId=\"1\">"
            "<Screen wndNo=\"0\" decodeId=\"DEMO-DEC-01$2$0$0\" tvIdx=\"0\" splitNum=\"1\" screenId=\"1\" "
            "screenMode=\"1\" isCombined=\"0\" name=\"Good\">"
            "<SubTv id=\"0\"><Channel id=\"DEMO-GONE-01$1$0$0\" deviceId=\"DEMO-GONE-01\" subStream=\"1\" "
            "timeSpan=\"10\"/><Channel id=\"DEMO-ENC-01$1$0$0\" deviceId=\"DEMO-ENC-01\" subStream=\"1\" "
            "timeSpan=\"15\"/></SubTv></Screen></Task></Tasks></TVWallScheme>";
        m_sim.Groups().wallTasks[1].push_back(task);
    }
};

TEST_F(BadWallSim, ScreensAreDrawnWhereTheWallPutsThemAndARemovedChannelIsDropped)
{
    // Off the wall, over another or of no width: each screen is drawn where its record puts it.
    ASSERT_TRUE(live_test::WaitFor([&] { return Model()->GetScreenDlgCount() == 4; },
                                   "every screen of the wall drawn",
                                   [&] { return Model()->GetScreenDlgCount(); }));
    const QSize model = Model()->size();
    EXPECT_EQ(TVWallRelativeToPixel(model, 40, 20, 30, 30), Model()->FindScreenDlg(2)->geometry());
    EXPECT_EQ(TVWallRelativeToPixel(model, 80, 0, 40, 50), Model()->FindScreenDlg(3)->geometry());
    EXPECT_GT(Model()->FindScreenDlg(3)->geometry().right(), model.width()) << "past the wall's edge";
    EXPECT_TRUE(m_services->Notices().filter("not shown").isEmpty())
        << m_services->Notices().join("; ").toStdString();
    // The wall's screens stay as the platform holds them, for the next save too.
    TVWallScreenMap screens;
    m_wall->GetScreenMap(&screens);
    EXPECT_EQ(4u, screens.size());
    std::vector<int> bound;
    m_wall->GetBoundScreenIds(&bound);
    EXPECT_EQ((std::vector<int>{1, 2}), bound);

    ASSERT_TRUE(live_test::WaitFor([&] { return int(Editor()->TaskTiles().size()) == 1; }));
    QTest::mouseClick(Editor()->TaskTiles().at(0)->Button(), Qt::LeftButton);
    ASSERT_TRUE(live_test::WaitFor([&] { return Editor()->StepModel()->rowCount() == 1; }, 60000))
        << Editor()->CurTaskId() << " " << Model()->Draft().Sources().size() << " "
        << Model()->GetCurWndKey().toStdString();
    EXPECT_EQ(QString::fromUtf8("车道 1"), Editor()->StepModel()->index(0, 2).data().toString())
        << "the removed channel's step is gone";
    ASSERT_EQ(1u, Model()->Draft().Sources().at("1-0").size());
    skin_test::Save(m_page->grab().toImage(), "tvwall-bad-wall");
}

}  // namespace
