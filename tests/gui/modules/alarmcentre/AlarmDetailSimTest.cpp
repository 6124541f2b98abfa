// The alarm centre's detail window against the simulator: a demo alarm's
// base information, its record files played from the record server, its
// linked camera's live video, its picture, and its handling sent to the
// alarm server and followed back.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <ctime>

#include "AlarmCentreSimFixture.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/CRecordAccess.h"
#include "client/media/CTalkStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QMetaCall.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailDealWithDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailListDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageDetailInfoDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/SimFtpServer.h"

namespace alarmtest {

namespace {
using GXM::QFAlarmManageDetailPlayDlg;

// Runs the alarm centre's detail window, and some of its panes on their own, against simulated
// platform, media and picture servers. The first fixture starts the stream and record servers,
// points the simulated platform at them, logs in through the base fixture and then hands real
// playback, live, talk, snapshot and query components to the centre. Tests that go through the
// centre push an alarm, wait until it is the top row of the real-time table and emit the table's
// double-click signal, after which they drive the panes by clicks and direct calls. A second
// fixture puts a picture server in place of the media servers. Results come back asynchronously,
// so they are polled with WaitFor, and tear-down releases the window before the components it
// uses.
class AlarmDetailSim : public AlarmCentreSim {
protected:
    AlarmDetailSim() : m_records(0, true) {}
    void SetUp() override
    {
        // The servers start first because their ports go into the addresses built below, and the
        // addresses are set before the base set-up runs.
        ASSERT_TRUE(m_bars.Start());
        ASSERT_TRUE(m_records.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(m_records.Port()) +
                           "/rec/{begintime}-{endtime}");
        m_sim.SetDemoRecords(true);
        // The components below are built on m_entity and m_init, which are used only after this
        // call.
        AlarmCentreSim::SetUp();
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_query.SetWSdkPlayBack(m_entity.get()));
        ASSERT_EQ(0, m_talk.Init(m_entity.get()));
        m_pPtz = m_ptzHolder.CreatePtzInstance();
        ASSERT_NE(nullptr, m_pPtz);
        m_pPtz->Init(m_entity.get());
        m_pPtz->SetDeviceInfoComponent(m_init->OwnDeviceInfo());
        ASSERT_TRUE(m_snapDir.isValid());
        // One temporary folder serves the record database, the snapshots and, in the first test,
        // the local recordings, so all of them vanish with the fixture.
        ASSERT_EQ(0, m_db.Open(m_snapDir.path().toUtf8().constData(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(m_init->OwnDeviceInfo()));
        m_snap.SetRender(&m_render);
        m_snap.SetUploadPath(m_snapDir.path());
        // Without a talk component the window keeps nothing.
        EXPECT_EQ(-1,
                  m_centre->SetDetailComponents(&m_stream, &m_render, m_init->OwnDeviceInfo(), &m_playback,
                                                nullptr, &m_access, m_pPtz, &m_snap, &m_query, nullptr));
        // The refused call must leave the window uninitialised rather than half equipped; the
        // complete call that follows has to succeed from that state.
        EXPECT_FALSE(m_centre->Detail()->IsInitialised());
        // The same call with the talk component is accepted, although its last argument is still
        // null: that one is optional.
        ASSERT_EQ(0, m_centre->SetDetailComponents(&m_stream, &m_render, m_init->OwnDeviceInfo(), &m_playback,
                                                   &m_talk, &m_access, m_pPtz, &m_snap, &m_query, nullptr));
        // The callback stands in for the operator: it notes each box's text and answers Ok, so
        // that a question does not hold up the test.
        m_pProgram =
            std::make_unique<guitest::ProgramServices>(guitest::AsOperator([this](QMessageBoxEx& box) {
                m_boxes << box.m_txtMsg->text();
                return GXM::Answer::Ok;
            }));
    }
    void TearDown() override
    {
        // The callback inside captures this fixture and writes to m_boxes, so it is dropped before
        // anything else is taken down.
        m_pProgram.reset();
        // The window goes before the components it plays through, and they before the SDK.
        m_centre.reset();
        m_snap.Release();
        // gtest runs TearDown even after a fatal failure in SetUp, so the instance may never have
        // been created.
        if (m_pPtz)
            m_pPtz->UnInit();
        m_talk.DetachComponent();
        m_access.DetachComponent();
        // A query still under way is cancelled before the component lets go of the SDK.
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_playback.DetachComponent();
        m_stream.DetachComponent();
        m_render.UnInit();
        AlarmCentreSim::TearDown();
    }
    // Pushes the alarm and opens it from the real-time table.
    GXM::QAlarmManageDetailInfoDlg* Open(const std::string& strId)
    {
        // EXPECT is used here since gtest's ASSERT macros need a function returning void, and this
        // one returns the window.
        EXPECT_EQ(1, m_ads.Push(Motion(strId)));
        GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
        // The alarm must be in row 0 and not just somewhere in the table, because row 0 is what
        // gets opened next.
        EXPECT_TRUE(live_test::WaitFor(
            [&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == strId; }, 60000));
        // Emitting the table's signal takes the place of a real double click, so the row need not
        // be scrolled to or hit with the mouse.
        emit m_centre->RealTime()->sgnDbClickedAlarmInfo(pAll->At(0));
        return m_centre->Detail();
    }
    // Playing means that new frames arrive. The count is compared with its value at the call, so
    // frames of an earlier stream do not pass: with 40 frames already drawn, it returns true from
    // the 46th on.
    static bool Plays(GXM::QAlarmDetailCell* pCell)
    {
        const int nBefore = pCell->Surface()->FrameCount();
        return live_test::WaitFor([&] { return pCell->Surface()->FrameCount() > nBefore + 5; }, 60000);
    }

    gui_test::BarsServer m_bars;
    gui_test::RecordServer m_records;
    GXM::CRealStreamOperation m_stream;
    GXM::Render m_render;
    GXM::CPlayback m_playback;
    GXM::CQueryImp m_query;
    GXM::CTalkStreamOperation m_talk;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_access;
    GXM::CPtzInstance m_ptzHolder;
    // Created by m_ptzHolder during SetUp and null until then; the fixture calls UnInit on it but
    // does not delete it.
    GXM::IPtzComponent* m_pPtz = nullptr;
    QTemporaryDir m_snapDir;
    GXM::QSnapPic m_snap;
    // The handling pane asks through the page's services, or, as a window of no
    // page, through the program's, whose boxes are drawn.
    QStringList m_boxes;
    std::unique_ptr<guitest::ProgramServices> m_pProgram;
    // Joins the questions of both routes, the program's first and then the page's, so a test need
    // not know which one a pane used.
    QStringList Boxes() const
    {
        QStringList texts = m_boxes;
        for (const auto& question : m_services->Questions())
            texts << question.strText;
        return texts;
    }
    // The tear-down drops the centre, which keeps it, first.
    GXM::CIvsDraw m_ivs;
};
}  // namespace

TEST_F(AlarmDetailSim, ADemoAlarmShowsItsRecordsLiveVideoAndPictureAndItsHandlingReachesTheServer)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    GXM::QAlarmManageDetailInfoDlg* pDetail = Open("D-1");
    ASSERT_TRUE(pDetail->isVisible());
    GXM::QFAlarmManageDetailListDlg* pList = pDetail->ListPane();
    QFAlarmManageDetailPlayDlg* pPlay = pDetail->PlayPane();

