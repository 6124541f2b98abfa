// The multi-channel playback popup against the platform simulator's demo
// records played by a GStreamer record server: up to four channels queried
// over the first request's span in one batch, each in its cell, the joined
// title, the kept record source and the controls acting on all cells.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "MediaServers.h"
#include "SimLoginTest.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "client/components/COprLogHandle.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/Render.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/popupplay/QComPlaybackBtn.h"
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/support/TestPageServices.h"
#include "support/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using GXM::EMapOpenRecord;
using GXM::QMultiPlaybackCommonctrl;

const char kOrganisation[] =
    R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="gate" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$1" name="yard" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="the long corridor behind the north loading bay of the east warehouse"
             channelType="1" rights="11"/>
  </UnitNodes></Device>
</Devices></Organization>)";
const char kGate[] = "DEV1$1$0$0";
const char kYard[] = "DEV1$1$0$1";
const char kUnknown[] = "DEV9$1$0$0";
const char kCorridor[] = "DEV1$1$0$2";

class MultiPlaybackPopup : public gui_test::SimLoginTest {
protected:
    MultiPlaybackPopup() : m_server(0, true) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strOldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(
            StartSim("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/rec/{begintime}-{endtime}"));
        m_sim.SetDemoRecords(true);
        ASSERT_NO_FATAL_FAILURE(LogIn(kOrganisation));
        ASSERT_NO_FATAL_FAILURE(ShareOrganisation());
        ASSERT_EQ(0, m_oprLog.Init(m_entity.get()));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_query.SetWSdkPlayBack(m_entity.get()));
    }
    void TearDown() override
    {
        m_pPopup.reset();
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_playback.DetachComponent();
        m_render.UnInit();
        m_oprLog.DetachComponent();
        SimLoginTest::TearDown();
        QDir::setCurrent(m_strOldDir);
    }
    void Open()
    {
        m_pPopup = std::make_unique<QMultiPlaybackCommonctrl>(7);
        GXM::AttachPageServices(m_pPopup.get(), m_services);
        ASSERT_EQ(0, m_pPopup->Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    }
    static EMapOpenRecord Request(const char* pszChannel, int64_t nFromNow, int64_t nSpan, int nSource = 2)
    {
        EMapOpenRecord r;
        r.strChannelId = QLatin1String(pszChannel);
        const QDateTime now = QDateTime::currentDateTime();
        r.begin = now.addSecs(-nFromNow);
        r.end = now.addSecs(-nFromNow + nSpan);
        r.nSource = nSource;
        r.nStreamType = 1;
        return r;
    }
    bool Plays(int nCell)
    {
        GXM::QCellVideoSurface* pSurface = m_pPopup->Grid()->CellSurface(nCell);
        const int nBefore = pSurface->FrameCount();
        return live_test::WaitFor([&] { return pSurface->FrameCount() > nBefore + 5; }, 60000);
    }
    GXM::Grid::PlayCtrlInfo* Cell(int n) const { return m_pPopup->Grid()->Record(n); }

    // The source kept in the user's settings, never in the program folder.
    kva_test::UserFolders m_user;
    QTemporaryDir m_dir;
    QString m_strOldDir;
    gui_test::RecordServer m_server;
    GXM::COprLogHandle m_oprLog;
    GXM::Render m_render;
    GXM::CPlayback m_playback;
    GXM::CQueryImp m_query;
    std::unique_ptr<QMultiPlaybackCommonctrl> m_pPopup;
    // The popups' questions, answered OK unless a case says otherwise.
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
};

TEST_F(MultiPlaybackPopup, ChannelsPlayOverTheFirstSpanFromTheKeptSourceAndTheControlsActOnAll)
{
    {
        QMultiPlaybackCommonctrl bare(1);
        EXPECT_EQ(-1, bare.Init(&m_info, &m_playback, &m_render, &m_query, nullptr));
        EXPECT_EQ(-1, bare.PlayLinkRecords({Request(kGate, 3600, 3600)}));
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(m_pPopup->CenterButton()->isChecked()) << "central records when nothing is kept";
    EXPECT_EQ(4, m_pPopup->Grid()->SmartWnd()->GetSplitNum());
    // The unknown channel is queried too; it has no name for the title.
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords(
                     {Request(kGate, 3600, 3600), Request(kUnknown, 7200, 60, 3), Request(kYard, 600, 60)}));
    EXPECT_EQ("1:gate,3:yard", m_pPopup->TitleText().toStdString());
    EXPECT_EQ("Querying record,please wait!", m_pPopup->CellText(2).toStdString());
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    ASSERT_TRUE(Plays(2)) << m_pPopup->CellText(2).toStdString();
    const int64_t nBegin = m_pPopup->Request().begin.toTime_t();
    for (int i : {0, 2}) {
        EXPECT_EQ(3, Cell(i)->nRecordSource) << "the window's source, not the request's";
        EXPECT_GE(Cell(i)->nStartTime, nBegin) << "every channel over the first request's span";
        EXPECT_EQ(nBegin + 3600, Cell(i)->nEndTime);
    }
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pPopup->CellText(2).isEmpty(); }))
        << "the stream answered: " << m_pPopup->CellText(2).toStdString();
    EXPECT_TRUE(Cell(3)->strCameraId.isEmpty()) << "a cell without a request stays empty";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/multi-playback-popup.png");

    // Pause, play and the speed slider act on every cell at once.
    m_pPopup->PauseButton()->click();
    EXPECT_EQ(2, Cell(0)->nPlayStatus);
    EXPECT_EQ(2, Cell(2)->nPlayStatus);
    m_pPopup->PlayButton()->click();
    m_pPopup->SpeedSlider()->setValue(6);
    EXPECT_EQ(2048, Cell(0)->nSpeed);
    EXPECT_EQ(2048, Cell(2)->nSpeed);

    // The device's records: queried again, and the choice is kept.
    m_pPopup->DeviceButton()->click();
    EXPECT_EQ(2, m_pPopup->RecordSource());
    EXPECT_EQ(2, GXM::QIniSettings(GXM::QAppPaths::SettingsFile()).ReadInt("LinkRecord", "RecordSource", 0));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("Localcfg.ini"))) << "the program folder is only read";
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0)->nRecordSource == 2 && Cell(0)->nPlayStatus == 1; }))
        << m_pPopup->CellText(0).toStdString();
    ASSERT_TRUE(Plays(0));
    // The checked button again queries nothing: the cell goes on as it was.
    m_pPopup->DeviceButton()->click();
    EXPECT_EQ("", m_pPopup->CellText(0).toStdString());

    // Maximised by a double click and back home.
    QTest::mouseDClick(m_pPopup.get(), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_NE(QSize(QMultiPlaybackCommonctrl::kWidth, QMultiPlaybackCommonctrl::kHeight), m_pPopup->size());
    QTest::mouseDClick(m_pPopup.get(), Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(QRect(200, 200, QMultiPlaybackCommonctrl::kWidth, QMultiPlaybackCommonctrl::kHeight),
              m_pPopup->geometry());

    // Closing stops every cell and tells the opener.
    QSignalSpy closed(m_pPopup.get(), &GXM::QPlaybackCommonCtrl::SgnClosePlayback);
    m_pPopup->CloseButton()->click();
    ASSERT_EQ(1, closed.count());
    EXPECT_EQ(7, closed[0][0].toInt());
    EXPECT_FALSE(m_pPopup->IsPlaying(0));
}

TEST_F(MultiPlaybackPopup, ASingleRequestPlaysInOneCellAndAnOddStoredSourceChecksTheDevice)
{
    GXM::QIniSettings(GXM::QAppPaths::SettingsFile()).WriteInt("LinkRecord", "RecordSource", 7);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(m_pPopup->DeviceButton()->isChecked());
    EXPECT_EQ(7, m_pPopup->RecordSource());
    m_pPopup->SetWndCount(1);
    EXPECT_EQ(1, m_pPopup->Grid()->SmartWnd()->GetSplitNum());
    EXPECT_EQ(1, m_pPopup->ActiveCells());
    // A click on the device button switches to 2 and queries again.
    m_pPopup->DeviceButton()->click();
    EXPECT_EQ(2, m_pPopup->RecordSource());
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600)}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString();
    EXPECT_EQ("1:gate", m_pPopup->TitleText().toStdString());
}

