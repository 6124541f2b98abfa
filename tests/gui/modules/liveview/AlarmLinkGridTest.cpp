// The alarm linkage grid's own slots: its records with the cell lock, its
// cell menu over a playing analysis channel, and cells that keep their
// places; the cells play GStreamer's bars through the real live-stream
// component, logged in to the platform simulator.
#include <gtest/gtest.h>

#include "LivePeers.h"
#include "LiveTestSupport.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QAlarmLinkRealMonitorWnd.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

using GXM::AlarmLinkWndInfo;
using GXM::QAlarmLinkRealMonitorWnd;
using GXM::QAlarmLinkRMRClickAction;
namespace Grid = GXM::Grid;

// An analysis device (type 12) and a plain one, two cameras each.
std::string AlarmLinkOrganisation()
{
    std::string devices;
    for (int d = 1; d <= 2; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        devices += "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) + "\" status=\"1\" type=\"" +
                   (d == 1 ? "65548" : "1") + "\"><UnitNodes type=\"1\">";
        for (int c = 0; c < 2; ++c) {
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(c) + "\" channelType=\"1\" rights=\"1\"/>";
        }
        devices += "</UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\"><Device id=\"DEV1\"/><Device id=\"DEV2\"/></Department>"
           "<Devices>" +
           devices + "</Devices></Organization>";
}

const QString kIvsChannel = "DEV1$1$0$0";
const QString kPlainChannel = "DEV2$1$0$1";

class AlarmLinkGrid : public live_test::LivePeersTest<AlarmLinkGrid> {
public:
    static std::string Organisation() { return AlarmLinkOrganisation(); }
    static std::vector<live_test::LivePeers::Server> Servers() { return {{false}}; }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LivePeersTest::SetUp());
        m_pWnd = std::make_unique<QAlarmLinkRealMonitorWnd>();
        ASSERT_EQ(m_pWnd->InitWndCount(4), 0);
        ASSERT_EQ(m_pWnd->SetSplitNum(4), 0);
        ASSERT_EQ(m_pWnd->SetRealStreamComponent(&m_stream, &m_render), 0);
        ASSERT_EQ(m_pWnd->SetDeviceInfoComponent(&m_info), 0);
        ASSERT_TRUE(live_test::Show(*m_pWnd, 800, 600));
    }
    void TearDown() override
    {
        if (m_pWnd) {
            m_pWnd->UnInit();
            m_pWnd.reset();
        }
        LivePeersTest::TearDown();
    }

    AlarmLinkWndInfo* Cell(int n) { return static_cast<AlarmLinkWndInfo*>(m_pWnd->GetWndInfoPtr(n)); }
    QAlarmLinkRMRClickAction* Action() { return m_pWnd->findChild<QAlarmLinkRMRClickAction*>(); }
    bool Playing(int n)
    {
        GXM::QCellVideoSurface* pSurface = m_pWnd->CellSurface(n);
        return Cell(n)->nVideoState == Grid::OpenVideo_Result_Complete && pSurface != nullptr &&
               pSurface->HasFrame();
    }

    std::unique_ptr<QAlarmLinkRealMonitorWnd> m_pWnd;
};

TEST_F(AlarmLinkGrid, RecordsCarryTheCellLockThroughCopyAndWriteBack)
{
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(AlarmLinkWndInfo::IsAlarmLinkRecord(m_pWnd->GetWndInfoPtr(n))) << n;
        EXPECT_FALSE(Cell(n)->bLock) << n;
        EXPECT_EQ(Cell(n)->nWndIndex, n);
    }

    AlarmLinkWndInfo locked;
    locked.strChannelId = kPlainChannel;
    locked.nStreamType = 2;
    locked.bLock = true;
    ASSERT_EQ(m_pWnd->SetWndInfo(2, &locked), 0);
    EXPECT_TRUE(Cell(2)->bLock);
    EXPECT_EQ(Cell(2)->strChannelId, kPlainChannel);
    EXPECT_EQ(Cell(2)->nStreamType, 2);

    AlarmLinkWndInfo copy;
    ASSERT_EQ(m_pWnd->GetWndInfo(2, &copy), 0);
    EXPECT_TRUE(copy.bLock);
    EXPECT_EQ(copy.strChannelId, kPlainChannel);
    // A plain live record takes the live part only and is never written past its end.
    Grid::WndInfo plain;
    ASSERT_EQ(m_pWnd->GetWndInfo(2, &plain), 0);
    EXPECT_EQ(plain.strChannelId, kPlainChannel);
    plain.nStreamType = 3;
    ASSERT_EQ(m_pWnd->SetWndInfo(2, &plain), 0);
    EXPECT_EQ(Cell(2)->nStreamType, 3);
    EXPECT_TRUE(Cell(2)->bLock) << "a plain record has no lock to give";

    const struct {
        int n;
        const Grid::WndInfo* pInfo;
        int nExpected;
    } refused[] = {
        {0, nullptr, -1},
        {-1, &locked, -1},
        {64, &locked, -1},
        {10, &locked, -7001},
    };
    for (const auto& row : refused)
        EXPECT_EQ(m_pWnd->SetWndInfo(row.n, row.pInfo), row.nExpected) << row.n;
    EXPECT_EQ(m_pWnd->CopyWndInfo(nullptr, &locked), -7001);
    EXPECT_EQ(m_pWnd->DeleteWndInfo(nullptr), -7001);
    EXPECT_EQ(m_pWnd->DeleteWndInfo(&plain), -1) << "not one of its records";
}

