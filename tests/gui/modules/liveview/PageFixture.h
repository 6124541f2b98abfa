#pragma once

// A live-view page logged in to the platform simulator, whose cameras are
// GStreamer's colour bars (TS over RTP): the real live-stream, render and
// device-information components, the channel tree of the simulator's
// organisation, and the tour task component. Device DEV1 offers one stream,
// DEV2 three; each has eight cameras "DEVn$1$0$c", and camera 7 of DEV2 and
// camera 6 of DEV1 carry extended information. DEV3 (type 10) and DEV4
// (type 3) have addresses and accounts and no cameras, DEV5 is a behaviour-analysis device (type 402) with
// two; the organisation writes a type as its group times 65536 plus its index.
#include <gtest/gtest.h>

#include "Boxes.h"
#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "SimLoginTest.h"
#include "client/components/CTaskInstance.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

namespace page_test {

using gui_test::BarsServer;

// The extended information of a camera (Base64, as the organisation carries it).
inline std::string ChannelExt(bool bCascade)
{
    const std::string items =
        "<ResType>1</ResType><ResSubType>3</ResSubType><TargetType>01</TargetType>"
        "<Status>5</Status><DecoderTag>h264</DecoderTag><Manfac>maker</Manfac>"
        "<Model>m1</Model><User>viewer</User><Password>secret</Password>"
        "<IP>10.2.2.2</IP><Port>554</Port><Longitude>120.1</Longitude>";
    const std::string xml =
        bCascade
            ? "<Ext><CascadeExtension><TargetType>1</TargetType><Latitude>30.5</Latitude></CascadeExtension>"
              "<CascadeExtension>" +
                  items + "<Latitude>31.5</Latitude></CascadeExtension></Ext>"
            : "<Ext>" + items + "</Ext>";
    return QByteArray::fromStdString(xml).toBase64().toStdString();
}

inline std::string Organisation()
{
    std::string devices;
    std::string members;
    const int streams[2] = {1, 3};
    for (int d = 1; d <= 2; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        members += "<Device id=\"" + dev + "\"/>";
        devices +=
            "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) +
            "\" status=\"1\" type=\"1\" manufacturer=\"1\"><UnitNodes type=\"1\" index=\"0\" streamType=\"" +
            std::to_string(streams[d - 1]) + "\">";
        for (int c = 0; c < 8; ++c) {
            std::string ext;
            if (d == 2 && c == 7)
                ext = ChannelExt(false);
            else if (d == 1 && c == 6)
                ext = ChannelExt(true);
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(d) + std::to_string(c) + "\" channelType=\"1\" rights=\"1\"" +
                       (ext.empty() ? std::string() : " cmsXmlExt=\"" + ext + "\"") + "/>";
        }
        devices += "</UnitNodes></Device>";
    }
    members += "<Device id=\"DEV3\"/><Device id=\"DEV4\"/><Device id=\"DEV5\"/>";
    // A behaviour-analysis device (type 402) with two cameras.
    devices +=
        "<Device id=\"DEV5\" name=\"dev5\" status=\"1\" type=\"458754\" manufacturer=\"1\">"
        "<UnitNodes type=\"1\" index=\"0\" streamType=\"2\">"
        "<Channel id=\"DEV5$1$0$0\" name=\"cam50\" channelType=\"1\" rights=\"1\"/>"
        "<Channel id=\"DEV5$1$0$1\" name=\"cam51\" channelType=\"1\" rights=\"1\"/>"
        "</UnitNodes></Device>";
    devices +=
        "<Device id=\"DEV3\" name=\"dev3\" status=\"1\" type=\"65546\" ip=\"10.1.1.3\" "
        "deviceIp=\"192.168.9.3\" "
        "port=\"37777\" user=\"op\" password=\"pw3\"/>";
    devices +=
        "<Device id=\"DEV4\" name=\"dev4\" status=\"1\" type=\"65539\" ip=\"10.1.1.4\" port=\"8000\" "
        "user=\"admin\" password=\"pw4\"/>";
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           devices + "</Devices></Organization>";
}

// A live-view page over a live-stream component, the render component and the
// device information; before runs first, for what a suite sets ahead of the streams.
inline void MakePage(std::unique_ptr<GXM::QRealMonitorCtrl>& pPage, GXM::IRealStreamComponent* pStream,
                     GXM::Render& render, GXM::IDeviceInfoComponent* pInfo,
                     const std::function<void()>& before = nullptr)
{
    pPage = std::make_unique<GXM::QRealMonitorCtrl>();
    ASSERT_EQ(0, pPage->Init());
    if (before) {
        ASSERT_NO_FATAL_FAILURE(before());
    }
    ASSERT_EQ(0, pPage->SetRealStreamComponent(pStream, &render));
    ASSERT_EQ(0, pPage->SetIDeviceInfoComponent(pInfo));
}

inline void ReleasePage(std::unique_ptr<GXM::QRealMonitorCtrl>& pPage)
{
    if (pPage) {
        pPage->Release();
        pPage.reset();
    }
}

// The worker's pending answers reach the trees, so none rebuilds one under a test.
inline void SettleTrees(GXM::QRealMonitorTrees& trees)
{
    for (int i = 0; i < 2; ++i) {
        trees.Worker().WaitIdle();
        qApp->processEvents();
    }
}

// The tree's row of the item, settled and brought into view; nullptr when it never comes.
inline GXM::TreeItem* ShownTreeItem(GXM::QRealMonitorTrees& trees, GXM::QDeviceTreeWnd* pTree,
                                    const std::string& strId, QPoint& at)
{
    if (!live_test::WaitFor([&] { return pTree->FindItemById(strId) != nullptr; }, 20000))
        return nullptr;
    SettleTrees(trees);
    GXM::QDeviceTreeCtrl* pCtrl = pTree->TreeCtrl();
    pCtrl->expandAll();
    GXM::TreeItem* pItem = pTree->FindItemById(strId);
    if (pItem == nullptr)
        return nullptr;
    const QModelIndex index = pCtrl->IndexFromItem(pItem);
    pCtrl->scrollTo(index);
    pCtrl->doItemsLayout();
    // Near the row's left end: the centre of a long name may lie past the viewport's right edge.
    const QRect row = pCtrl->visualRect(index);
    at = QPoint(qMin(row.left() + 12, pCtrl->viewport()->width() - 2), row.center().y());
    return pItem;
}

// The organisation's channel put into a favourites folder (the root for null)
// as the tree's add operation puts it; its result.
inline int AddFavourite(GXM::QRealMonitorTrees& trees, GXM::TreeItem* pFolder, const std::string& strId,
                        const std::string& strName = "cam")
{
    const GXM::TreeItem* pChannel = trees.OrgTree()->FindItemById(strId);
    GXM::QDeviceTreeWnd* pFav = trees.FavTree();
    pFav->SetCurrentItem(pFolder != nullptr ? pFolder : pFav->GetRootItem());
    GXM::FavouriteEntry entry;
    // A channel the organisation tree leaves out goes in as a plain camera.
    entry.type = pChannel != nullptr ? pChannel->GetType()
                                     : GXM::TreeItemType(GXM::TREE_TYPE_CHANNEL | GXM::TREE_TYPE_CAMERA);
    entry.strName = pChannel != nullptr ? pChannel->GetName() : strName;
    entry.strId = strId;
    entry.nStatus = pChannel != nullptr ? pChannel->GetStatus() : 1;
    return pFav->TreeCtrl()->AddToFavourite(entry);
}

// A real double-click on the item's row of one of the page's trees.
inline void TreeDoubleClick(GXM::QRealMonitorTrees& trees, GXM::QDeviceTreeWnd* pTree,
                            const std::string& strId)
{
    QPoint at;
    ASSERT_NE(ShownTreeItem(trees, pTree, strId, at), nullptr) << strId;
    QWidget* pViewport = pTree->TreeCtrl()->viewport();
    QTest::mouseClick(pViewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(pViewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Chooses a tree menu's entry by keys, as a menu running its own loop takes a
// choice: into a submenu when the entry is there; -1 closes the menu.
inline void PickTreeEntry(QMenu* pMenu, int nId)
{
    for (QAction* pAction : pMenu->actions()) {
        if (GXM::DeviceTree::QDevTreeMenu::EntryId(pAction) == nId && nId >= 0) {
            pMenu->setActiveAction(pAction);
            QTest::keyClick(pMenu, Qt::Key_Return);
            return;
        }
    }
    for (QAction* pEntry : pMenu->actions()) {
        QMenu* pSub = pEntry->menu();
        if (pSub == nullptr || !pEntry->isEnabled())
            continue;
        for (QAction* pAction : pSub->actions()) {
            if (nId < 0 || GXM::DeviceTree::QDevTreeMenu::EntryId(pAction) != nId)
                continue;
            pMenu->setActiveAction(pEntry);
            QTest::keyClick(pMenu, Qt::Key_Right);
            live_test::WaitFor([&] { return pSub->isVisible(); });
            pSub->setActiveAction(pAction);
            QTest::keyClick(pSub, Qt::Key_Return);
            return;
        }
    }
    pMenu->close();
}

// A right press on the item's row as the operator makes it: the trees' menu
// pops up, its entries are read and the entry of the id is chosen (-1
// dismisses it). The texts, with "-" after a disabled one; empty when no menu came.
// pChoose, when given, picks in place of the id (a submenu entry by its text, say).
inline QStringList TreeRightClick(GXM::QRealMonitorCtrl& page, GXM::QDeviceTreeWnd* pTree,
                                  const std::string& strId, int nPick,
                                  const std::function<void(QMenu*)>& choose = nullptr)
{
    QPoint at;
    if (ShownTreeItem(*page.Trees(), pTree, strId, at) == nullptr)
        return {"<no item " + QString::fromStdString(strId) + ">"};
    // The operator presses in the active window: a menu popped up over an inactive one is
    // closed by the focus change that follows its grab.
    QWidget* pWindow = pTree->window();
    pWindow->activateWindow();
    if (!live_test::WaitFor([&] { return QApplication::activeWindow() == pWindow; })) {
        ADD_FAILURE() << "the tree's window never became active for the right click";
        return {};
    }
    QMenu* pMenu = page.TreeMenu()->GetMenu();
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!pMenu->isVisible())
            return;
        poll.stop();
        for (QAction* pAction : pMenu->actions())
            if (!pAction->isSeparator() && pAction->isVisible())
                texts << pAction->text() + (pAction->isEnabled() ? "" : "-");
        if (choose)
            choose(pMenu);
        else
            PickTreeEntry(pMenu, nPick);
    });
    poll.start();
    QWidget* pViewport = pTree->TreeCtrl()->viewport();
    QTest::mousePress(pViewport, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(pViewport, Qt::RightButton, Qt::NoModifier, at);
    return texts;
}

// Cell n selected and the channel opened into it.
inline void Open(GXM::QRealMonitorCtrl& page, int n, const QString& strChannel)
{
    page.PlayerWnd()->SelectWnd(n);
    ASSERT_EQ(page.OpenChannel(strChannel), 0);
}

// The cell plays and has drawn more than nFrames pictures.
inline void OpenPlaying(GXM::QRealMonitorCtrl& page, int n, const QString& strChannel, int nFrames)
{
    ASSERT_NO_FATAL_FAILURE(Open(page, n, strChannel));
    GXM::QRealMonitorWnd* pGrid = page.PlayerWnd();
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            GXM::Grid::WndInfo info;
            return pGrid->CopyCell(n, info) && info.nVideoState == GXM::Grid::OpenVideo_Result_Complete &&
                   pGrid->CellSurface(n)->FrameCount() > nFrames;
        },
        60000))
        << "cell " << n << " plays";
}

