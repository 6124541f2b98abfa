// An alarm of the launched demo scheme, end to end through the SDK: the linkage
// window opens its linked cells (GStreamer's colour bars through the
// simulator's media address), switches its linked siren on the demo recorder's
// device server, and plays the alarm type's wave file into the sound layer's
// file sink; the operator then switches the siren off from the output table.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "AlarmCentreSimFixture.h"
#include "audio/AudioBackend.h"
#include "audio/WavFile.h"
#include "audio/WavFileBackend.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IOprLogHandleComponent.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/AlarmWavePlayer.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmSound.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/QTalkMediaTranDlg.h"
#include "gui/modules/alarmcentre/AlarmLinkTypes.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"
#include "net/socket/SocketTestUtil.h"
#include "platformsim/ServerRoleSim.h"
#include "platformsim/SimAlarmOutputs.h"

namespace alarmtest {

namespace {

std::vector<uint8_t> Samples(const std::string& strPath)
{
    zaudio::CWavReader reader;
    std::vector<uint8_t> out;
    if (reader.Open(strPath) != 0)
        return out;
    uint8_t buffer[4096];
    int n = 0;
    while ((n = reader.Read(buffer, sizeof buffer)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    return out;
}

class AlarmLinkVideo : public AlarmCentreSim {
protected:
    void BeforeLogIn() override
    {
        m_outputs.Install(m_dms);
        ASSERT_EQ(0, m_dms.Start());
        m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
        m_sim.SetDeviceDms("DEMO-NVR-01", "dms-1", m_dms.Address());
    }
    void SetUp() override
    {
        // The program's sound folder, with the demo scheme's motion sound made as the build makes it.
        // A folder of its own: test processes running side by side never share it.
        ASSERT_TRUE(m_program.isValid()) << m_program.errorString().toStdString();
        m_strProgram = m_program.path().toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_strProgram + "/Sound")));
        GXM::QAppPaths::SetProgramDir(QString::fromStdString(m_strProgram));
        m_strTone = m_strProgram + "/Sound/motion.wav";
        ASSERT_EQ(0, GXM::WriteAlarmTone(m_strTone, 990, 990, 120, 6));
        m_strPlayed = m_strProgram + "/played.wav";
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", m_strPlayed, false));

        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        AlarmCentreSim::SetUp();
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_link->SetVideoComponents(&m_stream, &m_render, m_init->OwnDeviceInfo()));
        m_link->SetPlatform(m_entity.get(), nullptr);
    }
    void TearDown() override
    {
        // The window goes before the components it plays through, and they before the SDK.
        m_link.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        AlarmCentreSim::TearDown();
        m_dms.Stop();
        zaudio::SetAudioBackend(nullptr);
        GXM::QAppPaths::SetProgramDir(QString());
    }

    QTemporaryDir m_program{QString::fromStdString(::testing::TempDir()) + "link-program-XXXXXX"};
    std::string m_strProgram;
    std::string m_strTone;
    std::string m_strPlayed;
    platformsim::SimAlarmOutputs m_outputs;
    platformsim::ServerRoleSim m_dms{CFLCUConnectToDMSRequest::kOperation, 7001};
    gui_test::BarsServer m_bars;
    GXM::CRealStreamOperation m_stream;
    GXM::Render m_render;
};
}  // namespace