    // Base information: the level, the source and the event.
    QStandardItemModel* pBase = pList->BaseModel();
    // Column 1 of each row holds the value. The row numbers used below rely on the level row being
    // present, as it shifts the rows after it.
    ASSERT_EQ(7, pBase->rowCount()) << "the centre's form has the level row";
    EXPECT_TRUE(pBase->item(0, 1)->text().startsWith("2-")) << pBase->item(0, 1)->text().toStdString();
    EXPECT_EQ("Level2", pBase->item(1, 1)->text().toStdString());
    EXPECT_FALSE(pBase->item(2, 1)->text().isEmpty()) << "the alarm type's name";
    EXPECT_EQ(QObject::tr("occur"), pBase->item(4, 1)->text());
    EXPECT_TRUE(pBase->item(6, 1)->text().contains("Reception"));
    EXPECT_TRUE(pList->BaseTable()->isVisible());
    EXPECT_TRUE(pList->RecordRadio()->isVisible());
    EXPECT_FALSE(pList->RealRadio()->isVisible());

    // The record files of the alarm come from the platform; play starts the first one.
    QStandardItemModel* pRecords = pList->RecordModel();
    ASSERT_TRUE(live_test::WaitFor([&] { return pRecords->rowCount() > 0; }, 60000))
        << "the platform answers the alarm's record files";
    EXPECT_FALSE(pRecords->item(0, 1)->text().isEmpty()) << "the alarm channel's name";
    EXPECT_FALSE(pRecords->item(0, 4)->text().isEmpty()) << "the record type's name";
    GXM::QFAlarmManagePlaybackDlg* pBack = pPlay->PlaybackPane();
    ASSERT_TRUE(pBack->isVisible());
    QTest::mouseClick(pBack->PlayPauseBox(), Qt::LeftButton);
    // The status reads 1 while playing, 2 while paused and 0 when stopped; the steps below go
    // through all three.
    ASSERT_EQ(1, pBack->PlayStatus()) << "play with nothing playing opens the first record file";
    EXPECT_EQ(0, pList->RecordTable()->currentIndex().row());
    ASSERT_TRUE(Plays(pBack->Cell())) << pBack->Cell()->Text().toStdString() << "; " << m_records.Log();
    EXPECT_TRUE(m_records.WaitRequest("PLAY", 0)) << m_records.Log();
    // The number of requests so far marks a starting point: the PAUSE looked for later must come
    // after it.
    const size_t nSeen = m_records.Requests().size();
    {
        // The playback component's set-up result under a stream session of its own moves the
        // cell's port to that session, then clears the request's text.
        const int nNewSession = pBack->Session() + 1000;
        // The text is put there on purpose, as an already empty cell would not show whether the
        // call clears it.
        pBack->Cell()->SetText(QObject::tr("Video requesting"));
        // The slot is called by name, so a changed signature makes invokeMethod return false and
        // fails the assertion. Within one thread the call is direct, so its effects can be checked
        // at once.
        ASSERT_TRUE(QMetaObject::invokeMethod(pBack, "OnStreamRunState", Q_ARG(int, 0), Q_ARG(int, 305),
                                              Q_ARG(int, pBack->Session()), Q_ARG(int, nNewSession)));
        int nBound = 0;
        EXPECT_EQ(0, m_render.GetPortBySession(nNewSession, &nBound));
        EXPECT_EQ(pBack->Port(), nBound);
        EXPECT_TRUE(pBack->Cell()->Text().isEmpty()) << pBack->Cell()->Text().toStdString();
        EXPECT_EQ(1, pBack->PlayStatus());
    }
    skin_test::Save(pDetail->grab().toImage(), "alarmcentre-detail-record");
    // The cell menu's overlays: on while playing, switched by their entries, gone with a stop.
    const auto menuState = [&] {
        // A new menu is filled at each call, so the string tells the present state: first whether
        // the cover entry is enabled, then for each overlay x for checked, o for unchecked and -
        // for not checkable. Cover enabled with only the first overlay checked gives "on x o". If
        // the menu is empty, value(0) yields null and the result is "off".
        QMenu menu;
        pBack->FillCellMenu(&menu);
        QAction* pCover = menu.actions().value(0);
        std::string state = pCover && pCover->isEnabled() ? "on" : "off";
        for (QAction* pEntry : pCover ? pCover->menu()->actions() : QList<QAction*>())
            state += pEntry->isCheckable() ? (pEntry->isChecked() ? " x" : " o") : " -";
        return state;
    };
    EXPECT_EQ("on x x", menuState());
    // Action 21 switches the first overlay and 22 the second, each leaving the other alone. From
    // "x x", 21 gives "o x", then 22 gives "o o", and 21 again gives "x o".
    EXPECT_EQ(0, pBack->ExecMenuAction(21));
    EXPECT_EQ("on o x", menuState());
    EXPECT_EQ(0, pBack->ExecMenuAction(22));
    EXPECT_EQ(0, pBack->ExecMenuAction(21));
    EXPECT_EQ("on x o", menuState());
    // The real menu, opened by a right click on the cell and walked with the keys.
    ASSERT_EQ(0, m_centre->SetDetailIvsDraw(&m_ivs));
    EXPECT_EQ(2, ChooseFromContextMenu(pBack->Cell(), {QObject::tr("IVS Cover"), QObject::tr("IVS Object")}));
    EXPECT_EQ("on x x", menuState()) << "the chosen entry switched the object overlay back on";
    // The same box both starts and pauses, so this second click pauses the file instead of opening
    // it again.
    QTest::mouseClick(pBack->PlayPauseBox(), Qt::LeftButton);
    EXPECT_EQ(2, pBack->PlayStatus()) << "paused";
    EXPECT_TRUE(m_records.WaitRequest("PAUSE", nSeen)) << m_records.Log();
    QTest::mouseClick(pBack->StopButton(), Qt::LeftButton);
    EXPECT_EQ(0, pBack->PlayStatus());
    // Once stopped, the entries are not merely unchecked: they can no longer be checked at all.
    EXPECT_EQ("off - -", menuState());
    EXPECT_EQ(-1, pBack->SetIvsRule(-1)) << "nothing plays";