TEST_F(AlarmLinkGrid, DraggedCellsKeepTheirPlacesAndVideos)
{
    ASSERT_EQ(m_pWnd->OpenVideo(kIvsChannel, 1, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(kPlainChannel, 1, 1, 3, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(3); }, 60000));
    QWidget* pSurface0 = m_pWnd->GetWndHwnd(0);
    QWidget* pSurface3 = m_pWnd->GetWndHwnd(3);
    Cell(3)->bLock = true;

    emit m_pWnd->SmartWnd()->sgnChangeWndOrder(0, 3);
    EXPECT_EQ(Cell(0)->strChannelId, kIvsChannel);
    EXPECT_EQ(Cell(3)->strChannelId, kPlainChannel);
    EXPECT_TRUE(Cell(3)->bLock);
    EXPECT_EQ(m_pWnd->GetWndHwnd(0), pSurface0);
    EXPECT_EQ(m_pWnd->GetWndHwnd(3), pSurface3);
    for (int n : {0, 3}) {
        const int nFrames = m_pWnd->CellSurface(n)->FrameCount();
        EXPECT_TRUE(live_test::WaitFor([&] { return m_pWnd->CellSurface(n)->FrameCount() > nFrames + 10; }))
            << n;
    }
}

TEST_F(AlarmLinkGrid, TheCellMenuOffersTheIvsOverlaysOfAPlayingAnalysisChannel)
{
    QAlarmLinkRMRClickAction* pAction = Action();
    ASSERT_NE(pAction, nullptr) << "the grid installs its own menu";
    QAlarmLinkRMRClickAction other(m_pWnd.get());
    m_pWnd->InstallRClickAction(&other);
    EXPECT_EQ(Action(), pAction) << "the grid keeps the menu it has";

    ASSERT_EQ(m_pWnd->OpenVideo(kIvsChannel, 1, 1, 0, true), 0);
    ASSERT_EQ(m_pWnd->OpenVideo(kPlainChannel, 1, 1, 1, true), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));

    auto entries = [&](QAction** ppCover, QAction** ppRule, QAction** ppObject) {
        const QList<QAction*> top = pAction->Menu()->actions();
        ASSERT_EQ(top.size(), 1);
        *ppCover = top.front();
        ASSERT_NE((*ppCover)->menu(), nullptr);
        const QList<QAction*> sub = (*ppCover)->menu()->actions();
        ASSERT_EQ(sub.size(), 2);
        *ppRule = sub[0];
        *ppObject = sub[1];
        EXPECT_EQ((*ppRule)->data().toInt(), QAlarmLinkRMRClickAction::kCmdIvsRule);
        EXPECT_EQ((*ppObject)->data().toInt(), QAlarmLinkRMRClickAction::kCmdIvsObject);
    };
    const struct {
        int n;
        bool bEnabled;
        bool bCheckable;
    } rows[] = {
        {0, true, true},    // playing analysis channel
        {1, false, false},  // playing plain channel
        {2, false, false},  // empty cell
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.n);
        ASSERT_EQ(pAction->BuildMenu(row.n), 0);
        QAction* pCover = nullptr;
        QAction* pRule = nullptr;
        QAction* pObject = nullptr;
        ASSERT_NO_FATAL_FAILURE(entries(&pCover, &pRule, &pObject));
        EXPECT_EQ(pCover->isEnabled(), row.bEnabled);
        EXPECT_EQ(pRule->isCheckable(), row.bCheckable);
        EXPECT_EQ(pRule->isChecked(), row.bCheckable) << "shown from the start";
        EXPECT_EQ(pObject->isChecked(), row.bCheckable);
    }

    // The rule entry switches the focused cell's rule overlay, and the menu follows.
    m_pWnd->SelectWnd(0);
    ASSERT_EQ(pAction->BuildMenu(0), 0);
    QAction* pCover = nullptr;
    QAction* pRule = nullptr;
    QAction* pObject = nullptr;
    ASSERT_NO_FATAL_FAILURE(entries(&pCover, &pRule, &pObject));
    EXPECT_EQ(pAction->ExecMenuAction(pRule), 0);
    EXPECT_EQ(Cell(0)->nIvsRuleShow, 0);
    EXPECT_EQ(Cell(0)->nIvsObjShow, 1);
    ASSERT_EQ(pAction->BuildMenu(0), 0);
    ASSERT_NO_FATAL_FAILURE(entries(&pCover, &pRule, &pObject));
    EXPECT_FALSE(pRule->isChecked());
    EXPECT_EQ(pAction->ExecMenuAction(pObject), 0);
    EXPECT_EQ(Cell(0)->nIvsObjShow, 0);
    EXPECT_EQ(pAction->ExecMenuAction(nullptr), 0);

    // A right click on a cell opens this menu at the cursor.
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            bShown = pMenu == pAction->Menu();
            pMenu->close();
        }
    });
    emit m_pWnd->SmartWnd()->sgnRClick(0, 10, 10);
    EXPECT_TRUE(bShown);
}

}  // namespace