TEST_F(AlarmLinkVideo, AnAlarmOpensItsLinkedCellsSwitchesItsSirenAndPlaysItsSound)
{
    GXM::QAlarmLinkListShowDlg* pList = m_link->ListPanel();
    GXM::QAlarmLinkVideoWndDlg* pVideo = m_link->VideoPanel();
    GXM::QAlarmLinkCellGrid* pGrid = pVideo->Grid();
    ASSERT_TRUE(live_test::WaitFor([&] {
        m_ads.Push(Motion("V-" + std::to_string(QDateTime::currentMSecsSinceEpoch())));
        return live_test::WaitFor([&] { return m_link->isVisible() && pList->SourceModel()->rowCount() > 0; },
                                  1000);
    }));
    QStandardItemModel* pSources = pList->SourceModel();
    EXPECT_TRUE(pSources->index(0, 1).data().toString().contains("Reception"));
    EXPECT_EQ(GXM::QCommon::CovertAlarmNameByType(3), pSources->index(0, 2).data().toString());

    // Both linked cameras get a window each, shown in a four-window split, and play.
    QStandardItemModel* pVideos = pList->VideoModel();
    ASSERT_EQ(2, pVideos->rowCount());
    EXPECT_EQ("DEMO-NVR-01$1$0$0", pVideos->index(0, 2).data().toString());
    EXPECT_EQ("1", pVideos->index(0, 1).data().toString());
    EXPECT_EQ("2", pVideos->index(1, 1).data().toString());
    EXPECT_EQ(1, m_link->ButtonBar()->Slider()->value());
    EXPECT_EQ(4, pGrid->SplitNum());
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideos->index(1, 4).data().toString() == "open success"; }));
    EXPECT_EQ("open success", pVideos->index(0, 4).data().toString());
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pGrid->FrameCount(0) > 5 && pGrid->FrameCount(1) > 5; }, 60000))
        << "both linked cameras play";
    EXPECT_EQ("close video", m_link->ButtonBar()->OpenVideoButton()->text());

    // The siren the scheme links went on with the alarm, and its box says so.
    QStandardItemModel* pOutputs = pList->OutputModel();
    ASSERT_EQ(1, pOutputs->rowCount());
    EXPECT_EQ("Siren 警笛", pOutputs->index(0, 2).data().toString());
    EXPECT_EQ(Qt::Checked, pOutputs->item(0, 0)->checkState());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_outputs.State("DEMO-NVR-01$0") == "on"; }));

    // The motion alarm's own wave file played, whole, through the sound layer.
    EXPECT_TRUE(m_link->PlayingSoundFile().endsWith("/Sound/motion.wav"))
        << m_link->PlayingSoundFile().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_link->WavePlaying(); }));
    const std::vector<uint8_t> tone = Samples(m_strTone);
    ASSERT_FALSE(tone.empty());
    EXPECT_EQ(tone, Samples(m_strPlayed));

    const QImage shot = skin_test::Save(m_link->grab().toImage(), "alarmcentre-linkage-window");
    const QRect cell(pGrid->Cell(0)->mapTo(m_link.get(), QPoint(0, 0)), pGrid->Cell(0)->size());
    EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
              cell.width() * cell.height() / 2)
        << "the colour bars fill the first cell";

    // The cell bar's share button over a playing cell asks to share its main stream.
    QSignalSpy shared(m_link.get(), &GXM::QAlarmLinkCtrl::sgnAlarmSendChannelID);
    pGrid->SetHoverWnd(1);
    pGrid->BtnMgr()->ShareButton()->click();
    ASSERT_EQ(1, shared.count());
    const auto records = shared.at(0).at(1).value<QVector<RWSdk::ShareVideoInfo>>();
    ASSERT_EQ(1, records.size());
    EXPECT_STREQ("DEMO-NVR-01$1$0$1", records[0].szCameraId);
    EXPECT_EQ(3, records[0].nType);
    EXPECT_EQ(1, records[0].nSubStream);

    // The operator switches the siren off by its box: the recorder's output follows.
    pOutputs->item(0, 0)->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_outputs.State("DEMO-NVR-01$0") == "off"; }));
    EXPECT_EQ(0, pList->TimedOutputCount()) << "a siren switched by hand is not ended by its time";
    EXPECT_FALSE(pList->TimerActive());

    // Closing the window asks while videos play; once confirmed they stop and the list hears of it.
    QTest::mouseClick(m_link->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(m_link->isVisible());
    EXPECT_EQ(0, pVideo->OpenCount());
    EXPECT_EQ("", pVideos->index(0, 1).data().toString());
    EXPECT_EQ("close", pVideos->index(0, 4).data().toString());
}

// The video window's choice of windows, replacement, locks and stay times, on
// the grid of the real live-stream components: the demo site's four cameras.
// The shell hands its multicast setting on by name: the cells the grid opens afterwards take it.
TEST_F(AlarmLinkVideo, TheShellsMulticastSettingReachesTheLinkedGrid)
{
    GXM::QAlarmLinkCellGrid* pGrid = m_link->VideoPanel()->Grid();
    EXPECT_FALSE(pGrid->GridOption());
    ASSERT_TRUE(GXM::CallByName(m_link.get(), "SetVideoGridOption", {true}));
    EXPECT_TRUE(pGrid->GridOption());
    ASSERT_TRUE(live_test::WaitFor([&] {
        m_ads.Push(Motion("M-" + std::to_string(QDateTime::currentMSecsSinceEpoch())));
        return live_test::WaitFor(
            [&] { return pGrid->GetWndInfo(0) && !pGrid->GetWndInfo(0)->strChannel.isEmpty(); }, 1000);
    }));
    EXPECT_TRUE(pGrid->GetWndInfo(0)->bGridOption) << "the cell opened by the setting";
    EXPECT_EQ(0, m_link->SetVideoGridOption(false));
    EXPECT_FALSE(pGrid->GridOption());
}