    // Live video: the linked cameras are listed; a double click plays one.
    QTest::mouseClick(pPlay->Radio(QFAlarmManageDetailPlayDlg::ShowReal), Qt::LeftButton);
    GXM::QFAlarmManageRealVideoDlg* pLive = pPlay->RealVideoPane();
    EXPECT_TRUE(pLive->isVisible());
    EXPECT_TRUE(pList->RealTable()->isVisible());
    EXPECT_TRUE(pList->RealRadio()->isChecked());
    EXPECT_FALSE(pList->RecordRadio()->isVisible());
    QStandardItemModel* pLinks = pList->RealModel();
    ASSERT_EQ(2, pLinks->rowCount());
    EXPECT_EQ("1", pLinks->item(0, 0)->text().toStdString());
    EXPECT_FALSE(pLinks->item(0, 1)->text().isEmpty()) << "the camera's name from the device tree";
    QTableView* pLinkTable = pList->RealTable();
    // The signal is emitted for row 1, the second linked camera, so the channel checked next shows
    // that the row chosen is used and not simply the first one.
    emit pLinkTable->doubleClicked(pLinks->index(1, 1));
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Channel().toStdString());
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    skin_test::Save(pDetail->grab().toImage(), "alarmcentre-detail-live");

    // The centre's cell menu is the linkage grid's: the overlays only, off for a recorder's camera.
    QMenu* pCellMenu = pLive->CellMenu(pLive->Cell()->rect().center());
    QStringList entries;
    for (QAction* pAction : pCellMenu->actions())
        entries << pAction->objectName();
    // The whole list is compared, so an extra entry in the menu fails as well as a missing one.
    ASSERT_EQ((QStringList{"actIvsCover"}), entries);
    EXPECT_FALSE(pCellMenu->actions().at(0)->isEnabled());
    EXPECT_EQ(QObject::tr("IVS Cover"), pCellMenu->actions().at(0)->text());
    // The live cell's tools (the alarm-host and door form's menu offers them): a snapshot
    // through the snapshot service, told where it went.
    const auto pLiveNotices = guitest::TestPageServices::Make();
    // The live pane gets page services of its own, so its notices are collected apart from those
    // of the centre.
    GXM::AttachPageServices(pLive, pLiveNotices);
    ASSERT_EQ(0, pLive->Snapshot());
    // Snapshot returning 0 only says that the request was taken. The file name appears later, once
    // the picture has been written.
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_snap.LastFile().isEmpty(); }, 60000));
    EXPECT_TRUE(m_snap.LastFile().startsWith(m_snapDir.path())) << m_snap.LastFile().toStdString();
    EXPECT_FALSE(QImage(m_snap.LastFile()).isNull()) << "a picture of the bars";
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return pLiveNotices->Notices().contains(GXM::QSnapPic::SavedText(m_snap.LastFile())); }));

    // With a record folder the camera is recorded locally until told to stop.
    const QString strVideos = m_snapDir.path() + "/Videos";
    ASSERT_TRUE(QDir().mkpath(strVideos));
    // Adds up the sizes of all files below the folder, subfolders included, so the test depends
    // neither on how the recorder names its files nor on where it puts them.
    const auto written = [&] {
        qint64 n = 0;
        for (QDirIterator it(strVideos, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            n += QFileInfo(it.next()).size();
        return n;
    };
    EXPECT_EQ(-1, pLive->ToggleRecord()) << "no folder, no recording";
    pDetail->SetRecordPath(strVideos);
    ASSERT_EQ(0, pLive->ToggleRecord());
    ASSERT_TRUE(pLive->IsRecording());
    // The threshold of 20000 bytes makes sure that stream data is being written; a file that was
    // only created does not pass.
    ASSERT_TRUE(live_test::WaitFor([&] { return written() > 20000; }, 60000)) << "the recording grows";
    ASSERT_EQ(0, pLive->ToggleRecord());
    EXPECT_FALSE(pLive->IsRecording());
    EXPECT_TRUE(live_test::WaitFor([&] {
        return pLiveNotices->Notices().contains(GXM::QFAlarmManageRealVideoDlg::tr("Stop Record Succeed"));
    }));

    // Talk through the SDK: refused for a camera without the talk right; the lobby's entrance is asked for.
    EXPECT_EQ(-1, pLive->ToggleTalk()) << "no talk without the SDK's sender";
    ASSERT_EQ(0, pDetail->SetTalkEntity(m_entity.get()));
    // The sender is there now, so this refusal has another cause than the first one: the camera's
    // missing talk right, which the notice must name.
    EXPECT_EQ(-1, pLive->ToggleTalk());
    EXPECT_FALSE(pLive->IsTalking());
    EXPECT_TRUE(
        pLiveNotices->Notices().contains(GXM::QFAlarmManageRealVideoDlg::tr("Device have not talk right!")));
    ASSERT_GT(pLive->OpenRealVideo("DEMO-IPC-01$1$0$0", 0), 0);
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    // The count is taken beforehand, so only a talk request sent by the next click satisfies the
    // wait.
    const int nTalks = m_sim.CountOf(CFLCUStartTalkRequest::kOperation);
    ASSERT_EQ(0, pLive->ToggleTalk());
    EXPECT_TRUE(pLive->IsTalking());
    EXPECT_TRUE(live_test::WaitFor([&] { return m_sim.CountOf(CFLCUStartTalkRequest::kOperation) > nTalks; }))
        << "the platform is asked to talk to the entrance's device";
    // The demo's entrance has no talk peer: its talk may have ended with its failure by now;
    // otherwise the operator's second click stops it.
    if (pLive->IsTalking()) {
        EXPECT_EQ(0, pLive->ToggleTalk());
    }
    EXPECT_FALSE(pLive->IsTalking());
    // Centring a camera the operator may not steer is refused with the reason.
    ASSERT_TRUE(m_sim.SetChannelRights("DEMO-PTZ-01$1$0$0", 1));
    ASSERT_GE(m_sim.PushOrganisation(), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPtz->HasPtzRight("DEMO-PTZ-01$1$0$0") != 1; }));
    ASSERT_GT(pLive->OpenRealVideo("DEMO-PTZ-01$1$0$0", 0), 0);
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    EXPECT_EQ(-1, pLive->CentreAt(pLive->Cell()->rect().center()));
    EXPECT_TRUE(pLiveNotices->Notices().contains(
        GXM::QFAlarmManageRealVideoDlg::tr("You have no right to steer this camera.")));
    EXPECT_TRUE(pLiveNotices->Notices().contains(
        GXM::QFAlarmManageRealVideoDlg::tr("You have no right to steer this camera.")))
        << pLive->IsBound() << " " << m_pPtz->HasPtzRight("DEMO-PTZ-01$1$0$0") << " "
        << pLiveNotices->Notices().join("|").toStdString();
    // Back to the recorder's camera, since the steps below take that recorder off line.
    emit pLinkTable->doubleClicked(pLinks->index(1, 1));
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();

    // The recorder goes off line and back, as the shell tells the centre: the camera follows.
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    // In this test state 2 means off line and 1 on line. A failed lookup counts as not being in
    // the wanted state.
    const auto stateIs = [&](int nWanted) {
        int nState = 0;
        return pInfo->GetDeviceState("DEMO-NVR-01", nState) == 0 && nState == nWanted;
    };
    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-NVR-01", 2), 1);
    // The device component must already hold the new state before the centre is told of the
    // change, so that both agree when the pane reacts.
    ASSERT_TRUE(live_test::WaitFor([&] { return stateIs(2); }));
    m_centre->OnStatusChange("DEMO-NVR-01", 1, 2);
    // Channel is what the pane plays now, and Wanted is what it should open again. Going off line
    // empties the first and keeps the second, which is how the camera can come back without the
    // operator.
    EXPECT_TRUE(pLive->Channel().isEmpty());
    EXPECT_EQ(GXM::QFAlarmManageRealVideoDlg::tr("Device is offline"), pLive->Cell()->Text());
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Wanted().toStdString()) << "kept for reconnection";
    m_centre->OnStatusChange("DEMO-IPC-01", 1, 2);
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Wanted().toStdString()) << "another device's change leaves it";
    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-NVR-01", 1), 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return stateIs(1); }));
    // Being told that the device is on line again is enough to reopen the wanted camera; nothing
    // is clicked here.
    m_centre->OnStatusChange("DEMO-NVR-01", 1, 1);
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Channel().toStdString());
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    // New rights open it again under them.
    m_centre->OnGrantChange();
    EXPECT_EQ("DEMO-NVR-01$1$0$1", pLive->Channel().toStdString());
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    // The sound box switches the playing video's sound and goes with it.
    ASSERT_TRUE(pLive->SoundBox()->isEnabled());
    QTest::mouseClick(pLive->SoundBox(), Qt::LeftButton);
    EXPECT_TRUE(pLive->SoundOn());
    EXPECT_TRUE(pLive->SoundBox()->isChecked());
    int nSoundPort = 0;
    EXPECT_EQ(0, m_render.GetSoundPort(&nSoundPort));
    EXPECT_GE(nSoundPort, 1) << "the render plays the cell's sound";
    QTest::mouseClick(pLive->SoundBox(), Qt::LeftButton);
    EXPECT_FALSE(pLive->SoundOn());
    // The sound goes back on before the close, as otherwise its being off afterwards would prove
    // nothing.
    QTest::mouseClick(pLive->SoundBox(), Qt::LeftButton);
    QTest::mouseClick(pLive->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pLive->SoundOn());
    EXPECT_FALSE(pLive->SoundBox()->isEnabled());
    EXPECT_TRUE(pLive->Channel().isEmpty());
    EXPECT_TRUE(pLive->Wanted().isEmpty()) << "the operator's close forgets it";

    // The stream asked for: the main one unless the automatic choice is off and the
    // sub-stream set, and then only where the camera's unit has one (the recorder's has).
    struct StreamCase {
        bool bAuto;
        int nType;
        const char* pszChannel;
        int nOpened;
    };
    // The cases in turn: automatic choice beats a set sub-stream and gives 1; with it off, type 2
    // gives 2 on the recorder; type 1 gives 1; type 2 gives 1 on a camera without a sub-stream;
    // and type 3, which is not the sub-stream, also falls back to 1.
    for (const StreamCase& c :
         {StreamCase{true, 2, "DEMO-NVR-01$1$0$1", 1}, StreamCase{false, 2, "DEMO-NVR-01$1$0$1", 2},
          StreamCase{false, 1, "DEMO-NVR-01$1$0$1", 1}, StreamCase{false, 2, "DEMO-IPC-01$1$0$0", 1},
          StreamCase{false, 3, "DEMO-NVR-01$1$0$1", 1}}) {
        pLive->SetAutoStreamType(c.bAuto);
        pLive->SwitchStream(c.nType);
        EXPECT_GT(pLive->OpenRealVideo(c.pszChannel, 0), 0) << c.pszChannel;
        EXPECT_EQ(c.nOpened, pLive->OpenedStreamType()) << c.bAuto << " " << c.nType << " " << c.pszChannel;
        ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
        // Closing between the cases makes each one a fresh opening, so the stream type cannot be
        // left over from the case before.
        pLive->CloseVideo();
    }
    // The automatic choice is put back on, so the rest of the test runs with it as before.
    pLive->SetAutoStreamType(true);
    // The shell hands its multicast setting on by name: the live page opens by it from then on.
    EXPECT_TRUE(GXM::CallByName(m_centre.get(), "SetMultiCast", {true}));
    EXPECT_TRUE(pLive->LiveWndFlag());
    EXPECT_EQ(0, m_centre->SetMultiCast(false));
    EXPECT_FALSE(pLive->LiveWndFlag());

    // The picture page: a downloaded picture shows and may be saved; a failed one says so.
    QTest::mouseClick(pPlay->Radio(QFAlarmManageDetailPlayDlg::ShowPicture), Qt::LeftButton);
    GXM::QFAlarmManagePicShowDlg* pPic = pPlay->PicturePane();
    EXPECT_TRUE(pPic->isVisible());
    EXPECT_TRUE(pList->BaseTable()->isVisible()) << "pictures leave the base information only";
    EXPECT_FALSE(pPic->SaveButton()->isEnabled());
    QTemporaryDir dir;
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(QColor(0x30, 0xa4, 0x6c));
    ASSERT_TRUE(picture.save(dir.filePath("alarm.jpg")));
    // The result is handed to the page directly, so this part needs no download: code 0 with a
    // path stands for success.
    pPic->QueryPicDataResultNotify(0, dir.filePath("alarm.jpg"));
    EXPECT_TRUE(pPic->PictureLoaded());
    EXPECT_TRUE(pPic->SaveButton()->isEnabled());
    const QImage shot = skin_test::Save(pDetail->grab().toImage(), "alarmcentre-detail-picture");
    // The picture area's position is converted into the window's coordinates, because the grabbed
    // image covers the whole detail window.
    const QRect area(pPic->PictureArea()->mapTo(pDetail, QPoint(0, 0)), pPic->PictureArea()->size());
    // JPEG does not keep colours exactly, so pixels near the fill colour are counted, and more
    // than half of the area must match to show that the picture fills the page.
    EXPECT_GT(skin_test::CountNear(shot, area, QColor(0x30, 0xa4, 0x6c), 40),
              area.width() * area.height() / 2);
    EXPECT_EQ(0, pPic->SavePicture(dir.filePath("saved.jpg")));
    QFile saved(dir.filePath("saved.jpg"));
    QFile original(dir.filePath("alarm.jpg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // Comparing bytes and not pixels shows that saving copies the file: encoding the JPEG a second
    // time would be likely to change them.
    EXPECT_EQ(original.readAll(), saved.readAll()) << "saved unchanged";
    const auto pPicNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pPic, pPicNotices);
    // Any earlier picture must go when a download fails. One is still loaded here, so the two
    // checks below see it being dropped.
    pPic->QueryPicDataResultNotify(466, QString());
    EXPECT_FALSE(pPic->PictureLoaded());
    EXPECT_FALSE(pPic->SaveButton()->isEnabled());
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return pPicNotices->Notices().contains("Download IVS alarm picture failed!"); }));

    // Handling: a bad idea is refused before anything is sent; a good one reaches the server.
    GXM::QFAlarmManageDetailDealWithDlg* pDeal = pDetail->DealWithPane();
    EXPECT_EQ(GXM::Alarm_DealWith_UnProcessed, pDeal->State());
    QTest::mouseClick(pDeal->Radio(GXM::Alarm_DealWith_Resolved), Qt::LeftButton);
    // The angle brackets are what make this idea unacceptable; the later text without them goes
    // through.
    pDeal->IdeaEdit()->setPlainText("Checked <at> the desk");
    QTest::mouseClick(pDeal->OkButton(), Qt::LeftButton);
    const QStringList boxes = Boxes();
    // Exactly one question was asked in the whole test so far, so the earlier steps raised none
    // either.
    ASSERT_EQ(1, boxes.size());
    EXPECT_TRUE(boxes[0].startsWith("Be true that the DealIdea is not include"));
    const auto pDetailNotices = guitest::TestPageServices::Make();
    // The detail window gets its own collector from here on, so the test can show further down
    // that it stays silent while the centre reports the outcome.
    GXM::AttachPageServices(pDetail, pDetailNotices);
    pDeal->IdeaEdit()->setPlainText("Visitor checked in");
    QTest::mouseClick(pDeal->OkButton(), Qt::LeftButton);
    bool bKept = false;
    // The flag is set again from the matching entry at each poll, so the wait ends only when the
    // server holds both the mask and the text. Resolved arrives as mask 2.
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (const auto& a : m_ads.Kept())
            if (a.alarmId == "D-1")
                bKept = a.dealMask == 2 && a.dealText == "Visitor checked in";
        return bKept;
    })) << "the alarm server holds the resolved mask and the idea";
    // The centre tells the outcome, once; the detail window only shows the new state.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_services->Notices().contains("Alarm process successfully!"); }));
    // The pane's own state changes only after the handling has come back from the server, so it is
    // waited for and not read at once.
    ASSERT_TRUE(live_test::WaitFor([&] { return pDeal->State() == GXM::Alarm_DealWith_Resolved; }));
    EXPECT_EQ(1, m_services->Notices().count("Alarm process successfully!"));
    EXPECT_TRUE(pDetailNotices->Notices().isEmpty());
    EXPECT_TRUE(pDeal->Radio(GXM::Alarm_DealWith_Resolved)->isChecked());
    skin_test::Save(pDetail->grab().toImage(), "alarmcentre-detail-handled");

    // Another alarm starts afresh: no records of the first, its own state.
    QTest::mouseClick(pPlay->Radio(QFAlarmManageDetailPlayDlg::ShowRecord), Qt::LeftButton);
    // The same window is used for the second alarm, so the pointers to its panes and models taken
    // above remain in use.
    Open("D-2");
    EXPECT_EQ(GXM::Alarm_DealWith_UnProcessed, pDeal->State());
    EXPECT_EQ("D-2", pDetail->AlarmInfo().strAlarmId);
    ASSERT_TRUE(live_test::WaitFor([&] { return pRecords->rowCount() > 0; }, 60000));
    QTest::mouseClick(pDetail->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(pDetail->isVisible());
}

