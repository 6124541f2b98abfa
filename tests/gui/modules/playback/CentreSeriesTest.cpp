// Centre records that follow each other play as one series: when a file's
// data ends the platform's next file goes on in the same window, under a new
// stream session, and the window's picture, state and time line follow it.
// The hover preview of the time line follows its own series the same way.
#include "RecordPageFixture.h"

#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "client/components/TVMatrixTask.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace playback_test;

// An hour's start: the hourly record server holds a 10-minute record there.
const uint32_t kSeriesHour = kRecordStart / 3600 * 3600;

class CentreSeriesPage : public RecordPage {
protected:
    CentreSeriesPage() : RecordPage(true) {}
    void SetUp() override
    {
        RecordPage::SetUp();
        if (HasFatalFailure())
            return;
        // Two short centre files of one record, with a gap between them.
        m_sim.SetRecordQueryBody(
            RecordBody(3, {{kSeriesHour, kSeriesHour + 8}, {kSeriesHour + 15, kSeriesHour + 30}}));
        m_sim.SetRecordUrl(RecordUrl());
    }
    std::string RecordUrl() const override
    {
        return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/{begintime}-{endtime}";
    }
    // The operator's query of the centre's records into window 0.
    void QueryCentre(int nRecords = 2)
    {
        Grid()->SelectWnd(0);
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
        GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
        pEntry->SourceButton(3)->click();
        pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kSeriesHour - 60));
        pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kSeriesHour + 120));
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        pEntry->QueryButton()->click();
        ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
        ASSERT_EQ(nRecords, found[0][1].toInt());
    }
    std::vector<std::string> Files() { return Asked(CFLCUStartPlayBackRequest::kOperation, "filename"); }
    static bool Flows(GXM::QCellVideoSurface* pSurface)
    {
        const int nBefore = pSurface->FrameCount();
        return live_test::WaitFor([&] { return pSurface->FrameCount() > nBefore + 5; }, 60000);
    }
    void Save(const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }
};

TEST_F(CentreSeriesPage, TheWindowGoesOnWithTheNextFileOfTheSeries)
{
    ASSERT_NO_FATAL_FAILURE(QueryCentre());
    PlayButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 1; }));
    EXPECT_EQ("rec0.dav", Files()[0]);
    const int nPlaybackId = Grid()->Record(0)->nSessionId;
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << "server saw " << m_server.Log();

    // The first file's data ends: the series asks for the second file.
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 2; }, 120000)) << m_server.Log();
    EXPECT_EQ("rec1.dav", Files()[1]);
    // The new session's pictures reach the same cell, which still plays.
    ASSERT_TRUE(Flows(Grid()->CellSurface(0)))
        << "the cell follows the next file; server saw " << m_server.Log();
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus);
    EXPECT_EQ(nPlaybackId, Grid()->Record(0)->nSessionId) << "the controls keep the stream they hold";
    EXPECT_GE(Grid()->Record(0)->nPlayTime, int64_t(kSeriesHour + 15)) << "the position is the next file's";
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pPage->TimeLine()->Bar(0)->GetCurrentTime().toTime_t() >= kSeriesHour + 15;
    })) << "the time line's mark moves on to the next file";
    Save("record-page-centre-series");

    // Pausing reaches the session now playing.
    const size_t nSeen = m_server.Requests().size();
    PlayButton()->click();
    EXPECT_TRUE(m_server.WaitRequest("PAUSE", nSeen)) << m_server.Log();
    EXPECT_EQ(2, Grid()->Record(0)->nPlayStatus);
}

