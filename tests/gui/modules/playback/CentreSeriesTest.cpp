// Centre records that follow each other play as one series: when a file's
// data ends the platform's next file goes on in the same window, under a new
// stream session, and the window's picture, state and time line follow it.
// The hover preview of the time line follows its own series the same way.
#include "RecordPageFixture.h"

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
    void QueryCentre()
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
        ASSERT_EQ(2, found[0][1].toInt());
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

}  // namespace