TEST_F(AlarmDetailSim, ARecordFileThatPlaysOutStopsItsCellAndPlayStartsItAgain)
{
    // The alarm's one record file is five seconds of the demo day.
    const uint32_t nHour = uint32_t(time(nullptr)) / 3600 * 3600 - 3600;
    platformsim::PlatformSim::RecordFile file;
    file.begin = nHour;
    file.end = nHour + 5;
    // This type is what the list shows as "Alarm Record" in the check below.
    file.type = 2;
    file.name = "demo_" + std::to_string(nHour) + ".dav";
    file.sizeKB = 100;
    // The answer is set before the alarm is opened, because the record files are asked for once
    // the alarm is shown.
    m_sim.SetRecordQueryBody(platformsim::PlatformSim::RecordQueryBody(3, {file}));
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    GXM::QAlarmManageDetailInfoDlg* pDetail = Open("E-1");
    QStandardItemModel* pRecords = pDetail->ListPane()->RecordModel();
    ASSERT_TRUE(live_test::WaitFor([&] { return pRecords->rowCount() == 1; }, 60000));
    EXPECT_EQ("Alarm Record", pRecords->item(0, 4)->text().toStdString());
    GXM::QFAlarmManagePlaybackDlg* pBack = pDetail->PlayPane()->PlaybackPane();
    QTest::mouseClick(pBack->PlayPauseBox(), Qt::LeftButton);
    ASSERT_EQ(1, pBack->PlayStatus());
    ASSERT_TRUE(Plays(pBack->Cell())) << m_records.Log();
    // Nothing is clicked between the start and this wait, so a status of 0 can only come from the
    // end of the file.
    ASSERT_TRUE(live_test::WaitFor([&] { return pBack->PlayStatus() == 0; }, 60000))
        << "the cell stops once the file has played out; " << m_records.Log();
    // The box has to spring back by itself, otherwise the next click would uncheck it instead of
    // asking for play.
    EXPECT_FALSE(pBack->PlayPauseBox()->isChecked());
    QTest::mouseClick(pBack->PlayPauseBox(), Qt::LeftButton);
    EXPECT_EQ(1, pBack->PlayStatus()) << "play starts the file again";
}