TEST_F(CentreSeriesPage, TheOperatorsSpeedIsAskedAgainForTheNextFile)
{
    ASSERT_NO_FATAL_FAILURE(QueryCentre());
    PlayButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 1; }));
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << "server saw " << m_server.Log();
    m_pPage->CtrlBarWidget()->SpeedSlider()->setValue(6);
    ASSERT_EQ(2048, Grid()->Record(0)->nSpeed);
    ASSERT_TRUE(m_server.WaitRequest("Speed=2", 0)) << m_server.Log();
    const size_t nFirst = m_server.Requests().size();

    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 2; }, 120000)) << m_server.Log();
    // The next file's stream is set up anew; its speed request follows.
    ASSERT_TRUE(m_server.WaitRequest("SETUP", nFirst)) << m_server.Log();
    const std::vector<std::string> lines = m_server.Requests();
    size_t nSetup = nFirst;
    while (nSetup < lines.size() && lines[nSetup].find("SETUP") == std::string::npos)
        ++nSetup;
    EXPECT_TRUE(m_server.WaitRequest("Speed=2", nSetup)) << m_server.Log();
    // Once: the stream's later notices leave it be.
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << m_server.Log();
    const std::vector<std::string> after = m_server.Requests();
    EXPECT_EQ(
        1, std::count_if(after.begin() + long(nSetup), after.end(),
                         [](const std::string& line) { return line.find("Speed=2") != std::string::npos; }))
        << m_server.Log();
}

TEST_F(CentreSeriesPage, TheHoverPreviewFollowsItsSeriesToTheNextFile)
{
    ASSERT_NO_FATAL_FAILURE(QueryCentre());
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pPage.get(), "SetPlaybackPreview", Q_ARG(bool, true)));
    m_pPage->OnShowRealTimePlayBack(kSeriesHour + 2, 0, m_pPage->mapToGlobal(QPoint(400, 600)).x(), 600);
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 1; }));
    GXM::QCellVideoSurface* pSurface = Grid()->SurfaceOf(m_pPage->PreviewWnd()->GetWndHwnd(0));
    ASSERT_TRUE(Flows(pSurface)) << "server saw " << m_server.Log();

    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 2; }, 120000)) << m_server.Log();
    EXPECT_EQ("rec1.dav", Files()[1]);
    ASSERT_TRUE(Flows(pSurface)) << "the preview follows the next file; server saw " << m_server.Log();
    EXPECT_EQ(0, Grid()->Record(0)->nPlayStatus) << "the window itself does not play";
    Save("record-page-preview-series");
}

// The record server refuses the series' second file.
class RefusedNextFile : public CentreSeriesPage {
protected:
    void SetUp() override
    {
        m_server.Refuse(kSeriesHour + 15);
        CentreSeriesPage::SetUp();
    }
};

TEST_F(RefusedNextFile, TheWindowStopsAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(QueryCentre());
    PlayButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 1; }));
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << "server saw " << m_server.Log();

    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 2; }, 120000)) << m_server.Log();
    ASSERT_TRUE(m_server.WaitRequest("answer 404", 0)) << m_server.Log();
    EXPECT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->nPlayStatus == 0; }, 30000))
        << "the window of the refused file stops; server saw " << m_server.Log();
    EXPECT_EQ(QString("The record server refused to play the record"), Grid()->SmartWnd()->GetWndTitle(0))
        << "the window says why";
    EXPECT_EQ(Grid()->SmartWnd()->GetWndTitle(0), m_pPage->LastNotice());
    EXPECT_FALSE(m_pPage->CtrlBarWidget()->StopButton()->isEnabled());
    Save("record-page-series-refused");

    // The page goes on: the first file plays again.
    ASSERT_EQ(0, m_pPage->PlayRecords(0, kSeriesHour));
    EXPECT_TRUE(Flows(Grid()->CellSurface(0))) << "server saw " << m_server.Log();
}

// The channel may be downloaded; the centre holds one ten-minute record of it.
class SeriesOfADownload : public CentreSeriesPage {
protected:
    void SetUp() override
    {
        CentreSeriesPage::SetUp();
        if (HasFatalFailure())
            return;
        m_sim.SetRecordQueryBody(RecordBody(3, {{kSeriesHour, kSeriesHour + 600}}));
    }
    std::string Organisation() const override
    {
        std::string text = kOrganisation;
        const std::string yard = "name=\"yard\" channelType=\"1\" rights=\"11\"";
        text.replace(text.find(yard), yard.size(), "name=\"yard\" channelType=\"1\" rights=\"111\"");
        return text;
    }
    // The query of window 0 again: the query id of the series it now plays.
    int Refill()
    {
        QueryCentre(1);
        return HasFatalFailure() ? -1 : Grid()->Record(0)->nQueryId;
    }
    bool HasSeries(int nQueryId)
    {
        return m_pPage->PlaybackComponent()->GetSeriesPlayInfos().count(nQueryId) != 0;
    }
    // Only the download of this file checked in the manager's downloading list.
    void CheckOnly(int nDownloadId)
    {
        GXM::QDownLoadMgrDlg* pMgr = m_pPage->DownloadMgrDlg();
        for (int n = 0; n < pMgr->DownloadingModel()->rowCount(); ++n)
            pMgr->SetRowChecked(0, n, pMgr->RowDownloadId(0, n) == nDownloadId);
    }
};