TEST_F(AlarmLinkVideo, WindowsAreChosenReplacedLockedAndFreedByTheirTime)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    int64_t nNow = 1767000000;
    wnd.SetClock([&] { return nNow; });
    // The bar's slider answers a split change with the new position, as in the window.
    QObject::connect(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnSplitChangeNotify, &wnd,
                     &GXM::QAlarmLinkVideoWndDlg::OnSetSplitNum);
    QSignalSpy splits(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnSplitChangeNotify);
    QSignalSpy placed(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnUpdateLinkVideoInfo);
    QSignalSpy closed(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnCloseLinkVideo);
    std::vector<std::string> order;
    QObject::connect(
        &wnd, &GXM::QAlarmLinkVideoWndDlg::sgnCloseLinkVideo, &wnd,
        [&](const GXM::AlarmSource_t&, const QString& c) { order.push_back("close " + c.toStdString()); });
    QObject::connect(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnUpdateLinkVideoInfo, &wnd,
                     [&](const QString& c, const GXM::AlarmSource_t&, GXM::AlarmLinkVideo_t&) {
                         order.push_back("place " + c.toStdString());
                     });
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    const char* cameras[] = {"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1", "DEMO-NVR-01$1$0$2",
                             "DEMO-NVR-01$1$0$3"};

    // Free windows first, in order; the split grows to show them.
    for (int i = 0; i < 2; ++i)
        wnd.OnOpenVideo(source, "Reception", 10, cameras[i]);
    EXPECT_EQ(2, wnd.OpenCount());
    EXPECT_EQ(cameras[1], wnd.WndInfo(1).strCameraId);
    EXPECT_EQ(4, wnd.SplitNum());
    ASSERT_EQ(2, splits.count());
    EXPECT_EQ(0, splits.at(0).at(0).toInt());
    EXPECT_EQ(1, splits.at(1).at(0).toInt());
    EXPECT_TRUE(wnd.TimerActive());

    // The stream results start the countdowns; a failure code too.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return wnd.WndInfo(0).nStartTime != 0 && wnd.WndInfo(1).nStartTime != 0; }));

    // Lock the screen division at one window: the next video replaces the only usable one,
    // the old video is reported closed before the new one is placed.
    wnd.OnSetSplitNum(0);
    m_services->Answer(GXM::Answer::Cancel);
    wnd.OnLockScreenDivision(true);
    EXPECT_FALSE(wnd.LockScreenDivision()) << "declined: a hidden window plays";
    m_services->Answer(GXM::Answer::Ok);
    wnd.OnLockScreenDivision(true);
    EXPECT_EQ(0, m_services->PendingAnswers()) << "both asked";
    EXPECT_TRUE(wnd.LockScreenDivision());
    EXPECT_EQ(1, wnd.OpenCount()) << "the hidden window closed";
    order.clear();
    wnd.OnOpenVideo(source, "Reception", 10, cameras[2]);
    EXPECT_EQ(
        (std::vector<std::string>{std::string("close ") + cameras[0], std::string("place ") + cameras[2]}),
        order);
    EXPECT_EQ(cameras[2], wnd.WndInfo(0).strCameraId);

    // A locked window is never replaced: with nothing else usable, only the toast.
    QSignalSpy lockReports(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnUpdateSourceLock);
    wnd.OnLockAlarmSource(source, true);
    EXPECT_TRUE(wnd.WndInfo(0).bLock);
    EXPECT_EQ(0, wnd.WndInfo(0).nStayTime) << "a locked window stays also after an unlock";
    EXPECT_TRUE(wnd.Grid()->GetWndInfo(0)->bLock);
    order.clear();
    wnd.OnOpenVideo(source, "Reception", 10, cameras[3]);
    EXPECT_TRUE(order.empty());
    ASSERT_FALSE(m_services->Notices().isEmpty());
    EXPECT_EQ("Can not find a suitable window to open video!", m_services->Notices().back());
    EXPECT_EQ(cameras[2], wnd.WndInfo(0).strCameraId);

    // Unlocked from the cell bar: the source is no longer wholly locked; it can be replaced again.
    wnd.OnLockStateChanged(0, false);
    ASSERT_GT(lockReports.count(), 0);
    EXPECT_FALSE(lockReports.last().at(1).toBool());
    EXPECT_EQ((std::list<int>{0}), wnd.WndQueue());

    // Stay times: an unlocked window with time closes; its countdown is an unsigned difference.
    wnd.OnLockScreenDivision(false);
    wnd.OnOpenVideo(source, "Reception", 10, cameras[3]);
    const int nTimed = 1;
    ASSERT_EQ(cameras[3], wnd.WndInfo(nTimed).strCameraId);
    ASSERT_TRUE(live_test::WaitFor([&] { return wnd.WndInfo(nTimed).nStartTime != 0; }));
    closed.clear();
    wnd.OnTimer();
    EXPECT_EQ(0, closed.count());
    nNow = 1;  // the clock set back below the start
    wnd.OnTimer();
    ASSERT_EQ(1, closed.count());
    EXPECT_TRUE(wnd.WndInfo(nTimed).strCameraId.empty());
    EXPECT_FALSE(wnd.WndInfo(0).strCameraId.empty()) << "its stay time went with the lock";

    // Out-of-range indices and positions are ignored; a bad split position leaves the grid.
    const int nSplit = wnd.Grid()->SplitNum();
    for (int n : {-1, 36, 99}) {
        wnd.OnListDlgCloseVideo(n);
        wnd.OnUpdateWndInfo(n);
        wnd.OnSetSelectWnd(n);
    }
    wnd.OnSetSplitNum(10);
    EXPECT_EQ(0, wnd.SplitNum());
    EXPECT_EQ(nSplit, wnd.Grid()->SplitNum());

    // Closing everything with video only in hidden windows asks nothing and reports all 36.
    closed.clear();
    const int nAsked = m_services->Questions().size();
    EXPECT_EQ(0, wnd.AskCloseAllWnd());
    EXPECT_EQ(nAsked, m_services->Questions().size()) << "no question for hidden windows";
    EXPECT_EQ(36, closed.count());
    EXPECT_EQ(0, wnd.OpenCount());
    wnd.Release();
}

