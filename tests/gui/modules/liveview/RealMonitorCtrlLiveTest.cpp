// The live-view page end to end: logged in to the platform simulator, the
// real live-stream component opens cameras whose media come from GStreamer's
// RTSP server through media transit, the render component draws them into
// the page's cells, and channels open by double click in the channel list.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetGroupMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/modules/liveview/QCellVideoSurface.h"
#include "gui/modules/liveview/QChannelListWnd.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "net/socket/SocketTestUtil.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

#include <unistd.h>

namespace {

namespace Grid = GXM::Grid;

// GStreamer's colour bars as TS over RTP on a port of their own, one encoder shared by every
// viewer; stops and starts again on that port.
class BarsServer {
public:
    bool Start(int port = 0)
    {
        m_port = port ? port : socktest::FreePort(SOCK_STREAM);
        const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/client/media/ts_rtsp_server.py";
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(
                {"/usr/bin/env", "TS_SERVER_SHARED=1", "/usr/bin/python3", script, std::to_string(m_port)}))
            return false;
        for (int i = 0; i < 1200; ++i) {
            int fd = socktest::RawConnect(m_port);
            if (fd >= 0) {
                close(fd);
                return true;
            }
            usleep(50000);
        }
        return false;
    }
    void Stop() { m_process.reset(); }
    int Port() const { return m_port; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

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

class LivePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        std::string org = Organisation();
        ASSERT_EQ(0, m_entity->GetGroupParser(2)->LoadBuffer(org.data(), org.size(), 0));
        m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
        const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        m_log.WaitSeq(pre);
        const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);

        ASSERT_EQ(0, m_info.SetIRWSDKEntity(m_entity.get()));
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        GXM::CDeviceInfo::RWSDKCallback(0, &answer, &m_info.Worker());
        m_info.Worker().WaitIdle();
        m_tree.SetDataMgrModule(&m_info.Worker().Queries());
        m_tree.SetGroupParser(m_entity->GetGroupParser(2));

        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_stream.SetReGetStreamTime(500));

        m_pPage = std::make_unique<GXM::QRealMonitorCtrl>();
        ASSERT_EQ(0, m_pPage->Init());
        ASSERT_EQ(0, m_pPage->SetRealStreamComponent(&m_stream, &m_render));
        ASSERT_EQ(0, m_pPage->SetIDeviceInfoComponent(&m_info));
        ASSERT_EQ(0, m_pPage->SetTreeDataManager(&m_tree));
        m_pPage->resize(1400, 960);
        m_pPage->show();
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->isVisible(); }));
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->Release();
            m_pPage.reset();
        }
        m_stream.DetachComponent();
        m_render.UnInit();
        m_tree.Uninitialize();
        m_info.UnInit();
        if (m_general)
            m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    GXM::QRealMonitorWnd* Grid() { return m_pPage->PlayerWnd(); }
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
    void DoubleClick(const QString& strChannel)
    {
        GXM::QChannelListWnd* pList = m_pPage->ChannelList();
        QTreeWidgetItem* pItem = pList->ItemOfChannel(strChannel);
        ASSERT_NE(pItem, nullptr) << strChannel.toStdString();
        pList->scrollToItem(pItem);
        const QPoint at = pList->visualItemRect(pItem).center();
        // A double click is a click and then the second press.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, at);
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

    BarsServer m_server;
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    GXM::CDeviceInfoOper m_info;
    GXM::CTreeDataManager m_tree;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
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
