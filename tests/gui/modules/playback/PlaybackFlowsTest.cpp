// The record page's playback flows end to end, against the platform simulator
// and GStreamer's record server: speeds on the wire, reverse and single steps,
// several windows playing at once and in step, windows filled in turn, sources
// that go away, and recordings or servers that let the page down.
#include "RecordPageFixture.h"

#include "gui/common/devicetree/QDeviceTreeWnd.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

namespace {

using namespace playback_test;

// Sixteen cameras on DEV1, and DEV10, whose code begins with DEV1's.
std::string SixteenCameras()
{
    std::string org =
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV10"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">)";
    for (int i = 1; i <= 16; ++i)
        org += "<Channel id=\"DEV1$1$0$" + std::to_string(i) + "\" name=\"cam" + std::to_string(i) +
               "\" channelType=\"1\" rights=\"11\"/>";
    org += R"(</UnitNodes></Device>
  <Device id="DEV10" name="dev10" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV10$1$0$1" name="other" channelType="1" rights="11"/></UnitNodes></Device>
</Devices></Organization>)";
    return org;
}

std::string Camera(int n)
{
    return "DEV1$1$0$" + std::to_string(n);
}

class PlaybackFlows : public RecordPage {
protected:
    std::string Organisation() const override { return SixteenCameras(); }
    // Checks nCount cameras in the tree and queries them into windows from nFirst.
    void QueryCameras(int nCount, int nFirst, int nSource = 2)
    {
        m_sim.SetRecordQueryBody(
            RecordBody(nSource, {{kRecordStart, kRecordStart + 15}, {kRecordStart + 15, kRecordStart + 30}}));
        ASSERT_TRUE(
            live_test::WaitFor([&] { return m_pPage->OrgTree()->FindItemById(Camera(16)) != nullptr; }));
        for (int i = 1; i <= 16; ++i)
            m_pPage->OrgTree()->SetItemCheckById(Camera(i), i <= nCount);
        GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
        pEntry->SourceButton(nSource)->click();
        pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
        pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
        Grid()->SelectWnd(nFirst);
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        pEntry->QueryButton()->click();
        ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }, 30000));
        EXPECT_EQ(0, found[0][0].toInt());
        EXPECT_EQ(2 * nCount, found[0][1].toInt());
    }
    bool AllShowPictures(int nCount)
    {
        return live_test::WaitFor(
            [&] {
                for (int i = 0; i < nCount; ++i)
                    if (!Grid()->CellSurface(i)->HasFrame())
                        return false;
                return true;
            },
            120000);
    }
    void Save(const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }
};

TEST_F(PlaybackFlows, SpeedsReachTheServerForwardAsSpeedAndBackwardsAsScaleAndStepsHoldThePicture)
{
    ASSERT_NO_FATAL_FAILURE(QueryCameras(1, 0, 3));
    GXM::QPlayBackCtrlBar* pBar = m_pPage->CtrlBarWidget();
    pBar->PlayButton()->click();
    ASSERT_TRUE(AllShowPictures(1)) << m_server.Log();
    EXPECT_TRUE(pBar->PlayButton()->isChecked());

    // The slider's position 6 is twice normal speed, asked of the server as Speed.
    size_t nSeen = m_server.Requests().size();
    pBar->SpeedSlider()->setValue(6);
    EXPECT_EQ(2048, Grid()->Record(0)->nSpeed);
    EXPECT_TRUE(m_server.WaitRequest("Speed=2", nSeen)) << m_server.Log();
    EXPECT_EQ(QString("2x"), pBar->SpeedLabel()->text());
    Save("playback-flows-fast");

    // Backwards: the centre's records play over the same span, asked as a negative Scale.
    nSeen = m_server.Requests().size();
    pBar->BackButton()->click();
    EXPECT_TRUE(Grid()->Record(0)->bBackPlay);
    EXPECT_TRUE(m_server.WaitRequest("Scale=-", nSeen)) << m_server.Log();
    EXPECT_TRUE(pBar->BackButton()->isChecked());
    Save("playback-flows-reverse");

    // Forward again, then a single step holds the window on one frame.
    pBar->BackButton()->click();
    EXPECT_FALSE(Grid()->Record(0)->bBackPlay);
    const int nFrames = Grid()->CellSurface(0)->FrameCount();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return Grid()->CellSurface(0)->FrameCount() > nFrames + 3; }, 60000));
    pBar->OneAheadButton()->click();
    EXPECT_EQ(3, Grid()->Record(0)->nPlayStatus);
    EXPECT_FALSE(pBar->PlayButton()->isChecked());
    // Play goes on from the step; Stop ends it and the bar says so.
    pBar->PlayButton()->click();
    EXPECT_EQ(1, Grid()->Record(0)->nPlayStatus);
    pBar->StopButton()->click();
    EXPECT_EQ(0, Grid()->Record(0)->nPlayStatus);
    EXPECT_FALSE(pBar->StopButton()->isEnabled());
    EXPECT_TRUE(pBar->PlayButton()->isEnabled()) << "the window still holds its records";
}