// The alarm-host and door form: a stream change moves the playing video also while
// the automatic choice is on, and a channel whose device is gone is left as it plays.
TEST_F(AlarmDetailSim, TheModulesLivePageSwitchesItsStreamUnderAutoAdaptAndLeavesAGoneDeviceAlone)
{
    // This window gets a query component of its own, since the fixture's m_query already belongs
    // to the centre's detail window.
    GXM::CQueryImp query;
    ASSERT_EQ(0, query.SetWSdkPlayBack(m_entity.get()));
    GXM::QFAlarmManageDetailInfoDlg wnd;
    ASSERT_EQ(0, wnd.Init(&m_stream, &m_render, m_init->OwnDeviceInfo(), &m_playback, &m_talk, &m_access,
                          m_pPtz, nullptr, &query, nullptr))
        << "the snapshot service and the operation log may be missing";
    ASSERT_TRUE(live_test::Show(wnd, 800, 700));
    QTest::mouseClick(wnd.PlayPane()->Radio(QFAlarmManageDetailPlayDlg::ShowReal), Qt::LeftButton);
    GXM::QFAlarmManageRealVideoDlg* pLive = wnd.PlayPane()->RealVideoPane();
    ASSERT_GT(pLive->OpenRealVideo("DEMO-NVR-01$1$0$1", 0), 0);
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    EXPECT_EQ(1, pLive->OpenedStreamType()) << "one cell opens on the main stream";
    // The automatic choice was never turned off here, yet the change must take effect on the
    // playing video at once, without reopening the camera by hand.
    wnd.SwitchStream(2);
    EXPECT_EQ(2, pLive->OpenedStreamType());
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    wnd.SwitchStream(1);
    EXPECT_EQ(1, pLive->OpenedStreamType());
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();

    ASSERT_GT(pLive->OpenRealVideo("DEMO-IPC-01$1$0$0", 0), 0);
    ASSERT_TRUE(Plays(pLive->Cell())) << pLive->Cell()->Text().toStdString();
    ASSERT_GT(m_sim.PushDeviceRemoved("DEMO-IPC-01"), 0);
    GXM::DeviceInfo device;
    // The wait ends when the lookup by channel fails, that is when the client itself has dropped
    // the device and not merely been sent the message.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return m_init->OwnDeviceInfo()->GetDeviceInfoByChnlId("DEMO-IPC-01$1$0$0", device) != 0; }));
    const auto pLiveNotices = guitest::TestPageServices::Make();
    // The collector is attached only now, so it holds nothing but what the next stream change
    // might say.
    GXM::AttachPageServices(pLive, pLiveNotices);
    wnd.SwitchStream(2);
    // The change to stream 2 has no device to work on, so stream and channel stay as they were and
    // the operator is told nothing.
    EXPECT_EQ(1, pLive->OpenedStreamType());
    EXPECT_EQ("DEMO-IPC-01$1$0$0", pLive->Channel().toStdString());
    EXPECT_TRUE(pLiveNotices->Notices().isEmpty()) << pLiveNotices->Notices().join("; ").toStdString();
    skin_test::Save(wnd.grab().toImage(), "alarmdetail-module-live-stream");
    // The window is released before the query component it was given is cancelled and detached.
    wnd.Release();
    query.CanncelQueryRequest();
    query.DetachComponent();
}