TEST_F(SeriesOfADownload, ARefillDropsTheOldSeriesUnlessADownloadStillReadsIt)
{
    const int nFirst = Refill();
    ASSERT_GT(nFirst, 0);
    EXPECT_TRUE(HasSeries(nFirst));
    const int nSecond = Refill();
    ASSERT_GT(nSecond, 0);
    EXPECT_NE(nFirst, nSecond);
    EXPECT_FALSE(HasSeries(nFirst)) << "no download reads the first query's series";
    EXPECT_TRUE(HasSeries(nSecond));

    // A download of the window's record by time reads its series; the operator pauses it.
    QTemporaryDir folder;
    m_pPage->SetRecordPath(folder.path());
    EXPECT_FALSE(m_pPage->IsDownloading());
    CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
    GXM::QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->TimePage()->SetRowTicked(0, true);
    pDlg->StartButton()->click();
    ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
    const int nId = pDlg->TimePage()->RowDownloadId(0);
    GXM::QDownLoadMgrDlg* pMgr = m_pPage->DownloadMgrDlg();
    ASSERT_TRUE(pMgr->FindTask(nId));
    EXPECT_EQ(nSecond, pMgr->FindTask(nId)->nQueryId);
    ASSERT_TRUE(live_test::WaitFor([&] { return pMgr->FindTask(nId)->nDoneKB > 0; }, 60000))
        << m_server.Log();
    m_pPage->CtrlBarWidget()->DownloadMgrButton()->click();
    ASSERT_TRUE(pMgr->isVisible()) << "the bar's record list is the download manager";
    CheckOnly(nId);
    pMgr->PauseButton()->click();
    ASSERT_EQ(int(GXM::QDownloadTask::kPaused), pMgr->FindTask(nId)->nState);
    EXPECT_TRUE(m_pPage->IsDownloading()) << "a paused download is still one to ask about at exit";

    // The window takes a new query: the paused download keeps the series it reads.
    const int nThird = Refill();
    ASSERT_GT(nThird, 0);
    EXPECT_TRUE(HasSeries(nSecond)) << "the paused download still reads it";
    EXPECT_TRUE(HasSeries(nThird));
    EXPECT_EQ(QList<int>{nSecond}, pMgr->PendingSeriesClears());
    Save("record-page-series-kept-for-a-download");
    EXPECT_TRUE(
        pMgr->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-series-kept-download-paused.png"));

    // The download deleted, its series goes; the window's own stays until the window closes.
    pMgr->Tabs()->setCurrentIndex(0);
    CheckOnly(nId);
    pMgr->DeleteButton()->click();
    EXPECT_FALSE(pMgr->FindTask(nId));
    EXPECT_FALSE(m_pPage->IsDownloading());
    EXPECT_FALSE(HasSeries(nSecond));
    EXPECT_TRUE(HasSeries(nThird));
    EXPECT_TRUE(pMgr->PendingSeriesClears().isEmpty());
    pMgr->hide();
    Grid()->SelectWnd(0);
    m_pPage->OnCloseVideo();
    EXPECT_FALSE(Grid()->Record(0)->strCameraId.isEmpty()) << "a closed window keeps its channel";
    EXPECT_TRUE(HasSeries(nThird)) << "and the series its row plays again";
    // The tab's closing empties the windows: the series goes with them.
    m_pPage->ClearAllWindows();
    EXPECT_TRUE(Grid()->Record(0)->strCameraId.isEmpty());
    EXPECT_FALSE(HasSeries(nThird)) << "an emptied window's series goes with it";
}

// A video wall decoder's first output on a loopback address of its own
// (the forward goes to port 9501 + output of the decoder's address): it
// takes the connection and holds it. Its second output, 9502, is closed.
class DecoderPort {
public:
    DecoderPort()
    {
        for (int n = 0; n < 32 && m_strIp.empty(); ++n) {
            const int nHost = int(getpid() + n) % 60000 + 2;
            const std::string strIp =
                "127.47." + std::to_string(nHost / 250) + "." + std::to_string(nHost % 250 + 1);
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(9501);
            inet_pton(AF_INET, strIp.c_str(), &address.sin_addr);
            if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(fd, 4) == 0) {
                m_fd = fd;
                m_strIp = strIp;
            } else if (fd >= 0) {
                close(fd);
            }
        }
    }
    ~DecoderPort()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    const std::string& Ip() const { return m_strIp; }

private:
    int m_fd = -1;
    std::string m_strIp;
};