// A speed the record server cannot be asked for leaves the window at its
// speed: the slider goes back and the page says so.
TEST_F(PlaybackFlows, ASpeedTheServerCannotBeAskedForKeepsTheWindowsSpeedAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(QueryCameras(1, 0, 3));
    GXM::QPlayBackCtrlBar* pBar = m_pPage->CtrlBarWidget();
    pBar->PlayButton()->click();
    ASSERT_TRUE(AllShowPictures(1)) << m_server.Log();
    pBar->SpeedSlider()->setValue(6);
    ASSERT_EQ(2048, Grid()->Record(0)->nSpeed);
    ASSERT_TRUE(m_server.WaitRequest("Speed=2", 0)) << m_server.Log();

    // The stream goes away under the window before any notice of it arrives.
    GXM::IPlaybackComponent* pPlayback = m_pPage->PlaybackComponent();
    const int nSession = Grid()->Record(0)->nSessionId;
    ASSERT_EQ(0, pPlayback->CloseStream(nSession));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pPlayback->IsPlaybackOpen(nSession); }));
    ASSERT_EQ(1, Grid()->Record(0)->nPlayStatus) << "the window has not heard of it";
    const size_t nSeen = m_server.Requests().size();
    pBar->SpeedSlider()->setValue(8);
    EXPECT_EQ(2048, Grid()->Record(0)->nSpeed);
    EXPECT_EQ(6, pBar->SpeedSlider()->value());
    EXPECT_EQ(QString("2x"), pBar->SpeedLabel()->text());
    EXPECT_TRUE(m_pPage->LastNotice().startsWith("The playback speed could not be changed"))
        << m_pPage->LastNotice().toStdString();
    Save("playback-flows-speed-refused");
    const std::vector<std::string> asked = m_server.Requests();
    for (size_t i = nSeen; i < asked.size(); ++i)
        EXPECT_EQ(std::string::npos, asked[i].find("Speed=8")) << asked[i];
}

TEST_F(PlaybackFlows, FourAndSixteenWindowsPlayAndPlayInStep)
{
    for (int nCount : {4, 16}) {
        SCOPED_TRACE(std::to_string(nCount) + " windows");
        ASSERT_NO_FATAL_FAILURE(QueryCameras(nCount, 0));
        EXPECT_EQ(nCount, Grid()->SmartWnd()->GetSplitNum());
        for (int i = 0; i < nCount; ++i)
            EXPECT_EQ(QString::fromStdString(Camera(i + 1)), Grid()->Record(i)->strCameraId) << i;
        // One window plays; the sync button takes every other along from its time.
        m_pPage->CtrlBarWidget()->PlayButton()->click();
        ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(0)->HasFrame(); }, 60000));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->CtrlBarWidget()->SyncButton()->isEnabled(); }));
        m_pPage->CtrlBarWidget()->SyncButton()->click();
        EXPECT_TRUE(m_pPage->IsSyncPlay());
        EXPECT_TRUE(m_pPage->CtrlBarWidget()->SyncButton()->isChecked());
        ASSERT_TRUE(AllShowPictures(nCount)) << m_server.Log();
        for (int i = 0; i < nCount; ++i)
            EXPECT_EQ(1, Grid()->Record(i)->nPlayStatus) << i;
        Save(nCount == 4 ? "playback-flows-4" : "playback-flows-16");
        // In step, pause holds them all and stop ends them all.
        m_pPage->CtrlBarWidget()->PlayButton()->click();
        for (int i = 0; i < nCount; ++i)
            EXPECT_EQ(2, Grid()->Record(i)->nPlayStatus) << i;
        m_pPage->CtrlBarWidget()->StopButton()->click();
        EXPECT_FALSE(Grid()->IsAnyWndPlaying());
        EXPECT_FALSE(m_pPage->IsSyncPlay());
    }
}