// The live pane of an analysis camera draws its overlays, switched in the cell menu's "IVS Cover".
TEST_F(AlarmDetailSim, TheLivePaneOfAnAnalysisCameraSwitchesItsOverlays)
{
    GXM::QFAlarmManageRealVideoDlg pane(nullptr, true, "QAlarmManageRealVideoDlg");
    ASSERT_EQ(0, pane.Init(&m_stream, &m_render, m_init->OwnDeviceInfo()));
    ASSERT_EQ(0, pane.SetIvsDrawComponent(&m_ivs));
    ASSERT_TRUE(live_test::Show(pane, 500, 400));
    // Asks for the menu again at each call, so its entries show the present state and no pointer
    // to an older menu is used.
    const auto cover = [&] {
        QMenu* pMenu = pane.CellMenu(QPoint(10, 10));
        return pMenu->findChild<QMenu*>("menuIvsCover");
    };
    // The linkage menu: "IVS Cover" and whether it is on, then each overlay entry checked,
    // unchecked or not checkable.
    const auto menuState = [&] {
        // Works like the helper of the record pane, with the entry's name in front: the cover
        // entry enabled, with the first overlay checked and the second not, gives "cover on x o".
        QMenu* pMenu = pane.CellMenu(QPoint(10, 10));
        std::string state;
        for (QAction* pEntry : pMenu->actions()) {
            state += pEntry->text() == QObject::tr("IVS Cover") ? "cover" : "other";
            state += pEntry->isEnabled() ? " on" : " off";
            for (QAction* pSub : pEntry->menu() ? pEntry->menu()->actions() : QList<QAction*>())
                state += pSub->isCheckable() ? (pSub->isChecked() ? " x" : " o") : " -";
        }
        return state;
    };
    EXPECT_EQ("cover off - -", menuState()) << "a free cell has the menu too";
    ASSERT_GT(pane.OpenRealVideo("DEMO-PC-01$1$0$0", 0), 0);
    // Opening only starts the stream; the overlays can be judged once the cell is bound to it.
    ASSERT_TRUE(live_test::WaitFor([&] { return pane.IsBound(); }));
    EXPECT_TRUE(pane.IsIvsAttached());
    EXPECT_EQ("cover on x x", menuState());
    // The right click on the cell opens it; the chosen entry switches that overlay.
    EXPECT_EQ(2, alarmtest::ChooseFromContextMenu(pane.Cell(),
                                                  {QObject::tr("IVS Cover"), QObject::tr("IVS Object")}));
    EXPECT_EQ("cover on x o", menuState());
    // Puts the second overlay back on, so both are on when the first one is switched through its
    // menu entry.
    EXPECT_EQ(0, pane.SwitchIvsShow(2));
    QMenu* pCover = cover();
    ASSERT_NE(nullptr, pCover);
    EXPECT_TRUE(pCover->menuAction()->isEnabled());
    QAction* pRule = pCover->findChild<QAction*>("actIvsRule");
    ASSERT_NE(nullptr, pRule);
    EXPECT_TRUE(pRule->isChecked());
    // Triggering the entry takes the same path as an operator's choice. Only overlay 1 may change;
    // overlay 2 must stay on.
    pRule->trigger();
    EXPECT_FALSE(pane.IvsShown(1));
    EXPECT_TRUE(pane.IvsShown(2));
    EXPECT_FALSE(cover()->findChild<QAction*>("actIvsRule")->isChecked());
    EXPECT_EQ(0, pane.SwitchIvsShow(2));
    EXPECT_FALSE(pane.IvsShown(2));
    // There are only the overlays 1 and 2, so any other number is refused with -1.
    EXPECT_EQ(-1, pane.SwitchIvsShow(3));

    // A recorder's camera draws none; its overlays are fresh again.
    ASSERT_GT(pane.OpenRealVideo("DEMO-NVR-01$1$0$0", 0), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pane.IsBound(); }));
    EXPECT_FALSE(pane.IsIvsAttached());
    EXPECT_EQ("cover off - -", menuState());
    EXPECT_EQ(-1, pane.SwitchIvsShow(1));
    // Overlay 1 had been switched off on the previous camera. Finding it on shows that opening
    // another camera resets it, and that the refused switch just above changed nothing.
    EXPECT_TRUE(pane.IvsShown(1));
    pane.Release();
}

