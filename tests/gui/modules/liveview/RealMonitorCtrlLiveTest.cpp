// The live-view page end to end: logged in to the platform simulator, the
// real live-stream component opens cameras whose media come from GStreamer's
// RTSP server through media transit, the render component draws them into
// the page's cells, and channels open by double click in the channel list.
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/modules/liveview/QCellVideoSurface.h"
#include "gui/modules/liveview/QChannelListWnd.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

namespace {

namespace Grid = GXM::Grid;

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

// SMPTE bars seen on the upper part of a picture: most of the seven bar colours are there.
int BarColoursSeen(const QImage& image)
{
    if (image.isNull())
        return 0;
    static const int kBars[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                                    {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    bool seen[7] = {false};
    const int y = image.height() / 4;
    for (int x = 0; x < image.width(); x += 2) {
        const QColor c = image.pixelColor(x, y);
        const int v[3] = {c.red(), c.green(), c.blue()};
        for (int b = 0; b < 7; ++b) {
            bool ok = true;
            for (int k = 0; k < 3 && ok; ++k)
                ok = kBars[b][k] ? v[k] > 140 : v[k] < 70;
            seen[b] = seen[b] || ok;
        }
    }
    return int(std::count(std::begin(seen), std::end(seen), true));
}

class LivePage : public page_test::PageTest {
protected:
    LivePage()
    {
        m_options.nWidth = 1400;
        m_options.nHeight = 960;
        m_options.bTask = false;
        m_options.nReGetStreamMs = 500;
    }
    std::string PageOrganisation() const override { return Organisation(); }

    QImage Grab(int n) { return Grid()->GetWndHwnd(n)->grab().toImage(); }
    bool Playing(int n)
    {
        Grid::WndInfo info;
        GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(n);
        return Grid()->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete &&
               pSurface != nullptr && pSurface->HasFrame();
    }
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
        for (int i = 0; i < nCells; ++i) {
            ASSERT_TRUE(live_test::WaitFor([&] { return Playing(i); }, 120000))
                << Describe(i) << "; " << Describe((i + 1) % nCells) << "; next " << Describe(nCells);
            ASSERT_TRUE(live_test::WaitFor([&] { return BarColoursSeen(Grab(i)) >= 5; })) << i;
        }
        for (int i = 0; i < nCells; ++i) {
            const int nFrames = Grid()->CellSurface(i)->FrameCount();
            ASSERT_TRUE(
                live_test::WaitFor([&] { return Grid()->CellSurface(i)->FrameCount() > nFrames; }, 60000))
                << Describe(i);
        }
    }
};

TEST_F(LivePage, ChannelsOpenByDoubleClickAndPlayInSixteenThenSixtyFourCells)
{
    GXM::QChannelListWnd* pList = m_pPage->ChannelList();
    ASSERT_EQ(pList->ChannelCount(), 16) << "the list shows the organisation's cameras";
    m_pPage->Bar()->SixteenButton()->click();
    ASSERT_EQ(Grid()->GetSplitType(), 16);
    Grid()->SelectWnd(0);
    for (const QString& strChannel : pList->Channels())
        DoubleClick(strChannel);
    for (int i = 0; i < 16; ++i) {
        Grid::WndInfo info;
        ASSERT_TRUE(Grid()->CopyCell(i, info));
        EXPECT_EQ(info.strChannelId, pList->Channels().at(i)) << "cells fill in order";
        EXPECT_EQ(info.nStreamType, 2) << "more than nine cells take the assist stream";
    }
    ExpectLiveBars(16);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/page-16.png");

    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
    ASSERT_EQ(m_pPage->SetSplitNum(64), 0);
    Grid()->SelectWnd(0);
    for (int round = 0; round < 4; ++round) {
        for (const QString& strChannel : pList->Channels())
            ASSERT_EQ(m_pPage->OpenChannel(strChannel), 0) << strChannel.toStdString();
    }
    ExpectLiveBars(64);
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/page-64.png");
    ASSERT_EQ(Grid()->CloseAllVideo(0), 0);
}

TEST_F(LivePage, AStoppedServerShowsTheFailureAndTheCellsComeBack)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    DoubleClick("DEV1$1$0$0");
    DoubleClick("DEV2$1$0$3");
    ExpectLiveBars(2);
    const int nPort = m_server.Port();
    m_server.Stop();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(live_test::WaitFor([&] { return !Grid()->CellTitle(i).isEmpty(); }, 60000))
            << Describe(i);
    EXPECT_EQ(BarColoursSeen(Grab(0)), 0) << "the text, not the last picture";
    ASSERT_TRUE(m_server.Start(nPort));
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
    EXPECT_EQ(m_pPage->ChannelList()->ChannelCount(), 0);
    Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(1, info));
    EXPECT_EQ(info.nFailure, Grid::Failure_ClosedForReopen);
    EXPECT_EQ(m_pPage->OpenChannel("DEV1$1$0$0"), -7001) << "nothing opens while the server is lost";
    ASSERT_EQ(m_pPage->Enable(), 0);
    EXPECT_EQ(m_pPage->ChannelList()->ChannelCount(), 16);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(1); }, 60000)) << Describe(1);
}

}  // namespace