// The centre series a popup hands to the playback component go with it: when
// new results take its cells, when it closes and when it is destroyed.
TEST_F(MultiPlaybackPopup, CentreSeriesGoWhenTheCellsAreRefilledAndWhenThePopupCloses)
{
    const auto held = [&](int nQueryId) { return m_playback.GetSeriesPlayInfos().count(nQueryId) == 1; };
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(m_pPopup->CenterButton()->isChecked());
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600), Request(kYard, 3600, 3600)}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    const int nGate = Cell(0)->nQueryId;
    const int nYard = Cell(1)->nQueryId;
    ASSERT_GT(nGate, 0);
    ASSERT_GT(nYard, 0);
    EXPECT_TRUE(held(nGate));
    EXPECT_TRUE(held(nYard));

    // Device records hand in no series; the centre ones of before go.
    m_pPopup->DeviceButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(0)->nRecordSource == 2 && Cell(0)->nPlayStatus == 1; }))
        << m_pPopup->CellText(0).toStdString();
    EXPECT_FALSE(held(nGate));
    EXPECT_FALSE(held(nYard));
    EXPECT_TRUE(m_playback.GetSeriesPlayInfos().empty());

    // Back to the centre, then one channel only: the cell it leaves is emptied with its series.
    m_pPopup->CenterButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return Cell(1)->nRecordSource == 3 && Cell(1)->nPlayStatus == 1; }))
        << m_pPopup->CellText(1).toStdString();
    const int nSecondYard = Cell(1)->nQueryId;
    EXPECT_TRUE(held(nSecondYard));
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kYard, 3600, 3600)}));
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Cell(0)->strCameraId == kYard && Cell(0)->nPlayStatus == 1;
    })) << m_pPopup->CellText(0).toStdString();
    ASSERT_TRUE(Plays(0));
    const int nLast = Cell(0)->nQueryId;
    EXPECT_FALSE(held(nSecondYard));
    EXPECT_TRUE(held(nLast));
    EXPECT_EQ(1u, m_playback.GetSeriesPlayInfos().size());
    EXPECT_TRUE(Cell(1)->strCameraId.isEmpty());
    EXPECT_TRUE(Cell(1)->mapRecordFile.empty());
    EXPECT_TRUE(m_pPopup->CellText(1).isEmpty());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/multi-playback-popup-refilled.png");

    // Closed: nothing of it stays in the playback component.
    m_pPopup->CloseButton()->click();
    EXPECT_FALSE(held(nLast));
    EXPECT_TRUE(m_playback.GetSeriesPlayInfos().empty());

    // A popup destroyed while it plays takes its series along.
    ASSERT_NO_FATAL_FAILURE(Open());
    m_pPopup->SetWndCount(1);
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600)}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString();
    EXPECT_TRUE(held(Cell(0)->nQueryId));
    m_pPopup.reset();
    EXPECT_TRUE(m_playback.GetSeriesPlayInfos().empty());
}

// Results of more channels than the popup has cells: a series no cell shows is
// dropped at once, the others when the popup goes.
TEST_F(MultiPlaybackPopup, ASeriesPastTheLastCellIsDroppedAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    auto pSet = std::make_shared<GXM::QueryRecFileSet_t>();
    pSet->nSourceType = 3;
    const int64_t nNow = QDateTime::currentDateTime().toSecsSinceEpoch();
    pSet->nBegin = nNow - 3600;
    pSet->nEnd = nNow;
    for (int i = 0; i < 5; ++i) {
        GXM::QueryRecFileChannel entry;
        entry.nResult = 0;
        entry.nSequence = 9001 + i;
        // Channels the operator may not play: the cells say so and start nothing.
        entry.strChannelId = "DEV9$1$0$" + std::to_string(i);
        RWSdk::RecordQueryItem item;
        item.nSource = 3;
        item.nBeginTime = int32_t(nNow - 1800);
        item.nEndTime = int32_t(nNow - 600);
        entry.records = {item};
        entry.nCount = 1;
        pSet->channels.push_back(entry);
    }
    pSet->nChannelCount = 5;
    m_pPopup->OnQueryInfoNotify(pSet);
    GXM::SeriesMap series = m_playback.GetSeriesPlayInfos();
    EXPECT_EQ(4u, series.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1u, series.count(9001 + i)) << i;
    EXPECT_EQ(0u, series.count(9005)) << "no cell shows the fifth channel";
    EXPECT_EQ("No right to playback", m_pPopup->CellText(3).toStdString());
    // Its records are never played: play is not offered, and a press starts nothing.
    m_pPopup->Grid()->SelectWnd(3);
    ASSERT_EQ(0, m_pPopup->UpdateCtrlState(3));
    EXPECT_FALSE(m_pPopup->PlayButton()->isEnabled());
    EXPECT_FALSE(m_pPopup->IsPlaying(3));
    m_pPopup->StopPlay();
    EXPECT_TRUE(m_playback.GetSeriesPlayInfos().empty());
}