// Device changes act on the cells in use: an offline device's cells close and come back with
// it (their new streams still report to their windows), a removed device's cells close.
TEST_F(AlarmLinkVideo, ClosingAnUnlockedWindowReportsItsSourceAsNotWhollyLocked)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$0");
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$1");
    ASSERT_EQ(2, wnd.OpenCount());
    wnd.OnLockStateChanged(0, true);
    ASSERT_TRUE(wnd.WndInfo(0).bLock);
    QSignalSpy lockReports(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnUpdateSourceLock);
    wnd.OnListDlgCloseVideo(1);
    ASSERT_EQ(1, lockReports.count());
    EXPECT_FALSE(lockReports.at(0).at(1).toBool()) << "the closed window was the source's and unlocked";
    EXPECT_EQ(1, wnd.OpenCount());

    // A stream's run state and first frame refresh the talk button of the selected cell.
    QSignalSpy talkButton(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnUpdateTalkBtnText);
    emit wnd.Grid()->sgnOnStreamRunState(0, 1, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return talkButton.count() == 1; }));
    emit wnd.Grid()->sgnRealMonitorFirstStream(0, 1, 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return talkButton.count() == 2; }));
    EXPECT_EQ(QString("Open Talk"), talkButton.last().at(0).toString());
    wnd.Release();
}

// Notes what the window writes to the operation log.
class RecordingOprLog : public GXM::IOprLogHandleComponent {
public:
    struct Entry {
        int type;
        std::string camera;
        std::string text;
    };
    int Init(RWSdk::IRWSDKEntity*) override { return 0; }
    void SetEnable(int) override {}
    int AddListener(GXM::IOprLogListener*, int) override { return 0; }
    int DeleteListener(GXM::IOprLogListener*) override { return 0; }
    int DeleteAllListener() override { return 0; }
    int UploadOprLog(int type, int64_t, const char* camera, const char* text, int) override
    {
        entries.push_back({type, camera, text});
        return int(entries.size());
    }
    int GetOprTypeCount(int*) override { return 0; }
    int GetOprTypeInfo(int*, int) override { return 0; }
    int LockOprType() override { return 0; }
    int UnlockOprType() override { return 0; }
    int DetachComponent() override { return 0; }
    std::vector<Entry> entries;
};

// Each linked video opened is written to the operation log given with the components.
TEST_F(AlarmLinkVideo, LinkedVideosOpenedAreWrittenToTheOperationLog)
{
    RecordingOprLog log;
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo(), &log);
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$1");
    ASSERT_EQ(1u, log.entries.size());
    EXPECT_EQ(3, log.entries[0].type);
    EXPECT_EQ("DEMO-NVR-01$1$0$1", log.entries[0].camera);
    EXPECT_EQ("Open Video", log.entries[0].text);
    // Components given again without a log keep the one there.
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$2");
    EXPECT_EQ(2u, log.entries.size());
    wnd.Release();
}

