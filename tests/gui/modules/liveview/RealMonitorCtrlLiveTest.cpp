// The live-view page end to end: logged in to the platform simulator, the
// real live-stream component opens cameras whose media come from GStreamer's
// RTSP server through media transit, the render component draws them into
// the page's cells, and channels open by double click in the channel list.
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CWndZoomMgr.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

namespace Grid = GXM::Grid;

// Builds the XML by hand: DEV1 and DEV2 with eight channels apiece, from DEV1$1$0$0 to DEV2$1$0$7,
// with status and rights at "1". That gives 16 cameras, the number the tests below wait for in the
// tree, so a change to either loop bound has to be followed there.
std::string Organisation()
{
    std::string devices;
    std::string members;
    for (int d = 1; d <= 2; ++d) {
        const std::string dev = "DEV" + std::to_string(d);
        members += "<Device id=\"" + dev + "\"/>";
        devices += "<Device id=\"" + dev + "\" name=\"dev" + std::to_string(d) +
                   "\" status=\"1\" type=\"1\"><UnitNodes type=\"1\">";
        for (int c = 0; c < 8; ++c)
            devices += "<Channel id=\"" + dev + "$1$0$" + std::to_string(c) + "\" name=\"cam" +
                       std::to_string(d) + std::to_string(c) + "\" channelType=\"1\" rights=\"1\"/>";
        devices += "</UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           devices + "</Devices></Organization>";
}

// Fixture for the tests on real streams. It replaces the base fixture's organisation with the
// 16-camera one and judges a cell by its state, its surface and the pixels it draws.
class LivePage : public page_test::PageTest {
protected:
    // The options are set in the constructor because GoogleTest runs it before SetUp, so they hold
    // by the time the fixture is set up.
    LivePage()
    {
        m_options.nWidth = 1400;
        m_options.nHeight = 960;
        m_options.bTask = false;
        m_options.nReGetStreamMs = 500;
    }
    std::string PageOrganisation() const override { return Organisation(); }

    // The widget is looked up by cell number on each call, so after two cells swap this grabs
    // whichever window now stands at n.
    QImage Grab(int n) { return Grid()->GetWndHwnd(n)->grab().toImage(); }
    QStringList OrgChannels() const
    {
        return GXM::QRealMonitorTrees::ChannelsOf(m_pPage->Trees()->OrgTree()->GetRootItem());
    }
    // A completed open request is not enough: the cell's surface must also hold a frame. A cell
    // that can't be copied or has no surface counts as not playing.
    bool Playing(int n)
    {
        Grid::WndInfo info;
        GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(n);
        return Grid()->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete &&
               pSurface != nullptr && pSurface->HasFrame();
    }
    // One line of cell state for failure messages; "frames -1" means that the cell has no surface.
    std::string Describe(int n)
    {
        Grid::WndInfo info;
        Grid()->CopyCell(n, info);
        return "cell " + std::to_string(n) + " " + info.strChannelId.toStdString() + " session " +
               std::to_string(info.nSession) + " state " + std::to_string(info.nVideoState) + " failure " +
               std::to_string(info.nFailure) + " port " + std::to_string(info.nPort) + " frames " +
               std::to_string(Grid()->CellSurface(n) ? Grid()->CellSurface(n)->FrameCount() : -1) +
               " title '" + Grid()->CellTitle(n).toStdString() + "'";
    }
    // Cells 0..n-1 show the bars from pictures of this stream.
    void ExpectLiveBars(int nCells)
    {
        // The first pass waits until the cells play and show at least five bar colours. The second
        // starts when the whole range has got that far, so it checks the streams while they run
        // side by side.
        for (int i = 0; i < nCells; ++i) {
            // The message also describes the neighbouring cell and the one just past the range.
            // The modulo wraps the neighbour: with 16 cells, a failure in cell 15 describes cell
            // 0.
            ASSERT_TRUE(live_test::WaitFor([&] { return Playing(i); }, 120000))
                << Describe(i) << "; " << Describe((i + 1) % nCells) << "; next " << Describe(nCells);
            ASSERT_TRUE(live_test::WaitFor([&] { return live_test::BarColoursSeen(Grab(i)) >= 5; })) << i;
        }
        for (int i = 0; i < nCells; ++i) {
            // The count is taken afresh and must grow from here, so a frozen last picture with the
            // right colours does not pass.
            const int nFrames = Grid()->CellSurface(i)->FrameCount();
            ASSERT_TRUE(
                live_test::WaitFor([&] { return Grid()->CellSurface(i)->FrameCount() > nFrames; }, 60000))
                << Describe(i);
        }
    }

    // The snapshot writer outlives the page, which keeps a pointer to it.
    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, while the directory its pictures go
    // to still exists.
    GXM::QSnapPic m_snap;
};

TEST_F(LivePage, ChannelsOpenByDoubleClickAndPlayInSixteenThenSixtyFourCells)
{
    // The tree fills some time after the page is shown, so the channel list may be read only once
    // the 16 cameras are there.
    ASSERT_TRUE(live_test::WaitFor([&] { return OrgChannels().size() == 16; }, 60000))
        << "the tree shows the organisation's cameras";
    const QStringList channels = OrgChannels();
    m_pPage->Bar()->SixteenButton()->click();
    ASSERT_EQ(Grid()->GetSplitType(), 16);
    // The double clicks name no cell. Filling starts from the selected one, and the loop below
    // expects channel i in cell i.
    Grid()->SelectWnd(0);
    for (const QString& strChannel : channels)
        DoubleClick(strChannel);
    for (int i = 0; i < 16; ++i) {
        Grid::WndInfo info;
        ASSERT_TRUE(Grid()->CopyCell(i, info));
        EXPECT_EQ(info.strChannelId, channels.at(i)) << "cells fill in order";
        EXPECT_EQ(info.nStreamType, 2) << "more than nine cells take the assist stream";
    }
    ExpectLiveBars(16);
    // QPixmap::save does not create missing directories.
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/page-16.png");

    // The cells are emptied before the split changes, so that the 64 opened next start from a
    // clean grid.
    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
    ASSERT_EQ(m_pPage->SetSplitNum(64), 0);
    Grid()->SelectWnd(0);
    // Four rounds of 16 cameras fill the 64 cells, so one camera plays in four cells at once. The
    // channels open through the page's own call here, not by double click.
    for (int round = 0; round < 4; ++round) {
        for (const QString& strChannel : channels)
            ASSERT_EQ(m_pPage->OpenChannel(strChannel), 0) << strChannel.toStdString();
    }
    ExpectLiveBars(64);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/page-64.png");
    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
}

// The operator drags a camera from the organisation tree with the mouse and
// lets it go over a cell: that cell opens it, and the history records it.
TEST_F(LivePage, ACameraDraggedFromTheTreeOntoACellOpensThere)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    GXM::QRealMonitorTrees* pTrees = m_pPage->Trees();
    QPoint from;
    ASSERT_NE(page_test::ShownTreeItem(*pTrees, pTrees->OrgTree(), "DEV2$1$0$3", from), nullptr);
    QWidget* pViewport = pTrees->OrgTree()->TreeCtrl()->viewport();
    QWidget* pCell = Grid()->SmartWnd()->Cell(2);
    const QPoint target = pCell->rect().center();
    // A move with the left button held, as the mouse gives it.
    auto Move = [](QWidget* pWidget, const QPoint& at) {
        // Qt's convention for a move: no button caused the event, and the held one is given in the
        // buttons state.
        QMouseEvent move(QEvent::MouseMove, at, pWidget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pWidget, &move);
    };
    // The drag runs a loop of its own from its start: the rest of the gesture comes from inside it.
    bool bDragging = false;
    bool bReleased = false;
    // The timer has to be set before the press, because the move that starts the drag does not
    // return until the drag is over. The lambdas use the test's locals by reference, which is why
    // the test waits for bReleased before it goes on.
    QTimer::singleShot(100, [&] {
        // Looked up while the drag runs, since Qt deletes the QDrag object after it ends.
        bDragging = pTrees->OrgTree()->TreeCtrl()->findChild<QDrag*>() != nullptr;
        Move(pCell, target - QPoint(10, 10));
        Move(pCell, target);
        // A second timer lets the drag's loop handle the two moves before the button is released.
        QTimer::singleShot(100, [&] {
            QTest::mouseRelease(pCell, Qt::LeftButton, Qt::NoModifier, target);
            bReleased = true;
        });
    });
    QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, from);
    // The move must exceed Qt's drag distance or it counts as part of a click. With the default of
    // 10 the two moves end 15 and 30 pixels to the right of the press.
    Move(pViewport, from + QPoint(QApplication::startDragDistance() + 5, 0));
    Move(pViewport, from + QPoint(QApplication::startDragDistance() + 20, 4));
    ASSERT_TRUE(live_test::WaitFor([&] { return bReleased; }, 60000));
    EXPECT_TRUE(bDragging) << "the tree started a drag";
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(2); }, 60000)) << Describe(2);
    Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(2, info));
    EXPECT_EQ(info.strChannelId, "DEV2$1$0$3");
    // The other three cells must hold no channel, which shows that the drop chose the cell and not
    // the selection, which is on cell 0.
    for (int n : {0, 1, 3})
        EXPECT_TRUE(!Grid()->CopyCell(n, info) || info.strChannelId.isEmpty()) << "cell " << n;
    EXPECT_TRUE(live_test::WaitFor([&] { return pTrees->HistoryTree()->FindItemById("DEV2$1$0$3"); }));
    EXPECT_TRUE(live_test::WaitFor([&] { return live_test::BarColoursSeen(Grab(2)) >= 5; }))
        << "the bars show";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/liveview-tree-drag.png");
}