// Centre files that follow each other play as one series: the cell goes on
// with the next file under the stream it holds, and the operator's speed is
// asked again of the next file's stream once its pictures come.
TEST_F(MultiPlaybackPopup, ACentreCellGoesOnWithTheNextFileAtTheOperatorsSpeed)
{
    const uint32_t nHour = uint32_t(QDateTime::currentSecsSinceEpoch() / 3600 * 3600 - 3600);
    m_sim.SetDemoRecords(false);
    m_sim.SetRecordQueryBody(platformsim::PlatformSim::RecordQueryBody(
        3, {{nHour, nHour + 8, 1, "rec0.dav", 8 * platformsim::PlatformSim::kDemoRecordKBps},
            {nHour + 15, nHour + 30, 1, "rec1.dav", 15 * platformsim::PlatformSim::kDemoRecordKBps}}));
    ASSERT_NO_FATAL_FAILURE(Open());
    m_pPopup->SetWndCount(1);
    ASSERT_TRUE(m_pPopup->CenterButton()->isChecked());
    EMapOpenRecord request = Request(kGate, 0, 0);
    request.begin = QDateTime::fromSecsSinceEpoch(nHour - 60);
    request.end = QDateTime::fromSecsSinceEpoch(nHour + 120);
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({request}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    const size_t nFirst = m_server.Requests().size();
    m_pPopup->SpeedSlider()->setValue(6);
    ASSERT_EQ(2048, Cell(0)->nSpeed);
    ASSERT_TRUE(m_server.WaitRequest("Speed=2", 0)) << m_server.Log();
    const int nPlaybackId = Cell(0)->nSessionId;

    // The next file's stream is set up anew; its speed request follows.
    ASSERT_TRUE(m_server.WaitRequest("SETUP", nFirst)) << m_server.Log();
    const std::vector<std::string> lines = m_server.Requests();
    size_t nSetup = nFirst;
    while (nSetup < lines.size() && lines[nSetup].find("SETUP") == std::string::npos)
        ++nSetup;
    EXPECT_TRUE(m_server.WaitRequest("Speed=2", nSetup)) << m_server.Log();
    ASSERT_TRUE(Plays(0)) << "the cell follows the next file; server saw " << m_server.Log();
    EXPECT_EQ(1, Cell(0)->nPlayStatus);
    EXPECT_EQ(nPlaybackId, Cell(0)->nSessionId) << "the controls keep the stream they hold";
}

// A popup of one channel querying for itself: what its cell says on the way,
// the sound a fresh stream of a seek gets back, and streams that fail.
TEST_F(MultiPlaybackPopup, AOneChannelPopupSaysWhatItDoesAndAFreshStreamGetsTheSoundBack)
{
    GXM::QPlaybackCommonCtrl popup(12, 40, 40);
    GXM::AttachPageServices(&popup, m_services);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.show();
    // Long before the demo's day nothing is found.
    ASSERT_EQ(0, popup.StartQuery(Request(kGate, 30 * 86400, 3600)));
    EXPECT_EQ("Querying record,please wait!", popup.CellText(0).toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return popup.CellText(0) == "No Record"; }))
        << popup.CellText(0).toStdString();

    ASSERT_EQ(0, popup.StartQuery(Request(kGate, 7200, 7200)));
    GXM::QCellVideoSurface* pSurface = popup.Grid()->CellSurface(0);
    const auto plays = [&] {
        const int nBefore = pSurface->FrameCount();
        return live_test::WaitFor([&] { return pSurface->FrameCount() > nBefore + 5; }, 60000);
    };
    ASSERT_TRUE(plays()) << popup.CellText(0).toStdString() << "; server saw " << m_server.Log();
    const GXM::Grid::PlayCtrlInfo* pCell = popup.Grid()->Record(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return popup.CellText(0).isEmpty(); }))
        << "the stream answered: " << popup.CellText(0).toStdString();
    // Stopped and played again: the cell asks until its stream answers.
    popup.StopButton()->click();
    EXPECT_FALSE(popup.IsPlaying(0));
    popup.PlayButton()->click();
    EXPECT_EQ("Requesting Playback", popup.CellText(0).toStdString());
    ASSERT_TRUE(plays());

    // The sound on, then a seek into a record: the new stream's first
    // pictures open the sound again on the cell's new port.
    ASSERT_EQ(1, popup.SwitchSound(0));
    ASSERT_FALSE(pCell->mapRecordFile.empty());
    // Into the middle of the longest part of a record within the span.
    const int64_t nFrom = popup.Request().begin.toTime_t();
    const int64_t nTo = popup.Request().end.toTime_t();
    int64_t nSeek = 0;
    int64_t nLongest = 0;
    for (const auto& file : pCell->mapRecordFile) {
        const int64_t nBegin = std::max<int64_t>(file.second->nBegin, nFrom);
        const int64_t nEnd = std::min<int64_t>(file.second->nEnd, nTo);
        if (nEnd - nBegin > nLongest) {
            nLongest = nEnd - nBegin;
            nSeek = (nBegin + nEnd) / 2;
        }
    }
    ASSERT_GT(nLongest, 10);
    const size_t nAsked = m_server.Requests().size();
    popup.OnDbClickedProgressBar(popup.ProgressBar(), QNoDstDateTime::fromTime_t(uint32_t(nSeek)));
    EXPECT_TRUE(pCell->bLastAudioOpen) << "the grid kept the sound of the stream it stopped";
    ASSERT_TRUE(m_server.WaitRequest("PLAY", nAsked)) << "a fresh stream; server saw " << m_server.Log();
    ASSERT_TRUE(live_test::WaitFor([&] { return pCell->bAudioOpen && !pCell->bLastAudioOpen; }))
        << popup.CellText(0).toStdString();
    ASSERT_TRUE(plays());
    int nSoundPort = 0;
    EXPECT_EQ(0, m_render.GetSoundPort(&nSoundPort));
    EXPECT_EQ(pCell->nPort, nSoundPort);
    EXPECT_TRUE(popup.OpenAudioButton()->isVisible()) << "the row says the sound is on";
    EXPECT_TRUE(popup.VolumeSlider()->isEnabled());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    popup.grab().save(QString(KVA_ARTEFACT_DIR) + "/playback-popup.png");

    // A seek from a paused cell: the control row follows at once, not at the next tick.
    popup.PauseButton()->click();
    ASSERT_EQ(2, pCell->nPlayStatus);
    ASSERT_FALSE(popup.FrameButton()->isEnabled());
    popup.OnDbClickedProgressBar(popup.ProgressBar(), QNoDstDateTime::fromTime_t(uint32_t(nSeek)));
    EXPECT_NE(2, pCell->nPlayStatus);
    EXPECT_EQ(pCell->nPlayStatus == 1, popup.FrameButton()->isEnabled()) << "state " << pCell->nPlayStatus;
    EXPECT_EQ(pCell->nPlayStatus == 1, popup.PauseButton()->isVisible());
    ASSERT_TRUE(plays());

    // Stream notices: another session's error changes nothing; an error of the
    // cell's stream stops it with its reason, and Play starts it again.
    auto* pListener = popup.findChild<GXM::QPlayBackListener*>();
    ASSERT_NE(nullptr, pListener);
    // Queued after the popup's own slot, so a notice counted here has been taken there.
    std::vector<std::pair<int, int>> notices;  // error and session, in order
    QObject counter;
    QObject::connect(
        pListener, &GXM::QPlayBackListener::SgnStreamRunState, &counter,
        [&](int nResult, int, int, int nSession) { notices.emplace_back(nResult, nSession); },
        Qt::QueuedConnection);
    const struct {
        int nError;
        int nType;
        bool bOwn;
        bool bPlays;
        const char* pszText;
    } kNotices[] = {
        {10, 0, false, true, ""},
        {0, 0, true, true, ""},
        {10, 0, true, false, "Device is offline"},
        {0, 316, true, false, "SS service unavaliable"},
        {999, 0, true, false, "Playback Error Reason:"},
    };
    for (const auto& c : kNotices) {
        SCOPED_TRACE(c.pszText);
        if (!popup.IsPlaying(0)) {
            popup.PlayButton()->click();
            ASSERT_TRUE(plays());
            ASSERT_TRUE(live_test::WaitFor([&] { return popup.CellText(0).isEmpty(); }));
        }
        const int nSession = pCell->nSessionId + (c.bOwn ? 0 : 1000);
        const size_t nTaken = notices.size();
        emit pListener->SgnStreamRunState(c.nError, c.nType, nSession, nSession);
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                for (size_t i = nTaken; i < notices.size(); ++i)
                    if (notices[i] == std::make_pair(c.nError, nSession))
                        return true;
                return false;
            },
            "the popup to take the notice", 60000));
        EXPECT_EQ(c.bPlays, popup.IsPlaying(0));
        if (*c.pszText == '\0')
            EXPECT_TRUE(popup.CellText(0).isEmpty()) << popup.CellText(0).toStdString();
        else
            EXPECT_TRUE(popup.CellText(0).startsWith(QLatin1String(c.pszText)))
                << popup.CellText(0).toStdString();
    }
    popup.CloseButton()->click();
    EXPECT_FALSE(popup.IsPlaying(0));
}