// The centre lists a record file while its device exists, with an empty channel
// name when the channel cannot be found; the times read as the client's clock.
TEST_F(AlarmDetailSim, RecordFilesAreListedWhileTheirDeviceExists)
{
    GXM::QFAlarmManageDetailListDlg pane(true);
    pane.SetDeviceInfoComponent(m_init->OwnDeviceInfo());
    // Builds a record file that differs only in its channel. The two times lie 600 seconds apart,
    // so a mix-up of the begin and end columns would be noticed.
    const auto file = [](const char* pszChannel) {
        GXM::AlarmRecordFile f;
        f.strChannelId = pszChannel;
        f.item.nBeginTime = 1782000000;
        f.item.nEndTime = 1782000600;
        f.item.nValue1 = 2;
        return f;
    };
    ASSERT_EQ(0, pane.AddRecordFile(file("DEMO-IPC-01$1$0$0")));
    EXPECT_FALSE(pane.RecordModel()->item(0, 1)->text().isEmpty());
    // The expected text comes from the same clock conversion and not from a fixed string, so the
    // check holds in any time zone.
    EXPECT_EQ(QNoDstDateTime::fromTime_t(1782000000).toString("yyyy-MM-dd hh:mm:ss"),
              pane.RecordModel()->item(0, 2)->text());
    EXPECT_EQ(QNoDstDateTime::fromTime_t(1782000600).toString("yyyy-MM-dd hh:mm:ss"),
              pane.RecordModel()->item(0, 3)->text());
    // The device exists but has no such channel, so the file is still listed, only without a name.
    ASSERT_EQ(0, pane.AddRecordFile(file("DEMO-IPC-01$1$0$57")));
    EXPECT_TRUE(pane.RecordModel()->item(1, 1)->text().isEmpty());
    // Here the device itself is unknown: the file is refused, and the row count below shows that
    // no row was left behind.
    EXPECT_EQ(-1, pane.AddRecordFile(file("NO-SUCH-DEVICE$1$0$0")));
    EXPECT_EQ(2, pane.RecordModel()->rowCount());
}

namespace {
// The platform's picture server holds the pictures of its intelligent-video alarms.
class AlarmPictureSim : public AlarmCentreSim {
protected:
    // The picture server is started and filled first because its address goes into the platform's
    // configuration, which has to be in place before the base set-up runs.
    void SetUp() override
    {
        m_ftp.SetLogin("kva", "pic-pass");
        ASSERT_EQ(0, m_ftp.Start());
        QImage picture(480, 270, QImage::Format_RGB32);
        picture.fill(QColor(0x3d, 0x8b, 0xfd));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The picture is encoded in memory, so the server can offer it without a file on disk.
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG"));
        m_ftp.AddFile("pics/ivs-1.jpg", bytes.toStdString());
        for (const auto& picture : platformsim::SimAlarmServer::DemoPictures())
            m_ftp.AddFile("pics/" + picture.first, picture.second);
        m_sim.SetFtpConfig(1, m_ftp.Url("pics"), "kva", "pic-pass");
        AlarmCentreSim::SetUp();
    }
    void TearDown() override
    {
        // The client side is taken down while the picture server still runs, so a download under
        // way does not lose its server first.
        AlarmCentreSim::TearDown();
        m_ftp.Stop();
    }
    // Lists the paths asked for so far, to be added to the message when a picture does not arrive.
    std::string Log()
    {
        std::string strLog = "asked:";
        for (const std::string& path : m_ftp.Requests())
            strLog += " " + path;
        return strLog;
    }
    // Opens the pushed alarm as the intelligent-video alarm whose picture is strPicture.
    void OpenAsIvs(const std::string& strId, const std::string& strPicture)
    {
        ASSERT_EQ(1, m_ads.Push(Motion(strId)));
        GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == strId; }, 60000));
        // Works on a copy, so the alarm in the table keeps its own type and description. The type
        // makes it an intelligent-video alarm, and the description carries the name of the picture
        // to fetch.
        auto alarm = std::make_shared<GXM::Alarm_Info>(*pAll->At(0));
        alarm->m_nAlarmType = 302;
        alarm->m_strAlarmDesc = strPicture;
        emit m_centre->RealTime()->sgnDbClickedAlarmInfo(alarm);
    }

    platformsim::SimFtpServer m_ftp;
};
}  // namespace

TEST_F(AlarmPictureSim, AnIvsAlarmsPictureIsDownloadedIntoThePicturePageAndAMissingOneSaysSo)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    // A failed ASSERT leaves only the helper it stands in, so this wrapper is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(OpenAsIvs("P-1", "ivs-1.jpg"));
    GXM::QAlarmManageDetailInfoDlg* pDetail = m_centre->Detail();
    QFAlarmManageDetailPlayDlg* pPlay = pDetail->PlayPane();
    QTest::mouseClick(pPlay->Radio(QFAlarmManageDetailPlayDlg::ShowPicture), Qt::LeftButton);
    GXM::QFAlarmManagePicShowDlg* pPic = pPlay->PicturePane();
    ASSERT_TRUE(live_test::WaitFor([&] { return pPic->PictureLoaded(); }, 60000)) << Log();
    EXPECT_TRUE(pPic->SaveButton()->isEnabled());
    // Pending paint and layout events are handled first, so the grabbed image shows the picture
    // that was just loaded.
    QApplication::processEvents();
    const QImage shot = skin_test::Save(pDetail->grab().toImage(), "alarmcentre-detail-ivs-picture");
    const QRect area(pPic->PictureArea()->mapTo(pDetail, QPoint(0, 0)), pPic->PictureArea()->size());
    EXPECT_GT(skin_test::CountNear(shot, area, QColor(0x3d, 0x8b, 0xfd), 40),
              area.width() * area.height() / 2)
        << "the downloaded picture fills the page";

    // A picture the server does not have: the page says so and offers nothing to save.
    const auto pPicNotices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pPic, pPicNotices);
    // The picture of the first alarm is still loaded at this point, so the checks below also show
    // that it does not stay under the failed one.
    ASSERT_NO_FATAL_FAILURE(OpenAsIvs("P-2", "no-such.jpg"));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return pPicNotices->Notices().contains("Download IVS alarm picture failed!"); }, 60000));
    EXPECT_FALSE(pPic->PictureLoaded());
    EXPECT_FALSE(pPic->SaveButton()->isEnabled());

    // The next alarm shown starts without the last one's picture.
    ASSERT_NO_FATAL_FAILURE(OpenAsIvs("P-5", "ivs-1.jpg"));
    ASSERT_TRUE(live_test::WaitFor([&] { return pPic->PictureLoaded(); }, 60000)) << Log();
    ASSERT_EQ(1, m_ads.Push(Motion("P-6")));
    GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == "P-6"; }));
    // This is a plain motion alarm and is passed on unchanged. The checks follow without a wait,
    // so the old picture must be gone as soon as the signal has been handled.
    emit m_centre->RealTime()->sgnDbClickedAlarmInfo(pAll->At(0));
    EXPECT_FALSE(pPic->PictureLoaded());
    EXPECT_FALSE(pPic->SaveButton()->isEnabled());
}