TEST_F(PlaybackFlows, ResultsFillWindowsInTurnAndRemovedSourcesLeaveThem)
{
    // Three channels from window 34 of 36: windows 34, 35 and then 0.
    m_pPage->OnSplitChanged(36);
    ASSERT_NO_FATAL_FAILURE(QueryCameras(3, 34));
    EXPECT_EQ(36, Grid()->SmartWnd()->GetSplitNum());
    EXPECT_EQ(QString::fromStdString(Camera(1)), Grid()->Record(34)->strCameraId);
    EXPECT_EQ(QString::fromStdString(Camera(2)), Grid()->Record(35)->strCameraId);
    EXPECT_EQ(QString::fromStdString(Camera(3)), Grid()->Record(0)->strCameraId);
    EXPECT_TRUE(m_pPage->TimeLine()->Bar(35)->GetChannelBtn()->text().endsWith("Channel:cam2"));

    // A split too small for the windows grows to the next that holds them.
    const struct {
        int nCount;
        int nSplit;
    } splits[] = {{0, 1},   {1, 1},   {2, 4},   {5, 6},   {7, 8},   {9, 9},
                  {10, 13}, {14, 16}, {17, 20}, {21, 25}, {26, 36}, {40, 36}};
    for (const auto& row : splits)
        EXPECT_EQ(row.nSplit, QTimePlayBackCtrl::SplitForCount(row.nCount)) << row.nCount;

    // DEV10's channel in window 1: removing DEV1 leaves it, as DEV10 is not DEV1.
    m_sim.SetRecordQueryBody(RecordBody(2, {{kRecordStart, kRecordStart + 30}}));
    Grid()->SelectWnd(1);
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    ASSERT_EQ(0, m_pPage->QueryRecords("DEV10$1$0$1", 2, QNoDstDateTime::fromTime_t(kRecordStart - 60),
                                       QNoDstDateTime::fromTime_t(kRecordStart + 60)));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    ASSERT_EQ(0, m_pPage->PlayRecords(1));
    ASSERT_EQ(0, m_pPage->RemoveSource("DEV1"));
    for (int n : {34, 35, 0}) {
        EXPECT_TRUE(Grid()->Record(n)->strCameraId.isEmpty()) << n;
        EXPECT_EQ(QString("Device has been removed"), Grid()->SmartWnd()->GetWndTitle(n)) << n;
        EXPECT_TRUE(m_pPage->RowRecords(n).empty()) << n;
    }
    EXPECT_EQ(QString("DEV10$1$0$1"), Grid()->Record(1)->strCameraId);
    ASSERT_EQ(0, m_pPage->RemoveSource("DEV10$1$0$1"));
    EXPECT_EQ(QString("Chnl has been removed"), Grid()->SmartWnd()->GetWndTitle(1));
    EXPECT_EQ(-1, m_pPage->RemoveSource(QString()));
    EXPECT_FALSE(Grid()->IsAnyWndPlaying());
}