// The close button and the title keep their places at every width; a name wider than the title is cut
// with the whole name as its tip, and cut anew when the width changes.
TEST_F(MultiPlaybackPopup, TheTitleAndCloseButtonFollowTheWidth)
{
    GXM::QPlaybackCommonCtrl popup(13, 40, 40);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.show();
    EXPECT_EQ(Qt::Dialog, popup.windowType()) << "a dialog of its own, not a tool window";
    EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
    QLabel* pTitle = popup.findChild<QLabel*>("m_lbTitle");
    ASSERT_NE(nullptr, pTitle);
    popup.FillQueryParam(Request(kCorridor, 7200, 3600));
    const QString strName = "the long corridor behind the north loading bay of the east warehouse";
    const struct {
        int nWidth;
        bool bCut;
    } kWidths[] = {{302, true}, {1000, false}, {302, true}};
    for (const auto& c : kWidths) {
        SCOPED_TRACE(c.nWidth);
        popup.resize(c.nWidth, 340);
        ASSERT_TRUE(live_test::WaitFor([&] { return pTitle->width() == c.nWidth - 20; })) << pTitle->width();
        EXPECT_EQ(QRect(c.nWidth - 20, 4, 16, 16), popup.CloseButton()->geometry());
        EXPECT_EQ(QRect(8, 6, c.nWidth - 20, 16), pTitle->geometry());
        EXPECT_EQ(c.bCut, pTitle->text() != strName) << pTitle->text().toStdString();
        EXPECT_EQ(c.bCut ? strName : QString(), pTitle->toolTip());
    }
    EXPECT_TRUE(pTitle->text().endsWith("...")) << pTitle->text().toStdString();
}

// A found channel whose start fails (no centre file holds the start) shows no text in its cell; the play
// button's failure says there is no record.
TEST_F(MultiPlaybackPopup, ACellThatCannotStartSaysNothing)
{
    GXM::QPlaybackCommonCtrl popup(14, 40, 40);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.show();
    popup.FillQueryParam(Request(kGate, 3600, 3600));
    const int64_t nBegin = popup.Request().begin.toTime_t();
    auto pSet = std::make_shared<GXM::QueryRecFileSet_t>();
    pSet->nSourceType = 3;
    pSet->nBegin = nBegin - 7200;
    pSet->nEnd = nBegin + 3600;
    GXM::QueryRecFileChannel entry;
    entry.nResult = 0;
    entry.nSequence = 9101;
    entry.strChannelId = kGate;
    RWSdk::RecordQueryItem item;
    item.nSource = 3;
    item.nBeginTime = int32_t(nBegin - 7200);
    item.nEndTime = int32_t(nBegin - 5400);
    entry.records = {item};
    entry.nCount = 1;
    pSet->channels.push_back(entry);
    pSet->nChannelCount = 1;
    popup.OnQueryInfoNotify(pSet);
    EXPECT_FALSE(popup.IsPlaying(0));
    EXPECT_TRUE(popup.CellText(0).isEmpty()) << popup.CellText(0).toStdString();
    EXPECT_TRUE(popup.Grid()->SmartWnd()->GetWndTitle(0).isEmpty())
        << popup.Grid()->SmartWnd()->GetWndTitle(0).toStdString();
    popup.PlayButton()->click();
    EXPECT_EQ("No Record", popup.CellText(0).toStdString());
}