// The window takes its components all at once or none of them; only the device data may be missing.
TEST_F(AlarmLinkVideo, InitTakesEveryComponentOrNone)
{
    RecordingOprLog log;
    GXM::CIvsDraw ivs;
    GXM::CTalkStreamOperation talk;
    ASSERT_EQ(0, talk.Init(m_entity.get()));
    GXM::CPtzInstance ptzHolder;
    GXM::IPtzComponent* pPtz = ptzHolder.CreatePtzInstance();
    ASSERT_EQ(0, pPtz->Init(m_entity.get()));
    {
        GXM::QAlarmLinkCtrl link;
        GXM::AttachPageServices(&link, m_services);
        // Each one of the eight missing in turn, the device data (6) never.
        for (int nMissing : {0, 1, 2, 3, 4, 5, 7, 8}) {
            const auto give = [&](int n, auto* p) { return n == nMissing ? nullptr : p; };
            EXPECT_EQ(-1, link.Init(give(0, m_entity.get()), give(1, &m_stream), give(2, &m_render),
                                    give(3, &talk), give(4, pPtz), give(5, m_alarm), m_init->OwnDeviceInfo(),
                                    give(7, static_cast<GXM::IOprLogHandleComponent*>(&log)), give(8, &ivs)))
                << nMissing;
        }
        EXPECT_EQ(nullptr, link.findChild<GXM::QAlarmSound*>()) << "no speech widget";
        EXPECT_EQ(nullptr, link.ListPanel()->Entity()) << "nothing handed on";
        EXPECT_EQ(0, link.SetTalkComponent(&talk, m_entity.get())) << "the talk was not given";
        link.VideoPanel()->Release();
    }
    {
        GXM::QAlarmLinkCtrl bare;
        EXPECT_EQ(0,
                  bare.Init(m_entity.get(), &m_stream, &m_render, &talk, pPtz, m_alarm, nullptr, &log, &ivs))
            << "without the device data";
        bare.Release();
    }
    {
        GXM::QAlarmLinkCtrl link;
        GXM::AttachPageServices(&link, m_services);
        ASSERT_EQ(0, link.Init(m_entity.get(), &m_stream, &m_render, &talk, pPtz, m_alarm,
                               m_init->OwnDeviceInfo(), &log, &ivs));
        EXPECT_NE(nullptr, link.findChild<GXM::QAlarmSound*>());
        EXPECT_EQ(m_entity.get(), link.ListPanel()->Entity());
        EXPECT_EQ(pPtz, link.ListPanel()->Ptz());
        EXPECT_NE(0, link.SetTalkComponent(&talk, m_entity.get())) << "the talk was given";
        // The video window opens its channels through the stream it was given, and logs them.
        const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
        link.VideoPanel()->OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$1");
        EXPECT_EQ(1u, log.entries.size());
        link.Release();
    }
    pPtz->UnInit();
    talk.DetachComponent();
}

// Selecting a cell applies its sound flag: its sound plays, or the one playing stops.
TEST_F(AlarmLinkVideo, TheSoundFollowsTheSelectedCellsFlag)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    GXM::QAlarmLinkCellGrid* pGrid = wnd.Grid();
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$0");
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$1");
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pGrid->GetWndInfo(0)->nVideoState == 3 && pGrid->GetWndInfo(1)->nVideoState == 3; }));
    const auto soundPort = [&] {
        int nPort = -1;
        m_render.GetSoundPort(&nPort);
        return nPort;
    };
    const int nFirst = pGrid->GetWndInfo(0)->nPort;
    ASSERT_EQ(0, pGrid->SwitchSound(0));
    EXPECT_EQ(nFirst, soundPort());
    wnd.OnSetSelectWnd(1);
    EXPECT_NE(nFirst, soundPort()) << "the selected cell has no sound";
    EXPECT_TRUE(pGrid->GetWndInfo(0)->bSound) << "the first cell keeps its flag";
    wnd.OnSetSelectWnd(0);
    EXPECT_EQ(nFirst, soundPort());
    // The bar over a cell applies that cell's flag: over the silent one the other's sound stops.
    ASSERT_EQ(0, pGrid->SetSplitNum(4));
    pGrid->SetHoverWnd(1);
    EXPECT_NE(nFirst, soundPort());
    EXPECT_TRUE(pGrid->GetWndInfo(0)->bSound);
    pGrid->SetHoverWnd(0);
    EXPECT_EQ(nFirst, soundPort());
    EXPECT_EQ(-1, pGrid->OpenSound(36));
    wnd.Release();
}

// The playing cells open again as the caller asks: without the right check, or with it
// when the operator's rights changed.
TEST_F(AlarmLinkVideo, PlayingCellsOpenAgainWithTheRightCheckTheCallerAsks)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    GXM::QAlarmLinkCellGrid* pGrid = wnd.Grid();
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$0");
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->GetWndInfo(0)->nVideoState == 3; }));
    ASSERT_TRUE(m_sim.SetChannelRights("DEMO-NVR-01$1$0$0", 0));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return !GXM::MayViewLinkedChannel(m_init->OwnDeviceInfo(), "DEMO-NVR-01$1$0$0"); }));
    const int nSession = pGrid->GetWndInfo(0)->nSession;
    pGrid->ReOpenPlayingVideo(0);
    EXPECT_NE(4, pGrid->GetWndInfo(0)->nVideoState);
    EXPECT_NE(nSession, pGrid->GetWndInfo(0)->nSession) << "a new stream";
    wnd.OnChangeGrant();
    EXPECT_EQ(4, pGrid->GetWndInfo(0)->nVideoState);
    EXPECT_EQ(GXM::QAlarmLinkCellGrid::tr("No device right"), pGrid->CellNotice(0));
    wnd.Release();
}