TEST_F(AlarmPictureSim, ThePictureIsAskedForWithoutItsFolderOrItsNameAndItsFailureIsTold)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    const QString strFolder = GXM::QAppPaths::PictureFolder() + QStringLiteral("IVSPicture");
    const struct {
        // The first case names no picture and the second cannot have its folder. The id is also
        // printed when a check fails, to tell which case it was.
        const char* id;
        const char* picture;  // what the alarm's description names
        bool blocked;         // a file stands where the folder would be made
    } cases[] = {{"P-3", "", false}, {"P-4", "ivs-1.jpg", true}};
    // Either request fails, and only a request sent can fail.
    for (const auto& c : cases) {
        // Both kinds of leftover are cleared, a folder with its contents or a plain file, so each
        // case starts with nothing at that path.
        QDir(strFolder).removeRecursively();
        QFile::remove(strFolder);
        if (c.blocked) {
            // Opening the file for writing creates it, and it stays behind when the object closes
            // at the end of the block. A folder of the same name cannot be made then.
            QFile block(strFolder);
            ASSERT_TRUE(block.open(QIODevice::WriteOnly));
        }
        ASSERT_NO_FATAL_FAILURE(OpenAsIvs(c.id, c.picture));
        GXM::QFAlarmManagePicShowDlg* pPic = m_centre->Detail()->PlayPane()->PicturePane();
        // New services for each case, so the message of the first case cannot satisfy the wait of
        // the second. The failure is told later through the event loop, so attaching them after
        // the opening is early enough.
        const auto pNotices = guitest::TestPageServices::Make();
        GXM::AttachPageServices(pPic, pNotices);
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return pNotices->Notices().contains("Download IVS alarm picture failed!"); }, 60000))
            << c.id;
        EXPECT_FALSE(pPic->PictureLoaded()) << c.id;
    }
    // The file left by the second case is removed, as it would otherwise keep later tests from
    // creating the picture folder.
    QFile::remove(strFolder);
}

TEST_F(AlarmPictureSim, TheDemosTripwireAlarmShowsThePictureItNamesOnThePlatformsPictureServer)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    ASSERT_TRUE(WaitForFirstReport());
    // The demo scheme takes its tripwire alarms (a scheme of face alarms would show the face the same way).
    const struct {
        uint32_t nType;
        const char* pszTypeName;
        const char* pszShot;
        QColor drawn;  // a colour the drawn picture has plenty of
    } cases[] = {{302, "cross line detection", "alarmcentre-detail-tripwire-picture", QColor(176, 168, 150)}};
    for (const auto& c : cases) {
        // Draws from the rotation until an alarm of the wanted type comes up, so the loop relies
        // on the rotation containing that type.
        platformsim::SimAlarmServer::Alarm demo = m_ads.NextDemoAlarm();
        while (demo.type != c.nType)
            demo = m_ads.NextDemoAlarm();
        demo.alarmId = "DEMO-PIC-" + std::to_string(c.nType);
        // The requests made so far are counted before the push, so that only those caused by this
        // alarm are looked at below.
        const size_t nAsked = m_ftp.Requests().size();
        ASSERT_EQ(1, m_ads.Push(demo));
        GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
        ASSERT_TRUE(live_test::WaitFor(
            [&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == demo.alarmId; }));
        // Unlike in OpenAsIvs, the alarm is opened just as it arrived, so its type and picture
        // name must have come through the alarm server by themselves.
        emit m_centre->RealTime()->sgnDbClickedAlarmInfo(pAll->At(0));
        // The operator reads the type by its name in the base information.
        QStandardItemModel* pBase = m_centre->Detail()->ListPane()->BaseModel();
        ASSERT_GT(pBase->rowCount(), 2);
        EXPECT_EQ(QObject::tr(c.pszTypeName), pBase->item(2, 1)->text()) << c.nType;
        QFAlarmManageDetailPlayDlg* pPlay = m_centre->Detail()->PlayPane();
        QTest::mouseClick(pPlay->Radio(QFAlarmManageDetailPlayDlg::ShowPicture), Qt::LeftButton);
        GXM::QFAlarmManagePicShowDlg* pPic = pPlay->PicturePane();
        ASSERT_TRUE(live_test::WaitFor([&] { return pPic->PictureLoaded(); }, 60000))
            << c.nType << " " << Log();
        const std::vector<std::string> asked = m_ftp.Requests();
        // At least one new request must exist, as the loop below would pass without checking
        // anything if there were none.
        ASSERT_GT(asked.size(), nAsked);
        for (size_t i = nAsked; i < asked.size(); ++i)
            EXPECT_EQ("pics/" + demo.message, asked[i]) << "the picture the alarm names";
        QApplication::processEvents();
        const QImage shot = skin_test::Save(m_centre->Detail()->grab().toImage(), c.pszShot);
        const QRect area(pPic->PictureArea()->mapTo(m_centre->Detail(), QPoint(0, 0)),
                         pPic->PictureArea()->size());
        // The colour covers only part of the drawn picture, so an eighth of the area is enough
        // here, where the single-coloured pictures need more than half.
        EXPECT_GT(skin_test::CountNear(shot, area, c.drawn, 30), area.width() * area.height() / 8) << c.nType;
    }
}

}  // namespace alarmtest