// A channel result without records: one that found nothing says so (code 0 too, which names no
// failure), one that failed says why.
TEST_F(MultiPlaybackPopup, AChannelWithoutRecordsSaysWhetherItFoundNothingOrFailed)
{
    GXM::QPlaybackCommonCtrl popup(17, 40, 40);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.FillQueryParam(Request(kGate, 3600, 3600));
    const std::pair<int, const char*> kResults[] = {
        {0, "No Record"},
        {GXM::CQueryImp::kNothingFound, "No Record"},
        {-7307, "Query time out"},
    };
    for (const auto& r : kResults) {
        auto pSet = std::make_shared<GXM::QueryRecFileSet_t>();
        pSet->nSourceType = 2;
        GXM::QueryRecFileChannel entry;
        entry.nResult = r.first;
        entry.strChannelId = kGate;
        pSet->channels.push_back(entry);
        pSet->nChannelCount = 1;
        popup.OnQueryInfoNotify(pSet);
        EXPECT_EQ(r.second, popup.CellText(0).toStdString()) << r.first;
        EXPECT_FALSE(popup.IsPlaying(0));
    }
}

// The control row follows the selected cell's play state: which of play and
// pause stands, which buttons take a press, and whether the speed moves.
TEST_F(MultiPlaybackPopup, TheControlRowFollowsTheSelectedCellsPlayState)
{
    GXM::QPlaybackCommonCtrl popup(13, 40, 40);
    GXM::AttachPageServices(&popup, m_services);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.show();
    struct Row {
        bool bPlayShown, bPlay, bPause, bStop, bFrame, bSpeed;
        bool operator==(const Row& o) const
        {
            return bPlayShown == o.bPlayShown && bPlay == o.bPlay && bPause == o.bPause && bStop == o.bStop &&
                   bFrame == o.bFrame && bSpeed == o.bSpeed;
        }
    };
    const auto row = [&] {
        EXPECT_NE(popup.PlayButton()->isVisible(), popup.PauseButton()->isVisible())
            << "one of the two stands";
        return Row{popup.PlayButton()->isVisible(),  popup.PlayButton()->isEnabled(),
                   popup.PauseButton()->isEnabled(), popup.StopButton()->isEnabled(),
                   popup.FrameButton()->isEnabled(), popup.SpeedSlider()->isEnabled()};
    };
    // Nothing found yet: there is nothing to play.
    EXPECT_TRUE((Row{true, false, false, false, false, false} == row()));

    ASSERT_EQ(0, popup.StartQuery(Request(kGate, 7200, 7200)));
    GXM::QCellVideoSurface* pSurface = popup.Grid()->CellSurface(0);
    const auto plays = [&] {
        const int nBefore = pSurface->FrameCount();
        return live_test::WaitFor([&] { return pSurface->FrameCount() > nBefore + 5; }, 60000);
    };
    ASSERT_TRUE(plays()) << popup.CellText(0).toStdString() << "; server saw " << m_server.Log();
    const GXM::Grid::PlayCtrlInfo* pCell = popup.Grid()->Record(0);
    const struct {
        const char* what;
        QToolButton* (GXM::QPlaybackCommonCtrl::*button)() const;
        int nState;
        Row expected;
    } kSteps[] = {
        {"playing", nullptr, 1, {false, true, true, true, true, true}},
        {"paused", &GXM::QPlaybackCommonCtrl::PauseButton, 2, {true, true, true, true, false, false}},
        {"resumed", &GXM::QPlaybackCommonCtrl::PlayButton, 1, {false, true, true, true, true, true}},
        {"single frame", &GXM::QPlaybackCommonCtrl::FrameButton, 3, {true, true, true, true, true, false}},
        {"resumed from a frame",
         &GXM::QPlaybackCommonCtrl::PlayButton,
         1,
         {false, true, true, true, true, true}},
        {"stopped with its records",
         &GXM::QPlaybackCommonCtrl::StopButton,
         0,
         {true, true, false, false, false, false}},
    };
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        if (step.button)
            (popup.*step.button)()->click();
        EXPECT_EQ(step.nState, pCell->nPlayStatus);
        const Row got = row();
        EXPECT_TRUE(step.expected == got)
            << "play shown " << got.bPlayShown << ", play " << got.bPlay << ", pause " << got.bPause
            << ", stop " << got.bStop << ", frame " << got.bFrame << ", speed " << got.bSpeed;
        if (step.nState == 2) {
            QDir().mkpath(KVA_ARTEFACT_DIR);
            popup.grab().save(QString(KVA_ARTEFACT_DIR) + "/playback-popup-paused.png");
        }
    }
    // Played again: the speed shown is the cell's own.
    popup.PlayButton()->click();
    ASSERT_TRUE(plays());
    popup.SpeedSlider()->setValue(7);
    EXPECT_EQ(4096, pCell->nSpeed);
    EXPECT_EQ("4X", popup.SpeedLabel()->text().toStdString());
    popup.CloseButton()->click();
}