TEST_F(LivePage, AStoppedServerShowsTheFailureAndTheCellsComeBack)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    DoubleClick("DEV1$1$0$0");
    DoubleClick("DEV2$1$0$3");
    ExpectLiveBars(2);
    // Read before the stop, so that the server can come back on the same port.
    const int nPort = m_server.Port();
    m_server.Stop();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(live_test::WaitFor([&] { return !Grid()->CellTitle(i).isEmpty(); }, 60000))
            << Describe(i);
    EXPECT_EQ(live_test::BarColoursSeen(Grab(0)), 0) << "the text, not the last picture";
    ASSERT_TRUE(m_server.Start(nPort));
    // Nothing is opened again by the test: the cells have to recover by themselves.
    ExpectLiveBars(2);
}

TEST_F(LivePage, LosingTheServerClosesTheCellsAndTheReturnReopensThem)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(1);
    DoubleClick("DEV1$1$0$5");
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 60000)) << Describe(1);
    ASSERT_EQ(m_pPage->Disable(), 0);
    EXPECT_TRUE(m_pPage->IsDisabled());
    EXPECT_TRUE(OrgChannels().isEmpty());
    Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(1, info));
    // The cell is closed but marked for reopening, and after Enable it must play without another
    // OpenChannel.
    EXPECT_EQ(info.nFailure, Grid::Failure_ClosedForReopen);
    EXPECT_EQ(m_pPage->OpenChannel("DEV1$1$0$0"), -7001) << "nothing opens while the server is lost";
    ASSERT_EQ(m_pPage->Enable(), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return OrgChannels().size() == 16; }, 60000));
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 60000)) << Describe(1);
}