// The organisation read anew without cam2: a notice of it (not the root's
// "001...") removes the window of cam2 alone; so does a change of rights.
TEST_F(PlaybackFlows, AnOrganisationNoticeRemovesTheWindowsOfChannelsItNoLongerHolds)
{
    ASSERT_NO_FATAL_FAILURE(QueryCameras(3, 0));
    std::string org = SixteenCameras();
    const std::string cam2 = R"(<Channel id="DEV1$1$0$2" name="cam2" channelType="1" rights="11"/>)";
    ASSERT_NE(std::string::npos, org.find(cam2));
    org.erase(org.find(cam2), cam2.size());
    m_entity->GetGroupParser(2)->Clear();
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, m_entity.get(), org));
    ASSERT_FALSE(m_info.IsExist(Camera(2).c_str(), 0));

    // The root's notices and other kinds change nothing.
    EXPECT_EQ(0, m_pPage->OnGroupChange(1, "001"));
    EXPECT_EQ(0, m_pPage->OnGroupChange(3, "site"));
    EXPECT_EQ(QString::fromStdString(Camera(2)), Grid()->Record(1)->strCameraId);

    EXPECT_EQ(0, m_pPage->OnGroupChange(2, "0020"));
    EXPECT_TRUE(Grid()->Record(1)->strCameraId.isEmpty());
    EXPECT_EQ(QString("Chnl has been removed"), Grid()->SmartWnd()->GetWndTitle(1));
    EXPECT_TRUE(m_pPage->RowRecords(1).empty());
    for (int n : {0, 2})
        EXPECT_EQ(QString::fromStdString(Camera(n + 1)), Grid()->Record(n)->strCameraId) << n;

    // A rights change re-checks the windows the same way.
    const std::string cam3 = R"(<Channel id="DEV1$1$0$3" name="cam3" channelType="1" rights="11"/>)";
    org.erase(org.find(cam3), cam3.size());
    m_entity->GetGroupParser(2)->Clear();
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, m_entity.get(), org));
    EXPECT_EQ(0, m_pPage->OnGrantChange());
    EXPECT_TRUE(Grid()->Record(2)->strCameraId.isEmpty());
    EXPECT_EQ(QString::fromStdString(Camera(1)), Grid()->Record(0)->strCameraId);
}

// The end of a window's matrix playback: told unless the window asked for
// quiet, which lasts one end; a decoder channel another window plays on is refused.
TEST_F(PlaybackFlows, AMatrixEndIsToldUnlessQuietAndABusyDecoderChannelIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(QueryCameras(2, 0));
    GXM::Grid::PlayCtrlInfo* pInfo = Grid()->Record(1);
    const GXM::Grid::PlayCtrlInfo saved = *pInfo;
    pInfo->nSessionId = 4242;
    pInfo->nPlayStatus = 1;
    pInfo->bMatrixPlay = true;
    pInfo->strMatrixChnlId = "DEC1$6$0$1";
    pInfo->bIgnoreMatrixStop = true;
    const QString strBefore = m_pPage->LastNotice();

    m_pPage->OnPlaybackMatrixResult(4242, -1);
    EXPECT_TRUE(pInfo->bMatrixPlay) << "quiet: the flag stays";
    EXPECT_FALSE(pInfo->bIgnoreMatrixStop) << "quiet lasts one end";
    EXPECT_EQ(strBefore, m_pPage->LastNotice());

    QStringList shown;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        if (box.isVisible())
            shown << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });
    m_pPage->OnMatrixChnlSelected("DEC1$6$0$1", 0);
    EXPECT_EQ(QStringList{"the channel is Matrix,please select another channel!"}, shown);
    EXPECT_FALSE(Grid()->Record(0)->bMatrixPlay) << "nothing was sent";

    m_pPage->OnPlaybackMatrixResult(4242, 0);
    EXPECT_TRUE(pInfo->bMatrixPlay) << "other results change nothing";
    m_pPage->OnPlaybackMatrixResult(4242, -1);
    EXPECT_FALSE(pInfo->bMatrixPlay);
    EXPECT_EQ(QString("Matrix playback stop"), m_pPage->LastNotice());
    *pInfo = saved;
}