// Play and pause turn each cell over; stop and a cell's end leave the time bar its records and its timer,
// while the opener's stop of every cell clears it. A cell without records is only cleared by stop.
TEST_F(MultiPlaybackPopup, StopAndTheEndOfACellKeepTheTimeBarAndPlayPauseTurnEachCellOver)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    m_pPopup->show();
    // The unknown channel finds nothing: its cell says why.
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600), Request(kYard, 3600, 3600),
                                            Request(kUnknown, 3600, 3600)}));
    const int64_t nBegin = m_pPopup->Request().begin.toTime_t();
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    ASSERT_TRUE(Plays(1)) << m_pPopup->CellText(1).toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_pPopup->CellText(2).startsWith("Querying"); }));
    ASSERT_FALSE(m_pPopup->CellText(2).isEmpty());
    GXM::QPlaybackProgressBar* pBar = m_pPopup->ProgressBar();
    EXPECT_EQ(QNoDstDateTime(QNoDstDateTime::fromTime_t(uint32_t(nBegin)).date(), QTime(12, 0)).toString(),
              pBar->GetCentreTime().toString())
        << "the bar shows the query's day";
    const int nRanges = pBar->RecordRangeCount();
    ASSERT_GE(nRanges, 2);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPopup->ProgressTimerRunning(); }));

    // One cell paused, one playing: a press pauses the one and resumes the other.
    ASSERT_EQ(0, m_pPopup->Grid()->PauseWnd(1));
    m_pPopup->PauseButton()->click();
    EXPECT_EQ(2, Cell(0)->nPlayStatus);
    EXPECT_EQ(1, Cell(1)->nPlayStatus);
    m_pPopup->PlayButton()->click();
    EXPECT_EQ(1, Cell(0)->nPlayStatus);
    EXPECT_EQ(2, Cell(1)->nPlayStatus);

    // Stop: the cells stop, the one without records loses its line, the bar keeps its records.
    m_pPopup->StopButton()->click();
    EXPECT_FALSE(m_pPopup->IsPlaying(0));
    EXPECT_FALSE(m_pPopup->IsPlaying(1));
    EXPECT_TRUE(m_pPopup->CellText(2).isEmpty()) << m_pPopup->CellText(2).toStdString();
    EXPECT_TRUE(m_pPopup->Grid()->SmartWnd()->GetWndTitle(2).isEmpty());
    EXPECT_EQ(nRanges, pBar->RecordRangeCount());
    EXPECT_TRUE(m_pPopup->ProgressTimerRunning());
    EXPECT_EQ(0u, pBar->GetCurrentTime().toTime_t());

    // Played out: the grid stops the cells; the bar and its timer stay.
    m_pPopup->PlayButton()->click();
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString();
    for (int i : {0, 1}) {
        m_pPopup->Grid()->StopSinglePlay(unsigned(i));
        emit m_pPopup->Grid()->sgnPlayFinish(i);
    }
    EXPECT_EQ(nRanges, pBar->RecordRangeCount());
    EXPECT_TRUE(m_pPopup->ProgressTimerRunning());
    EXPECT_TRUE(m_pPopup->PlayButton()->isEnabled()) << "the records play again";

    // The opener stops every cell: nothing plays, the bar is cleared.
    m_pPopup->StopAllWnd();
    EXPECT_EQ(0, pBar->RecordRangeCount());
    EXPECT_FALSE(m_pPopup->ProgressTimerRunning());
}

// A close by the window system does what the close button does, once.
TEST_F(MultiPlaybackPopup, AWindowSystemCloseStopsTheCellsAndTellsTheOpener)
{
    GXM::QPlaybackCommonCtrl popup(16, 40, 40);
    GXM::AttachPageServices(&popup, m_services);
    ASSERT_EQ(0, popup.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    popup.show();
    ASSERT_EQ(0, popup.StartQuery(Request(kGate, 7200, 7200)));
    ASSERT_TRUE(live_test::WaitFor([&] { return popup.IsPlaying(0); }, 60000))
        << popup.CellText(0).toStdString();
    QSignalSpy closed(&popup, &GXM::QPlaybackCommonCtrl::SgnClosePlayback);
    EXPECT_TRUE(popup.close());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.IsPlaying(0));
    ASSERT_EQ(1, closed.count());
    EXPECT_EQ(16, closed[0][0].toInt());
    popup.CloseButton()->click();
    EXPECT_EQ(1, closed.count()) << "the opener is told once";
}

// A click in a cell brings that cell's own sound: heard when it was on there,
// silent when it was off, and the sound buttons and volume say which.
TEST_F(MultiPlaybackPopup, AClickedCellBringsItsOwnSound)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600), Request(kYard, 3600, 3600)}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    ASSERT_TRUE(Plays(1)) << m_pPopup->CellText(1).toStdString();
    m_pPopup->show();
    ASSERT_EQ(0, m_pPopup->SelectedCell());
    ASSERT_EQ(1, m_pPopup->SwitchSound(0));
    int nSoundPort = 0;
    ASSERT_EQ(0, m_render.GetSoundPort(&nSoundPort));
    ASSERT_EQ(Cell(0)->nPort, nSoundPort);

    const struct {
        int nCell;
        bool bHeard;
    } kClicks[] = {{1, false}, {0, true}, {1, false}};
    for (const auto& c : kClicks) {
        SCOPED_TRACE(c.nCell);
        emit m_pPopup->Grid()->sgnWndClick(c.nCell, 10, 10);
        EXPECT_EQ(c.nCell, m_pPopup->SelectedCell());
        EXPECT_EQ(c.bHeard, m_pPopup->OpenAudioButton()->isVisible());
        EXPECT_EQ(!c.bHeard, m_pPopup->CloseAudioButton()->isVisible());
        EXPECT_EQ(c.bHeard, m_pPopup->VolumeSlider()->isEnabled());
        nSoundPort = 0;
        const bool bPort = m_render.GetSoundPort(&nSoundPort) == 0 && nSoundPort == Cell(0)->nPort;
        EXPECT_EQ(c.bHeard, bPort) << "sound port " << nSoundPort;
    }
    EXPECT_TRUE(Cell(0)->bAudioOpen) << "the first cell keeps its own choice";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    m_pPopup->grab().save(QString(KVA_ARTEFACT_DIR) + "/multi-playback-popup-sound.png");
}

// The cell bar's sound box and snapshot act on the cell the pointer is over and
// select it first, whether it plays or not: the frame and the control row follow.
TEST_F(MultiPlaybackPopup, TheCellBarSelectsItsCellBeforeItsSoundOrSnapshot)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The unknown channel finds nothing: its cell stays stopped.
    ASSERT_EQ(0, m_pPopup->PlayLinkRecords({Request(kGate, 3600, 3600), Request(kUnknown, 3600, 3600)}));
    ASSERT_TRUE(Plays(0)) << m_pPopup->CellText(0).toStdString() << "; server saw " << m_server.Log();
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return !m_pPopup->CellText(1).isEmpty() && !m_pPopup->CellText(1).startsWith("Querying"); }));
    m_pPopup->show();
    ASSERT_EQ(0, Cell(1)->nPlayStatus);

    using Btn = GXM::QComPlaybackBtn;
    const struct {
        const char* what;
        int nButton, nOver, nAnswer;
    } kPresses[] = {
        {"sound over the stopped cell", Btn::kSound, 1, 0},
        {"snapshot over the stopped cell", Btn::kSnapshot, 1, -3},
        {"sound over the playing cell", Btn::kSound, 0, 1},
        {"sound over a stopped cell again", Btn::kSound, 1, 0},
    };
    for (const auto& press : kPresses) {
        SCOPED_TRACE(press.what);
        m_pPopup->Grid()->SelectWnd(1 - press.nOver);
        ASSERT_EQ(1 - press.nOver, m_pPopup->SelectedCell());
        m_pPopup->Grid()->OnSmartWndIn(press.nOver);
        EXPECT_EQ(press.nAnswer, m_pPopup->OnBtnClickedPlayCtrl(press.nButton));
        EXPECT_EQ(press.nOver, m_pPopup->SelectedCell());
        EXPECT_EQ(press.nOver == 0, m_pPopup->PauseButton()->isEnabled()) << "the control row is the cell's";
    }
    EXPECT_EQ(7, m_pPopup->OnBtnClickedPlayCtrl(7)) << "another button is answered with itself";
}