// Two cells swapped by the drop of one onto the other, a wheel-zoom into the
// region under the cursor, and a snapshot from the cell menu, all on streams
// from the server.
TEST_F(LivePage, CellsSwapZoomUnderTheCursorAndSnapFromTheMenu)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    DoubleClick("DEV1$1$0$0");
    Grid()->SelectWnd(3);
    DoubleClick("DEV2$1$0$3");
    // This helper counts from cell 0, so it covers just that one; cells 1 and 2 stay empty and
    // cell 3 is waited for separately.
    ExpectLiveBars(1);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(3); }, 120000)) << Describe(3);

    Grid::WndInfo before0;
    Grid::WndInfo before3;
    ASSERT_TRUE(Grid()->CopyCell(0, before0));
    ASSERT_TRUE(Grid()->CopyCell(3, before3));
    // The signal is emitted directly in place of the mouse drop. Session and window must change
    // places together, so cell 0 ends with the values saved in before3.
    emit Grid()->SmartWnd()->sgnChangeWndOrder(0, 3);
    Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(0, info));
    EXPECT_EQ(info.strChannelId, "DEV2$1$0$3");
    EXPECT_EQ(info.nSession, before3.nSession) << "the stream moved, not reopened";
    EXPECT_EQ(info.hWnd, before3.hWnd);
    ASSERT_TRUE(Grid()->CopyCell(3, info));
    EXPECT_EQ(info.strChannelId, "DEV1$1$0$0");
    EXPECT_EQ(info.nSession, before0.nSession);
    EXPECT_EQ(info.hWnd, before0.hWnd);
    for (int n : {0, 3}) {
        const int nFrames = Grid()->CellSurface(n)->FrameCount();
        EXPECT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(n)->FrameCount() > nFrames + 10; }))
            << Describe(n);
        EXPECT_TRUE(live_test::WaitFor([&] { return live_test::BarColoursSeen(Grab(n)) >= 5; })) << n;
        EXPECT_TRUE(Grid()->ZoomMgr()->Has(Grid()->GetWndHwnd(n))) << n;
    }

    // The wheel over cell 0 with the cursor at the picture's right edge: only
    // the blue bar of the top row is left to draw.
    QWidget* pSurface = Grid()->GetWndHwnd(0);
    // At a twentieth of the width the point lies in the leftmost bar, and at a third of the height
    // in the top row. The same point is read before, during and after the zoom.
    const QPoint probe(pSurface->width() / 20, pSurface->height() / 3);
    // The arguments are flags, not levels: a wanted component must be at least 140 and an unwanted
    // one at most 70. For (0, 0, 1) a pixel of 20, 30, 180 passes, while 180, 180, 180 fails on
    // red. The gap between the limits leaves room for coding and scaling losses.
    auto colourAt = [&](int r, int g, int b) {
        const QColor c = Grab(0).pixelColor(probe);
        const int v[3] = {c.red(), c.green(), c.blue()};
        const int want[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) {
            if (want[k] ? v[k] < 140 : v[k] > 70)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return colourAt(1, 1, 1); })) << "the white bar at the left";
    // The cursor is placed before the wheel turns because the zoom closes in on the point under
    // it.
    QCursor::setPos(pSurface->mapToGlobal(QPoint(pSurface->width() - 2, pSurface->height() / 2)));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(page_test::Wheel(Grid(), 0), std::make_pair(0, 1)) << i;
    GXM::WndZoomInfo zoom;
    ASSERT_TRUE(Grid()->ZoomMgr()->GetZoomInfo(pSurface, zoom));
    EXPECT_EQ(zoom.nLevel, 9);
    EXPECT_TRUE(live_test::WaitFor([&] { return colourAt(0, 0, 1); })) << "the blue bar fills the cell";
    ASSERT_EQ(Grid()->ZoomMgr()->ResetZoom(pSurface), 0);
    EXPECT_TRUE(live_test::WaitFor([&] { return colourAt(1, 1, 1); })) << "the whole picture again";

    // The menu's snapshot on cell 3 writes a JPEG of the stream's size.
    m_snap.SetRender(&m_render);
    m_snap.SetUploadPath(m_dir.path() + "/Picture");
    ASSERT_EQ(m_pPage->SetSnapPicture(&m_snap), 0);
    Grid()->SelectWnd(3);
    auto* pAction = Grid()->findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    // The menu is built from cell 3's state first; the entry and its enabled flag are read from
    // that result.
    pAction->Menu()->BuildMenu(pAction->CollectState(3));
    QAction* pEntry = pAction->Menu()->Entry(4);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_TRUE(pEntry->isEnabled());
    pAction->ExecCommand(pEntry, 0, 0);
    // The file is not expected at once after the command, so the test waits for its name.
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_snap.LastFile().isEmpty(); }, 30000));
    const QString strFile = m_snap.LastFile();
    ASSERT_TRUE(strFile.startsWith(m_dir.path() + "/Picture/")) << strFile.toStdString();
    std::string out;
    ASSERT_EQ(
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                             &out),
        0);
    // Drops the trailing line break: in "mjpeg,320,240\n" the last other character is at 12, so 13
    // are kept. Empty output gives npos + 1, which is 0, and fails the comparison without
    // throwing. ffprobe reports a JPEG as mjpeg.
    EXPECT_EQ(out.substr(0, out.find_last_not_of("\r\n") + 1), "mjpeg,320,240");
    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
}

}  // namespace