TEST_F(AlarmLinkVideo, CellsOfAnOfflineDeviceComeBackAndThoseOfARemovedOneClose)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    GXM::QAlarmLinkCellGrid* pGrid = wnd.Grid();
    const GXM::AlarmSource_t source{"DEMO-NVR-01$1$0$0", 3};
    wnd.OnOpenVideo(source, "Reception", 0, "DEMO-NVR-01$1$0$0");
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->GetWndInfo(0)->nVideoState == 3; }));

    QSignalSpy results(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnOpenVideoResult);
    pGrid->CloseVideoByDevice("DEMO-NVR-01", 0);
    EXPECT_EQ("Device is offline", pGrid->CellNotice(0));
    EXPECT_EQ(0, pGrid->GetWndInfo(0)->nVideoState);
    EXPECT_EQ("DEMO-NVR-01$1$0$0", wnd.WndInfo(0).strCameraId) << "the window stays given";
    // The platform reports the device back (the demo recorder is on line).
    wnd.OnChangeStatus("DEMO-NVR-01", 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->GetWndInfo(0)->nVideoState == 3; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return results.count() == 1; }))
        << "the new stream found its window";
    EXPECT_EQ(0, results.at(0).at(2).toInt());
    EXPECT_EQ(pGrid->GetWndInfo(0)->nSession, wnd.WndInfo(0).nSessionId);

    // Other kinds of change and other devices leave the cell alone.
    wnd.OnChangeDevice("DEMO-NVR-01", 2);
    wnd.OnChangeDevice("DEMO-NVR-02", 1);
    EXPECT_EQ(3, pGrid->GetWndInfo(0)->nVideoState);
    wnd.OnChangeDevice("DEMO-NVR-01", 1);
    EXPECT_EQ("Device has been removed", pGrid->CellNotice(0));
    EXPECT_TRUE(pGrid->GetWndInfo(0)->strChannel.isEmpty());
    wnd.Release();
}