// A popup asking while another query is still on its way: the operator may
// drop the running one and ask anew, or keep it and ask nothing.
TEST_F(MultiPlaybackPopup, AQueryWhileAnotherRunsAsksTheOperator)
{
    GXM::QPlaybackCommonCtrl first(14, 40, 40);
    GXM::QPlaybackCommonCtrl second(15, 360, 40);
    for (GXM::QPlaybackCommonCtrl* p : {&first, &second}) {
        GXM::AttachPageServices(p, m_services);
        ASSERT_EQ(0, p->Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    }
    // The opener is answered 0 either way: a kept query is no failure of the window's.
    const struct {
        const char* what;
        GXM::Answer answer;
        bool bSecondStands;
        const char* pszSecondText;
    } kRows[] = {
        {"kept", GXM::Answer::Cancel, false, ""},
        {"dropped", GXM::Answer::Ok, true, "Querying record,please wait!"},
    };
    // The first answer is held long enough that the second query always finds the first
    // on its way, however long the GUI thread waits between the two.
    m_sim.SetDelayMs(CFLCUQueryRecordRequest::kOperation, 3000);
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.what);
        const int nAsked = m_services->Questions().size();
        m_services->Answer(r.answer);
        ASSERT_EQ(0, first.StartQuery(Request(kGate, 7200, 7200)));
        EXPECT_EQ(0, second.StartQuery(Request(kYard, 7200, 7200)));
        ASSERT_EQ(nAsked + 1, m_services->Questions().size()) << m_services->AskedTexts().toStdString();
        EXPECT_EQ("Querying now,cancel or not!", m_services->Questions().last().strText.toStdString());
        EXPECT_EQ(GXM::Buttons::OkCancel, m_services->Questions().last().buttons);
        EXPECT_EQ(r.pszSecondText, second.CellText(0).toStdString());
        // The query that stands is answered.
        GXM::QPlaybackCommonCtrl& answered = r.bSecondStands ? second : first;
        EXPECT_TRUE(live_test::WaitFor([&] { return answered.IsPlaying(0); }, 60000))
            << answered.CellText(0).toStdString();
        first.StopAllWnd();
        second.StopAllWnd();
    }
    // A window that does not ask: its query is not sent, and its cell says why.
    struct Quiet : GXM::QPlaybackCommonCtrl {
        Quiet() : QPlaybackCommonCtrl(16, 40, 400) { SetAskWhenBusy(false); }
    } quiet;
    GXM::AttachPageServices(&quiet, m_services);
    ASSERT_EQ(0, quiet.Init(&m_info, &m_playback, &m_render, &m_query, &m_oprLog));
    const int nAsked = m_services->Questions().size();
    ASSERT_EQ(0, first.StartQuery(Request(kGate, 7200, 7200)));
    EXPECT_EQ(0, quiet.StartQuery(Request(kYard, 7200, 7200)));
    EXPECT_EQ(nAsked, m_services->Questions().size());
    EXPECT_EQ("Query busy", quiet.CellText(0).toStdString());
    EXPECT_TRUE(live_test::WaitFor([&] { return first.IsPlaying(0); }, 60000))
        << first.CellText(0).toStdString();
    first.StopAllWnd();
}

TEST(MultiPlaybackTitle, TheToolTipIsCutIntoLinesOfAboutEqualLength)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetrics metrics(font);
    const QString strText = QStringLiteral("1:gate,2:yard");  // 13 characters
    const int nWidth = metrics.horizontalAdvance(strText);
    struct Case {
        int nScreenWidth;
        const char* pszTip;
    };
    // Two thirds of the screen is the longest line.
    const Case kCases[] = {
        {nWidth * 3, "1:gate,2:yard"},
        // 2.5 line widths: three lines of five characters, the rest last.
        {int(nWidth / 2.5 * 3 / 2) + 1, "1:gat\ne,2:y\nard"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.pszTip, QMultiPlaybackCommonctrl::WrapTip(strText, metrics, c.nScreenWidth).toStdString())
            << c.nScreenWidth;
    EXPECT_TRUE(QMultiPlaybackCommonctrl::WrapTip(QString(), metrics, 1000).isEmpty());
}

}  // namespace