// The window plays to a matrix decoder (type 202) whose speed the platform relays.
class SeriesToMatrix : public CentreSeriesPage {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_decoder.Ip().empty()) << "no loopback address for the decoder";
        CentreSeriesPage::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, m_parts.tvMatrix.Init(&m_login, m_entity.get(), &m_info));
    }
    void TearDown() override
    {
        if (m_pPage) {
            m_pPage->UnInit();
            m_pPage.reset();
        }
        m_parts.tvMatrix.UnInit();
        CentreSeriesPage::TearDown();
    }
    std::string Organisation() const override
    {
        std::string text = kOrganisation;
        text.replace(text.find("<Device id=\"DEV1\"/>"), 0, "<Device id=\"DEC1\"/>");
        text.replace(
            text.find("</Devices>"), 0,
            "<Device id=\"DEC1\" name=\"wall\" status=\"1\" type=\"131074\" deviceIp=\"" + m_decoder.Ip() +
                "\"><UnitNodes type=\"2\" index=\"0\" subType=\"2\">"
                "<Channel id=\"DEC1$2$0$0\" name=\"out1\" status=\"1\" rights=\"1\"/>"
                "<Channel id=\"DEC1$2$0$1\" name=\"out2\" status=\"1\" rights=\"1\"/></UnitNodes></Device>");
        return text;
    }
    std::vector<std::string> MatrixSpeeds()
    {
        return Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "speed");
    }

    DecoderPort m_decoder;
};

TEST_F(SeriesToMatrix, TheDecoderIsToldTheSpeedAgainForTheNextFile)
{
    ASSERT_NO_FATAL_FAILURE(QueryCentre());
    PlayButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 1; }));
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << "server saw " << m_server.Log();
    m_pPage->CtrlBarWidget()->SpeedSlider()->setValue(6);
    ASSERT_EQ(2048, Grid()->Record(0)->nSpeed);

    // An output nothing listens at (port 9502): the page says the wall was not reached.
    m_pPage->OnMatrixChnlSelected("DEC1$2$0$1", 0);
    EXPECT_FALSE(Grid()->Record(0)->bMatrixPlay);
    EXPECT_EQ(QString("Fail to send playback to matrix"), m_pPage->LastNotice());

    // The window goes to the wall at twice the pace: the decoder hears it.
    m_pPage->OnMatrixChnlSelected("DEC1$2$0$0", 0);
    ASSERT_TRUE(Grid()->Record(0)->bMatrixPlay) << "the forward to " << m_decoder.Ip() << " did not start";
    ASSERT_TRUE(live_test::WaitFor([&] { return MatrixSpeeds().size() == 1; }));
    EXPECT_EQ("2", MatrixSpeeds()[0]);
    EXPECT_EQ("9501", Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "port")[0]);

    // The next file's stream starts anew; the decoder is told the speed again.
    ASSERT_TRUE(live_test::WaitFor([&] { return Files().size() == 2; }, 120000)) << m_server.Log();
    ASSERT_TRUE(live_test::WaitFor([&] { return MatrixSpeeds().size() == 2; }))
        << "server saw " << m_server.Log();
    EXPECT_EQ("2", MatrixSpeeds()[1]);
    EXPECT_EQ("DEC1", Asked(CFLCUMatrixPlaybackControlRequest::kOperation, "devid")[1]);
    EXPECT_TRUE(Grid()->Record(0)->bMatrixPlay);
    ASSERT_TRUE(Flows(Grid()->CellSurface(0))) << m_server.Log();
    EXPECT_EQ(2u, MatrixSpeeds().size()) << "once for the next file";
}

}  // namespace