// The cell menu's "IVS Cover": enabled only on a playing cell of an analysis device, its two
// entries checked as the cell shows them and switching them; a cell dragged onto another
// exchanges nothing.
TEST_F(AlarmLinkVideo, TheCellMenuSwitchesTheOverlaysOfAnAnalysisCellAndDragsExchangeNothing)
{
    GXM::QAlarmLinkVideoWndDlg wnd;
    GXM::AttachPageServices(&wnd, m_services);
    wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo());
    GXM::CIvsDraw ivs;
    ASSERT_EQ(0, wnd.SetIvsDrawComponent(&ivs));
    GXM::QAlarmLinkCellGrid* pGrid = wnd.Grid();
    QObject::connect(&wnd, &GXM::QAlarmLinkVideoWndDlg::sgnSplitChangeNotify, &wnd,
                     &GXM::QAlarmLinkVideoWndDlg::OnSetSplitNum);
    // The people counter is an analysis device; the recorder is not.
    const char kCounter[] = "DEMO-PC-01$1$0$0";
    const char kReception[] = "DEMO-NVR-01$1$0$0";
    wnd.OnOpenVideo({kCounter, 3}, "Front Door", 0, kCounter);
    wnd.OnOpenVideo({kReception, 3}, "Reception", 0, kReception);
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pGrid->GetWndInfo(0)->nVideoState == 3 && pGrid->GetWndInfo(1)->nVideoState == 3; }));
    EXPECT_TRUE(pGrid->IsSpecialDevChannel(kCounter));
    EXPECT_FALSE(pGrid->IsSpecialDevChannel(kReception));

    struct MenuCase {
        int nCell;
        bool bEnabled;
        bool bCheckable;
    };
    auto cover = [&](int nCell, QMenu& menu) {
        pGrid->FillCellMenu(nCell, &menu);
        return menu.actions().value(0);
    };
    for (const MenuCase& c :
         {MenuCase{0, true, true}, MenuCase{1, false, false}, MenuCase{2, false, false}}) {
        QMenu menu;
        QAction* pCover = cover(c.nCell, menu);
        ASSERT_NE(nullptr, pCover) << c.nCell;
        EXPECT_EQ("IVS Cover", pCover->text().toStdString());
        EXPECT_EQ(c.bEnabled, pCover->isEnabled()) << c.nCell;
        const QList<QAction*> entries = pCover->menu()->actions();
        ASSERT_EQ(2, entries.size());
        EXPECT_EQ(21, entries[0]->data().toInt());
        EXPECT_EQ(22, entries[1]->data().toInt());
        for (QAction* pEntry : entries) {
            EXPECT_EQ(c.bCheckable, pEntry->isCheckable()) << c.nCell;
            EXPECT_EQ(c.bCheckable, pEntry->isChecked()) << c.nCell << " shown from the start";
        }
    }

    // The rule entry switches the selected cell's rule overlay off and on; the object stays.
    wnd.OnSetSelectWnd(0);
    EXPECT_TRUE(pGrid->GetWndInfo(0)->bIvsAttached);
    EXPECT_EQ(0, pGrid->ExecMenuAction(21));
    {
        QMenu menu;
        const QList<QAction*> entries = cover(0, menu)->menu()->actions();
        EXPECT_FALSE(entries[0]->isChecked());
        EXPECT_TRUE(entries[1]->isChecked());
    }
    EXPECT_EQ(0, pGrid->ExecMenuAction(22));
    EXPECT_EQ(0, pGrid->GetWndInfo(0)->nIvsObjShow);
    EXPECT_EQ(0, pGrid->ExecMenuAction(21));
    EXPECT_EQ(1, pGrid->GetWndInfo(0)->nIvsRuleShow);
    EXPECT_EQ(0, pGrid->ExecMenuAction(0)) << "no entry chosen";
    // The real menu of a right click on the cell: its object entry brings the overlay back.
    EXPECT_EQ(2,
              ChooseFromContextMenu(pGrid->Cell(0), {QObject::tr("IVS Cover"), QObject::tr("IVS Object")}));
    EXPECT_EQ(1, pGrid->GetWndInfo(0)->nIvsObjShow);
    EXPECT_EQ(1, pGrid->GetWndInfo(0)->nIvsRuleShow);
    wnd.OnSetSelectWnd(2);
    EXPECT_EQ(-1, pGrid->ExecMenuAction(21)) << "a free cell has nothing to overlay";

    // A drag from the counter's cell onto the recorder's leaves both where they are.
    QWidget* pFrom = pGrid->Cell(0);
    QWidget* pTo = pGrid->Cell(1);
    const QPoint to = pFrom->mapFromGlobal(pTo->mapToGlobal(pTo->rect().center()));
    QTest::mousePress(pFrom, Qt::LeftButton, Qt::NoModifier, pFrom->rect().center());
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pFrom, &move);
    QTest::mouseRelease(pTo, Qt::LeftButton, Qt::NoModifier, pTo->rect().center());
    EXPECT_EQ(kCounter, pGrid->GetWndInfo(0)->strChannel.toStdString());
    EXPECT_EQ(kReception, pGrid->GetWndInfo(1)->strChannel.toStdString());
    EXPECT_EQ(kCounter, wnd.WndInfo(0).strCameraId);
    EXPECT_EQ(kReception, wnd.WndInfo(1).strCameraId);
    wnd.Release();
}

// The linkage window's talk, with the platform's talk answered by a peer that
// plays a tone back: from the bottom bar to the selected cell's device, and
// from a cell's own bar; a closing window ends its talk.
class AlarmLinkTalk : public AlarmLinkVideo {
protected:
    void BeforeLogIn() override
    {
        AlarmLinkVideo::BeforeLogIn();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(
            m_peer.Start({"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/Module/talk_rtsp_peer.py",
                          "0", "0", m_dir.filePath("heard.raw").toStdString()}));
        const int nPeer = m_peer.WaitForListening(60000);
        ASSERT_GT(nPeer, 0) << m_peer.Errors();
        m_sim.SetTalkUrl("rtsp://127.0.0.1:" + std::to_string(nPeer) + "/talk");
        m_sim.SetTalkAudio(1, 16, 8000);
    }
    void SetUp() override
    {
        AlarmLinkVideo::SetUp();
        ASSERT_EQ(0, m_talk.Init(m_entity.get()));
        ASSERT_EQ(0, m_link->SetTalkComponent(&m_talk, m_entity.get()));
        EXPECT_NE(0, m_link->SetTalkComponent(&m_talk, m_entity.get())) << "given once";
        // The link window is given no services: the program's ask the format, and the operator takes the
        // offer.
        m_pProgram = std::make_unique<guitest::ProgramServices>();
        m_pProgram->Services().SetTalkFormatAnswerer([](GXM::QTalkMediaTranDlg&) { return true; });
    }
    void TearDown() override
    {
        m_link.reset();
        m_pProgram.reset();
        m_talk.DetachComponent();
        AlarmLinkVideo::TearDown();
    }
    int Talks() { return m_sim.CountOf(CFLCUStartTalkRequest::kOperation); }

