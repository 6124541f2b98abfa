// The record page's settings at work: the mouse resting over a row's record
// plays it in a small preview above the mouse while the preview setting is
// on, and the device play mode decides how the record server delivers.
#include "RecordPageFixture.h"

#include <QCursor>

namespace {

using namespace playback_test;

class RecordPreview : public RecordPage {
protected:
    void SetUp() override
    {
        RecordPage::SetUp();
        if (HasFatalFailure())
            return;
        m_sim.SetRecordQueryBody(
            RecordBody(2, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
    }
    // The local settings' switch, as the shell calls it by name.
    void Preview(bool bOn)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pPage.get(), "SetPlaybackPreview", Q_ARG(bool, bOn)));
    }
    // The mouse comes to rest over window 0's row at a time.
    void RestOnRow(int64_t nTime)
    {
        m_pPage->TimeLine()->ZoomSlider()->setValue(GXM::QPlaybackProgressModule::kMaxZoom);
        m_pPage->TimeLine()->MoveToTime(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        GXM::QPlaybackProgressBar* pBar = m_pPage->TimeLine()->Bar(0);
        const QPoint at(pBar->TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime))), pBar->BandTop() + 4);
        QTest::mouseMove(pBar, at - QPoint(3, 0));
        QTest::mouseMove(pBar, at);
    }
    GXM::QCellVideoSurface* PreviewSurface() const
    {
        return Grid()->SurfaceOf(m_pPage->PreviewWnd()->GetWndHwnd(0));
    }
    bool PreviewShown() const
    {
        return m_pPage->PreviewWnd() != nullptr && m_pPage->PreviewWnd()->isVisible();
    }
};

TEST_F(RecordPreview, TheMouseRestingOnARecordPlaysItInAPreviewThatAMoveCloses)
{
    ASSERT_NO_FATAL_FAILURE(Query(0));
    QSignalSpy rested(m_pPage->TimeLine(), &GXM::QPlaybackProgressModule::ShowRealTimePlayBack);

    // Off by default: the rest is seen, nothing opens.
    RestOnRow(kRecordStart + 5);
    ASSERT_TRUE(live_test::WaitFor([&] { return rested.count() == 1; }));
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(-1, Grid()->GetPreviewSessionId());

    // On: the record plays from the time under the mouse in a 270 x 180 window above it.
    Preview(true);
    const int nPlays = m_sim.CountOf(CFLCUTimePlayRequest::kOperation);
    RestOnRow(kRecordStart + 20);
    ASSERT_TRUE(live_test::WaitFor([&] { return PreviewShown(); }));
    const QRect at = m_pPage->PreviewWnd()->geometry();
    EXPECT_EQ(QSize(270, 180), at.size());
    EXPECT_GE(at.left(), 5);
    EXPECT_LE(at.right() + 1, m_pPage->width() - 5);
    const QPoint mouse = m_pPage->mapFromGlobal(QCursor::pos());
    EXPECT_LT(at.bottom(), mouse.y()) << "above the mouse";
    EXPECT_NEAR(mouse.x(), at.center().x(), 2) << "centred on it";
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, nPlays + 1));
    const std::vector<std::string> begins = Asked(CFLCUTimePlayRequest::kOperation, "begintime");
    const int64_t nAsked = std::stoll(begins.back());
    EXPECT_NEAR(double(kRecordStart + 20), double(nAsked), 3.0) << "from the time under the mouse";
    ASSERT_TRUE(live_test::WaitFor([&] { return PreviewSurface()->FrameCount() > 3; }))
        << "the preview shows the record; server saw " << m_server.Log();
    EXPECT_EQ(0, Colour(PreviewSurface()->LastFrame())) << "the recording's first third is red";
    EXPECT_EQ(0, Grid()->Record(0)->nPlayStatus) << "the window itself does not play";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-hover-preview.png"));

    // A move hides it and closes its stream; switched off, a rest opens nothing.
    const int nStops = m_sim.CountOf(CFLCUStopPlayBackRequest::kOperation);
    GXM::QPlaybackProgressBar* pBar = m_pPage->TimeLine()->Bar(0);
    QTest::mouseMove(pBar, QPoint(pBar->width() / 3, pBar->BandTop() + 4));
    EXPECT_TRUE(live_test::WaitFor([&] { return !PreviewShown(); }));
    EXPECT_EQ(-1, Grid()->GetPreviewSessionId());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, nStops + 1))
        << "its stream is closed";
    Preview(false);
    rested.clear();
    RestOnRow(kRecordStart + 8);
    ASSERT_TRUE(live_test::WaitFor([&] { return rested.count() == 1; }));
    EXPECT_FALSE(PreviewShown());
}

TEST_F(RecordPreview, ThePreviewKeepsFivePixelsInsideThePageAtEitherEdge)
{
    ASSERT_NO_FATAL_FAILURE(Query(0));
    Preview(true);
    struct Row {
        const char* pszName;
        int nMouseX;  // in the page
        int nLeft;    // the preview's, -1 for the right edge's
    };
    const Row rows[] = {
        {"left edge", 20, 5}, {"right edge", m_pPage->width() - 20, -1}, {"middle", 400, 265}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        m_pPage->OnShowRealTimePlayBack(kRecordStart + 3, 0, m_pPage->mapToGlobal(QPoint(row.nMouseX, 0)).x(),
                                        8);
        ASSERT_TRUE(PreviewShown());
        const int nLeft = row.nLeft >= 0 ? row.nLeft : m_pPage->width() - 5 - 270;
        EXPECT_EQ(nLeft, m_pPage->PreviewWnd()->x());
        m_pPage->OnHideRealTimePlayBack();
        EXPECT_FALSE(PreviewShown());
        EXPECT_EQ(-1, Grid()->GetPreviewSessionId());
    }
    // A window without records has nothing to preview.
    m_pPage->OnShowRealTimePlayBack(kRecordStart + 3, 5, m_pPage->mapToGlobal(QPoint(400, 0)).x(), 8);
    EXPECT_FALSE(PreviewShown());
}

// Device records at their pace (1) or fetched as fast as they come (2, the default).
TEST_F(RecordPreview, TheDevicePlayModeSetsHowTheRecordServerDelivers)
{
    ASSERT_NO_FATAL_FAILURE(Query(0));
    EXPECT_EQ(2, m_pPage->Settings().nPlayMode);
    struct Row {
        int nMode;
        const char* pszSetup;
        bool bFull;
    };
    const Row rows[] = {{1, "playmode=playback", false}, {2, "playmode=download", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nMode);
        GXM::PlaybackPageSettings settings = m_pPage->Settings();
        settings.nPlayMode = row.nMode;
        m_pPage->ApplySettings(settings);
        const size_t nSeen = m_server.Requests().size();
        ASSERT_EQ(0, m_pPage->PlayRecords(0));
        ASSERT_TRUE(m_server.WaitRequest("PLAY", nSeen)) << m_server.Log();
        const std::vector<std::string> lines = m_server.Requests();
        std::string setup;
        std::string play;
        for (size_t i = nSeen; i < lines.size(); ++i) {
            if (lines[i].rfind("SETUP", 0) == 0)
                setup = lines[i];
            if (lines[i].rfind("PLAY", 0) == 0)
                play = lines[i];
        }
        EXPECT_NE(std::string::npos, setup.find(row.pszSetup)) << setup;
        EXPECT_EQ(row.bFull, play.find("Speed=full") != std::string::npos) << play;
        ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 0; })) << "it plays either way";
        m_pPage->OnStopBtnClicked();
        ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->nPlayStatus == 0; }));
    }
}

}  // namespace