// The render port of a cell (0 when it has none).
inline int Port(GXM::QRealMonitorWnd* pGrid, int n)
{
    GXM::Grid::WndInfo info;
    return pGrid->CopyCell(n, info) ? info.nPort : 0;
}

// A wheel turn over a cell: how many mouse-PTZ and how many plain wheel signals it gave.
inline std::pair<int, int> Wheel(GXM::QRealMonitorWnd* pGrid, int n)
{
    QSignalSpy ptz(pGrid->SmartWnd(), &GXM::QSmartWnd::sgnMouseSimPtzWheel);
    QSignalSpy plain(pGrid->SmartWnd(), &GXM::QSmartWnd::sgnOnMouseWheel);
    GXM::QSmartPlayMgr* pCell = pGrid->SmartWnd()->Cell(n);
    const QPoint at = pCell->rect().center();
    QWheelEvent wheel(at, pCell->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(pCell, &wheel);
    return {ptz.count(), plain.count()};
}

// A drag over a cell selects a range.
inline bool DragSelects(GXM::QRealMonitorWnd* pGrid, int n)
{
    QSignalSpy ranges(pGrid->SmartWnd(), &GXM::QSmartWnd::sgnRangeSelect);
    GXM::QSmartPlayMgr* pCell = pGrid->SmartWnd()->Cell(n);
    const QPoint from = pCell->rect().center() - QPoint(20, 20);
    QTest::mousePress(pCell, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseRelease(pCell, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 30));
    return ranges.count() == 1;
}

// The page logged in to the simulator. A fixture of its own may give another
// organisation and other options in its constructor.
class PageTest : public gui_test::SimLoginTest {
protected:
    struct Options {
        int nWidth = 1200;
        int nHeight = 860;
        // The tour task component, and the bar's tasks from it.
        bool bTask = true;
        // The live-stream component's retry period (0: its own).
        int nReGetStreamMs = 0;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSim("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live"));
        // The page's trees ask the platform for the organisation again.
        ASSERT_TRUE(m_sim.SetOrganisation(PageOrganisation()));
        ASSERT_NO_FATAL_FAILURE(LogIn(PageOrganisation()));
        ASSERT_NO_FATAL_FAILURE(ShareOrganisation());
        ASSERT_TRUE(m_data.isValid());
        qputenv("KVA_DATA_DIR", m_data.path().toUtf8());

        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        if (m_options.nReGetStreamMs != 0) {
            ASSERT_EQ(0, m_stream.SetReGetStreamTime(m_options.nReGetStreamMs));
        }
        if (m_options.bTask) {
            m_task = static_cast<GXM::Task*>(m_holder.CreateTaskInstance());
            m_task->SetStepInterval(3600 * 1000);
        }

        ASSERT_NO_FATAL_FAILURE(MakePage(m_pPage, &m_stream, m_render, &m_info));
        ASSERT_EQ(0, m_pPage->SetTreeDataManager(&m_tree));
        ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
        m_pPage->SetHistoryOwner("127.0.0.1", "page");
        if (m_task) {
            ASSERT_EQ(0, m_pPage->SetTaskComponent(m_task));
            ASSERT_EQ(0, m_pPage->UpdateBarTask());
        }
        ASSERT_TRUE(live_test::Show(*m_pPage, m_options.nWidth, m_options.nHeight));
    }
    void TearDown() override
    {
        ReleasePage(m_pPage);
        if (m_task)
            m_task->UnInit();
        m_stream.DetachComponent();
        m_render.UnInit();
        SimLoginTest::TearDown();
        qunsetenv("KVA_DATA_DIR");
    }
    virtual std::string PageOrganisation() const { return Organisation(); }

    GXM::QRealMonitorWnd* Grid() { return m_pPage->PlayerWnd(); }
    // The channel and stream type of a cell ("" when empty).
    std::string Cell(int n)
    {
        GXM::Grid::WndInfo info;
        if (!Grid()->CopyCell(n, info) || info.strChannelId.isEmpty() || info.nVideoState == 0)
            return "";
        return info.strChannelId.toStdString() + " " + std::to_string(info.nStreamType);
    }
    bool Playing(int n)
    {
        GXM::Grid::WndInfo info;
        return Grid()->CopyCell(n, info) && info.nVideoState == GXM::Grid::OpenVideo_Result_Complete;
    }
    // A double click on the channel in the page's organisation tree.
    void DoubleClick(const QString& strChannel)
    {
        GXM::QRealMonitorTrees* pTrees = m_pPage->Trees();
        ASSERT_NO_FATAL_FAILURE(TreeDoubleClick(*pTrees, pTrees->OrgTree(), strChannel.toStdString()));
    }

    Options m_options;
    QTemporaryDir m_data;
    BarsServer m_server;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::CTaskInstance m_holder;
    GXM::Task* m_task = nullptr;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

}  // namespace page_test