    QTemporaryDir m_dir;
    kva_test::Process m_peer;
    GXM::CTalkStreamOperation m_talk;
    std::unique_ptr<guitest::ProgramServices> m_pProgram;
    // The questions asked since the last ClearBoxes().
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (int n = m_nFirstBox; n < m_services->Questions().size(); ++n)
            texts.push_back(m_services->Questions()[n].strText.toStdString());
        return texts;
    }
    void ClearBoxes() { m_nFirstBox = m_services->Questions().size(); }
    int m_nFirstBox = 0;
};

TEST_F(AlarmLinkTalk, TheSelectedCellAndACellsBarTalkToItsDeviceUntilItsVideoCloses)
{
    GXM::QAlarmLinkVideoWndDlg* pVideo = m_link->VideoPanel();
    GXM::QAlarmLinkCellGrid* pGrid = pVideo->Grid();
    QPushButton* pTalk = m_link->ButtonBar()->TalkButton();
    m_link->show();
    // The entrance camera's device may be talked to; the reception camera's may not.
    const char kEntrance[] = "DEMO-IPC-01$1$0$0";
    const char kReception[] = "DEMO-NVR-01$1$0$0";
    pVideo->OnOpenVideo({kEntrance, 3}, "Entrance", 0, kEntrance);
    pVideo->OnOpenVideo({kReception, 3}, "Reception", 0, kReception);
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pGrid->GetWndInfo(0)->nVideoState == 3 && pGrid->GetWndInfo(1)->nVideoState == 3; }));

    // Refusals: a free window, a device without the talk right.
    struct Refusal {
        int nWnd;
        const char* pszBox;
    };
    for (const Refusal& c :
         {Refusal{2, "This window has no playing video!"}, Refusal{1, "Device have not talk right!"}}) {
        ClearBoxes();
        const int nBefore = Talks();
        pVideo->OnSetSelectWnd(c.nWnd);
        pVideo->OnTalkBtnClicked();
        EXPECT_FALSE(pGrid->IsTalking()) << c.pszBox;
        ASSERT_FALSE(Boxes().empty()) << c.pszBox;
        EXPECT_EQ(c.pszBox, Boxes().back());
        EXPECT_EQ(nBefore, Talks()) << c.pszBox;
        EXPECT_EQ("Open Talk", pTalk->text().toStdString()) << c.pszBox;
    }

    // The bottom bar talks to the selected cell's device; the talk stands after the platform's answer.
    QSignalSpy raised(pVideo, &GXM::QAlarmLinkVideoWndDlg::sgnRaiseToShowAlarmLink);
    pVideo->OnSetSelectWnd(0);
    EXPECT_TRUE(pTalk->isEnabled());
    const int nTalks = Talks();
    QTest::mouseClick(pTalk, Qt::LeftButton);
    EXPECT_TRUE(pGrid->IsTalking());
    EXPECT_EQ(0, pGrid->TalkCell());
    EXPECT_EQ("Close Talk", pTalk->text().toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return Talks() > nTalks; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return raised.count() > 0; }))
        << "the start result raises the window";
    EXPECT_TRUE(pGrid->IsTalking());
    EXPECT_EQ("Close Talk", pTalk->text().toStdString());
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->FrameCount(0) > 5; }, 60000));
    skin_test::Save(m_link->grab().toImage(), "alarmcentre-linkage-talk");
    QTest::mouseClick(pTalk, Qt::LeftButton);
    EXPECT_FALSE(pGrid->IsTalking());
    EXPECT_EQ("Open Talk", pTalk->text().toStdString());
    EXPECT_TRUE(live_test::WaitFor([&] { return m_talk.RunStatus() == 0; }))
        << "the talk component is free again";

    // The cell's own bar switches the talk of the cell under the mouse and shows it.
    pGrid->SetHoverWnd(0);
    ASSERT_TRUE(pGrid->BtnMgr()->TalkBox()->isEnabled());
    pGrid->BtnMgr()->TalkBox()->click();
    EXPECT_TRUE(pGrid->IsTalking());
    EXPECT_TRUE(pGrid->BtnMgr()->TalkBox()->isChecked());
    ASSERT_TRUE(live_test::WaitFor([&] { return Talks() > nTalks + 1; }));
    // Another cell cannot talk while one does.
    ClearBoxes();
    pGrid->SetHoverWnd(1);
    pGrid->BtnMgr()->TalkBox()->click();
    EXPECT_EQ(0, pGrid->TalkCell());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ("Other device is  talking!", Boxes().back());
    // The list closes the window: its talk ends with it, and the button is reset.
    pVideo->OnSetSelectWnd(0);
    pVideo->OnListDlgCloseVideo(0);
    EXPECT_FALSE(pGrid->IsTalking());
    EXPECT_TRUE(live_test::WaitFor([&] { return m_talk.RunStatus() == 0; }));
    EXPECT_EQ("Open Talk", pTalk->text().toStdString());
    EXPECT_FALSE(pTalk->isEnabled());
}

}  // namespace alarmtest