// DEV1 goes off line: its windows that play records kept on the device stop
// and say so; a window of the centre's records of the same device plays on.
TEST_F(PlaybackFlows, ADeviceOffLineStopsOnlyTheWindowsOfItsOwnRecords)
{
    ASSERT_NO_FATAL_FAILURE(QueryCameras(2, 0, 2));
    ASSERT_NO_FATAL_FAILURE(QueryCameras(1, 2, 3));
    EXPECT_EQ(2, Grid()->Record(0)->nRecordSource);
    EXPECT_EQ(3, Grid()->Record(2)->nRecordSource);
    for (int n : {0, 1, 2})
        ASSERT_EQ(0, m_pPage->PlayRecords(n)) << n;
    ASSERT_TRUE(AllShowPictures(3)) << m_server.Log();
    EXPECT_EQ(-1, m_pPage->OnDeviceOffline("DEV1", 1)) << "the organisation still has it on line";

    std::string org = SixteenCameras();
    const std::string online = R"(<Device id="DEV1" name="dev1" status="1")";
    org.replace(org.find(online), online.size(), R"(<Device id="DEV1" name="dev1" status="2")");
    m_entity->GetGroupParser(2)->Clear();
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, m_entity.get(), org));
    EXPECT_EQ(-1, m_pPage->OnDeviceOffline("DEV1", 2)) << "only kind 1";
    ASSERT_EQ(0, m_pPage->OnDeviceOffline("DEV1", 1));
    for (int n : {0, 1}) {
        EXPECT_EQ(0, Grid()->Record(n)->nPlayStatus) << n;
        EXPECT_EQ(QString("Device is offline"), Grid()->SmartWnd()->GetWndTitle(n)) << n;
    }
    EXPECT_EQ(1, Grid()->Record(2)->nPlayStatus) << "the centre's records play on";
}

TEST_F(PlaybackFlows, ARecordingThatEndsEarlyAndARefusedPlaySayWhyAndThePageGoesOn)
{
    // The platform lists a minute; the recording holds thirty seconds.
    m_sim.SetRecordQueryBody(RecordBody(2, {{kRecordStart, kRecordStart + 60}}));
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    ASSERT_EQ(0, m_pPage->QueryRecords(kCamera, 2, QNoDstDateTime::fromTime_t(kRecordStart - 60),
                                       QNoDstDateTime::fromTime_t(kRecordStart + 120)));
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    ASSERT_EQ(0, m_pPage->SeekWindow(0, kRecordStart + 25));
    ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(0)->HasFrame(); }, 60000));
    ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->nPlayStatus == 0; }, 90000))
        << "the stream ends with the file; server saw " << m_server.Log();
    EXPECT_EQ(QString("Playback finished"), Grid()->SmartWnd()->GetWndTitle(0));
    EXPECT_FALSE(m_pPage->CtrlBarWidget()->StopButton()->isEnabled());

    // The platform refuses to play: the window stays idle and the page says so in words.
    m_sim.SetStatus(CFLCUTimePlayRequest::kOperation, 500);
    m_pPage->PlayRecords(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->nPlayStatus == 0; }, 30000));
    EXPECT_FALSE(m_pPage->LastNotice().isEmpty());
    EXPECT_FALSE(m_pPage->LastNotice().contains(QRegularExpression("[0-9]")))
        << m_pPage->LastNotice().toStdString();
    Save("playback-flows-refused");

    // Once the platform plays again, so does the page.
    m_sim.SetStatus(CFLCUTimePlayRequest::kOperation, 0);
    ASSERT_EQ(0, m_pPage->PlayRecords(0));
    EXPECT_TRUE(live_test::WaitFor([&] { return Grid()->Record(0)->nPlayStatus == 1; }));

    // Every failure code reads as words.
    const struct {
        int nCode;
        const char* pszText;
    } reasons[] = {{7, "No right to playback"},
                   {10, "Device is offline"},
                   {545, "SS service unavaliable"},
                   {-7312, "fail to write file"},
                   {1003404, "The record server refused to play the record"},
                   {1003453, "The record server refused to play the record"}};
    for (const auto& row : reasons)
        EXPECT_EQ(QString(row.pszText), QTimePlayBackCtrl::GetErrorReason(row.nCode)) << row.nCode;
    for (int nCode : {0, 17, 1003399, 1003500})
        EXPECT_TRUE(QTimePlayBackCtrl::GetErrorReason(nCode).startsWith("Playback Error Reason: ")) << nCode;
}

}  // namespace