// The speed and sound sliders' arithmetic: positions to speeds and labels, and
// where a press jumps each slider.
TEST(PlaybackPopupSliders, PositionsSpeedsAndPresses)
{
    const struct {
        int nPosition;
        int nSpeed;
        const char* pszText;
    } kSpeeds[] = {{1, 64, "1/16X"},  {2, 128, "1/8X"}, {3, 256, "1/4X"}, {4, 512, "1/2X"},
                   {5, 1024, "1X"},   {6, 2048, "2X"},  {7, 4096, "4X"},  {8, 8192, "8X"},
                   {9, 16384, "16X"}, {0, 1024, "1X"},  {10, 1024, "1X"}};
    for (const auto& c : kSpeeds) {
        EXPECT_EQ(c.nSpeed, GXM::QPlaybackCommonCtrl::SpeedFromSlider(c.nPosition)) << c.nPosition;
        EXPECT_EQ(c.pszText, GXM::QPlaybackCommonCtrl::SpeedText(c.nSpeed).toStdString()) << c.nPosition;
        if (c.nPosition >= 1 && c.nPosition <= 9) {
            EXPECT_EQ(c.nPosition, GXM::QPlaybackCommonCtrl::SliderFromSpeed(c.nSpeed));
        }
    }
    // The speed slider: 65 px over 1 to 9; its right end asks for 10, which the slider keeps at 9.
    EXPECT_EQ(1, GXM::QPlaybackCommonCtrl::SpeedPositionAt(0, 65, 1, 9));
    EXPECT_EQ(6, GXM::QPlaybackCommonCtrl::SpeedPositionAt(40, 65, 1, 9));
    EXPECT_EQ(10, GXM::QPlaybackCommonCtrl::SpeedPositionAt(65, 65, 1, 9));
    // The sound slider rounds to the nearest step, an exact half down: 2.5 to 2, 2.6 to 3.
    EXPECT_EQ(2, GXM::QPlaybackCommonCtrl::SoundPositionAt(25, 50, 5));
    EXPECT_EQ(3, GXM::QPlaybackCommonCtrl::SoundPositionAt(26, 50, 5));
    EXPECT_EQ(5, GXM::QPlaybackCommonCtrl::SoundPositionAt(50, 50, 5));
    EXPECT_EQ(0, GXM::QPlaybackCommonCtrl::SoundPositionAt(4, 50, 5));

    GXM::QPlaybackCommonCtrl popup(1, 0, 0);
    auto pServices = std::make_shared<GXM::QProgramPageServices>();
    GXM::AttachPageServices(&popup, pServices);
    popup.show();
    QSlider* pSound = popup.findChild<QSlider*>("m_sliderSound");
    ASSERT_NE(nullptr, pSound);
    ASSERT_EQ(popup.SpeedSlider(), popup.findChild<QSlider*>("m_sliderSpeed"));
    // A press jumps the slider; nothing plays, so the speed stays normal.
    QTest::mouseClick(popup.SpeedSlider(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
    EXPECT_EQ(5, popup.SpeedSlider()->value()) << "with no cell playing the speed in force stays";
    EXPECT_EQ("1X", popup.SpeedLabel()->text().toStdString());
    // No cell plays: both sound buttons are disabled, the open one stands, the volume rests at 0.
    EXPECT_FALSE(popup.OpenAudioButton()->isEnabled());
    EXPECT_FALSE(popup.CloseAudioButton()->isEnabled());
    EXPECT_TRUE(popup.OpenAudioButton()->isVisible());
    EXPECT_FALSE(popup.CloseAudioButton()->isVisible());
    EXPECT_FALSE(pSound->isEnabled());
    QTest::mouseClick(pSound, Qt::LeftButton, Qt::NoModifier, QPoint(pSound->width(), 9));
    EXPECT_EQ(0, pSound->value());
    // A cell's volume on the slider: integer division, 0 for none yet.
    const int kVolumes[][2] = {{-1, 0}, {0, 0}, {13106, 0}, {13107, 1}, {39321, 3}, {65535, 5}};
    for (const auto& c : kVolumes)
        EXPECT_EQ(c[1], GXM::QPlaybackCommonCtrl::SoundPositionOf(c[0])) << c[0];
    // The snapshot service's answer rises in the program's notice window.
    popup.OnSavePicResult(false);
    ASSERT_NE(nullptr, pServices->NoticeWindow());
    EXPECT_TRUE(pServices->NoticeWindow()->isVisible());
    EXPECT_EQ("Snap pic Failed", pServices->NoticeWindow()->CurrentText().toStdString());
}

// What a cell says when its query or its stream fails.
TEST(PlaybackPopupTexts, QueryAndStreamFailures)
{
    const std::pair<int, const char*> kQueries[] = {
        {-7308, "Query busy"},
        {-7307, "Query time out"},
        {-7306, "Fail to send command"},
        {-7305, "Offline"},
        {-7303, "No Record"},
        {-7302, "Fail to query"},
        {-7001, "Query with invalid parameter"},
    };
    for (const auto& c : kQueries)
        EXPECT_EQ(c.second, GXM::QPlaybackCommonCtrl::QueryErrorText(c.first).toStdString()) << c.first;
    EXPECT_TRUE(GXM::QPlaybackCommonCtrl::QueryErrorText(-1).startsWith("Query Error Reasson:"));
    const std::pair<int, const char*> kStreams[] = {
        {1, "Fail to parse protocol"},
        {7, "No right to playback"},
        {10, "Device is offline"},
        {11, "RTSP connect fails"},
        {16, "Unknow Session"},
        {316, "SS service unavaliable"},
        {1000430, "service no register"},
        {1000527, "SS service reconnect"},
        // The record server's refusals say so, not an unknown number.
        {1003404, "The record server refused to play the record"},
        {1003453, "The record server refused to play the record"},
    };
    for (const auto& c : kStreams)
        EXPECT_EQ(c.second, GXM::QPlaybackCommonCtrl::PlaybackErrorText(c.first).toStdString()) << c.first;
    EXPECT_TRUE(GXM::QPlaybackCommonCtrl::PlaybackErrorText(0).startsWith("Playback Error Reason:"));
}

// The time bar: each record type's picture, the shipped pictures, and the part
// of a record drawn within the query's span.
TEST(PlaybackPopupTimeBar, PicturesByTypeAndRecordsClippedToTheQuery)
{
    const QString strGreen = "skin/theme/QPlayBackCtrl/greenrec.png";
    const QString strYellow = "skin/theme/QPlayBackCtrl/yellowrec.png";
    const QString strRed = "skin/theme/QPlayBackCtrl/redrec.png";
    const std::pair<int, QString> kTypes[] = {
        {0, QString()}, {1, strGreen}, {2, strRed},   {3, strYellow},  {4, strYellow},
        {5, strYellow}, {6, strGreen}, {7, strGreen}, {8, QString()},  {9, QString()},
        {10, strRed},   {12, strRed},  {300, strRed}, {-1, QString()},
    };
    for (const auto& c : kTypes)
        EXPECT_EQ(c.second, GXM::QPlaybackCommonCtrl::RecordTypePicture(c.first)) << c.first;
    for (const QString& strName : {strGreen, strYellow, strRed}) {
        const QImage picture(QString(KVA_SOURCE_DIR) + "/gui/common/" + strName);
        EXPECT_EQ(QSize(25, 12), picture.size()) << strName.toStdString();
    }

    const struct {
        int64_t nBegin, nEnd, nQueryBegin, nQueryEnd;
        bool bDrawn;
        int64_t nFrom, nTo;
    } kSpans[] = {
        {150, 200, 100, 300, true, 150, 200},  // within
        {50, 150, 100, 300, true, 100, 150},   // over the query's begin
        {250, 400, 100, 300, true, 250, 300},  // over its end
        {10, 90, 100, 300, false, 0, 0},       // wholly before
        {310, 400, 100, 300, false, 0, 0},     // wholly after
        {150, 200, 0, 300, false, 0, 0},       // a query without a begin draws nothing
    };
    for (const auto& c : kSpans) {
        int64_t nFrom = 0;
        int64_t nTo = 0;
        EXPECT_EQ(c.bDrawn, GXM::QPlaybackCommonCtrl::DrawnSpan(c.nBegin, c.nEnd, c.nQueryBegin, c.nQueryEnd,
                                                                nFrom, nTo))
            << c.nBegin << "-" << c.nEnd;
        if (c.bDrawn) {
            EXPECT_EQ(c.nFrom, nFrom);
            EXPECT_EQ(c.nTo, nTo);
        }
    }
}
