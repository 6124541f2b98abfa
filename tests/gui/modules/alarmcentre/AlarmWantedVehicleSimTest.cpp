// A wanted vehicle raised by the checkpoint picture server travels through
// the SDK's checkpoint notices and the alarm analysis to the centre, which
// opens its pictures from the bay's picture server.
#include <QLabel>
#include <QPushButton>
#include <QWebView>

#include "AlarmCentreSimFixture.h"
#include "cfl/client/CFLCULogin.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/modules/alarmcentre/QAlarmLinkCellGrid.h"
#include "gui/modules/alarmcentre/QAlarmLinkControlBtnDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkVideoWndDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"
#include "platformsim/SimAnprServer.h"
#include "platformsim/SimPictureServer.h"

namespace alarmtest {

namespace {

class WantedVehicleSim : public AlarmCentreSim {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_pcs.Start());
        ASSERT_EQ(0, m_pictures.Start());
        m_sim.SetServers(12, {{"pcs-1", m_pcs.Address()}});
        platformsim::InstallDemoWantedScheme(m_sim.Groups());
        AlarmCentreSim::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1));
    }
    void TearDown() override
    {
        AlarmCentreSim::TearDown();
        m_pcs.Stop();
        m_pictures.Stop();
        for (const std::string& failure : m_pcs.Role().Failures())
            ADD_FAILURE() << "PCS simulator: " << failure;
    }
    // The scheme files come one at a time after log-in: the wanted-vehicle one is in force once
    // the alarm analysis holds its settings.
    bool WaitForWantedScheme()
    {
        return live_test::WaitFor([&] {
            GXM::AlarmConfigData config;
            return m_alarm->GetAlarmConfigBySchemeName("Wanted vehicles", config) == 0;
        });
    }
    platformsim::SimAnprServer::WantedAlarm Wanted(int nSerial, const std::string& strPlate)
    {
        platformsim::SimAnprServer::WantedAlarm a;
        a.deviceId = "DEMO-BAY-01";
        a.channel = 1;
        a.plate = strPlate;
        a.plateColor = 1;
        a.carColor = 2;
        a.way = 2;
        a.time = static_cast<int32_t>(time(nullptr));
        a.pictureHost = "127.0.0.1";
        a.picturePort = m_pictures.Port();
        const std::string name = "wanted-" + std::to_string(nSerial) + ".jpg";
        m_pictures.AddPicture(name, strPlate);
        a.pictures.push_back("bay/" + name);
        return a;
    }

    platformsim::SimAnprServer m_pcs;
    platformsim::SimPictureServer m_pictures;
};

// The same with the linkage window playing its linked videos, the simulator's
// media address serving GStreamer's colour bars.
class WantedVehicleLinkSim : public WantedVehicleSim {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        WantedVehicleSim::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_EQ(0, m_link->SetVideoComponents(&m_stream, &m_render, m_init->OwnDeviceInfo()));
    }
    void TearDown() override
    {
        // The window goes before the components it plays through, and they before the SDK.
        m_link.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        WantedVehicleSim::TearDown();
    }

    gui_test::BarsServer m_bars;
    GXM::CRealStreamOperation m_stream;
    GXM::Render m_render;
};

}  // namespace

TEST_F(WantedVehicleSim, TheCheckpointServersAlarmOpensThePictureWindowWithTheVehicle)
{
    GXM::QAlarmManageBayPicShowDlg* pDlg = m_centre->BayPictures();
    ASSERT_FALSE(pDlg->isVisible());
    QSignalSpy loaded(PictureView(pDlg, 0), &QWebView::loadFinished);
    ASSERT_TRUE(WaitForWantedScheme());
    int nSerial = 1;
    ASSERT_EQ(1, m_pcs.PushWantedAlarm(Wanted(nSerial, "W" + std::to_string(10000 + nSerial))));
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }))
        << "no wanted-vehicle alarm reached the centre";
    const QString strPlate = pDlg->Value("m_labelCarNOValue")->text();
    EXPECT_TRUE(strPlate.startsWith("W1")) << strPlate.toStdString();
    EXPECT_EQ("Yellow", pDlg->Value("m_labelCarBkColorValue")->text());
    EXPECT_EQ("Red", pDlg->Value("m_labelCarColorValue")->text());
    ASSERT_TRUE(live_test::WaitFor([&] { return loaded.count() > 0; }));
    EXPECT_TRUE(loaded.last().at(0).toBool());
    const std::vector<std::string> served = m_pictures.Requests();
    EXPECT_NE(served.end(),
              std::find(served.begin(), served.end(), "/wanted-" + std::to_string(nSerial) + ".jpg"));
    // The same alarm stands in the real-time table, from the bay's lane.
    EXPECT_TRUE(live_test::WaitFor([&] { return m_centre->RealTime()->TotalCount() > 0; }));
    skin_test::Save(pDlg->grab().toImage(), "alarmcentre-wanted-vehicle-from-checkpoint");

    // One more alarm waits behind the one shown: each is delivered once.
    ASSERT_EQ(0, pDlg->Waiting());
    ASSERT_EQ(1, m_pcs.PushWantedAlarm(Wanted(++nSerial, "NEXT1")));
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->Waiting() >= 1; }));
    // A second one behind it on the same connection: a repeat of the first came before it.
    ASSERT_EQ(1, m_pcs.PushWantedAlarm(Wanted(++nSerial, "NEXT2")));
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->Waiting() >= 2; }));
    EXPECT_EQ(2, pDlg->Waiting());
}

TEST_F(WantedVehicleSim, ABaysAlarmIsHandledOnTheAlarmServerAndABatchWithAFailureSaysSo)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1400, 700));
    ASSERT_TRUE(WaitForFirstReport());
    GXM::QAlarmManageAlarmShowDlg* pShow = m_centre->RealTime();
    GXM::QAlarmTableModel* pAll = pShow->Model(0);
    ASSERT_EQ(1, m_ads.Push(Motion("M-1")));
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pAll->rowCount() > 0 && pAll->At(0)->m_strAlarmId == "M-1"; }));
    // The bay's alarm, newest on top, so its answer comes before the motion alarm's.
    ASSERT_TRUE(WaitForWantedScheme());
    const int nSerial = 101;
    ASSERT_EQ(1, m_pcs.PushWantedAlarm(Wanted(nSerial, "B" + std::to_string(nSerial))));
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->At(0)->m_strChnId.rfind("DEMO-BAY-01$", 0) == 0; }))
        << "no bay alarm reached the table";
    const GXM::AlarmInfoPtr bay = pAll->At(0);
    EXPECT_EQ(327, bay->m_nAlarmType);
    EXPECT_FALSE(bay->m_strAlarmId.empty()) << "an alarm without an id gets the table's serial";
    const GXM::AlarmInfoPtr motion = pAll->At(1);
    ASSERT_EQ("M-1", motion->m_strAlarmId);
    EXPECT_EQ("North Gate Bay", bay->m_strDevName);
    EXPECT_EQ("Gate Out", bay->m_strChnName) << "a checkpoint's lane is named by its lane record";

    // The alarm server does not know the bay's alarm: of the two, one fails. Both rows take the
    // state the answers carry; the operator reads the success and the refusal.
    guitest::NoticeLog notices(*m_services);
    for (int nRow : {0, 1})
        pAll->setData(pAll->index(nRow, GXM::QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    pShow->findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    GXM::QAlarmManageAlarmDealWithDlgEx* pDeal = pShow->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible());
    pDeal->ChooseState(GXM::Alarm_DealWith_Resolved);
    pDeal->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() == 2; })) << notices.Count();
    QStringList told = {notices.TakeFirst(), notices.TakeFirst()};
    told.sort();
    EXPECT_EQ("Alarm process failed (error", told[0].left(27).toStdString()) << told[0].toStdString();
    EXPECT_EQ("Alarm process successfully!", told[1]);
    EXPECT_EQ(GXM::Alarm_DealWith_Resolved, motion->m_nDealState);
    EXPECT_EQ(GXM::Alarm_DealWith_Resolved, bay->m_nDealState)
        << "a refused answer's state reaches the rows too";

    // Once the server takes the bay's handlings, the bay's lane is found and the handling goes through.
    m_ads.AcceptHandlingsOf("DEMO-BAY-01");
    pShow->View(0)->selectRow(0);
    pAll->setData(pAll->index(0, GXM::QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    pShow->findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    ASSERT_TRUE(pDeal->isVisible());
    ASSERT_EQ(bay, pDeal->HeldAlarm());
    pDeal->ChooseState(GXM::Alarm_DealWith_Ignored);
    pDeal->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return bay->m_nDealState == GXM::Alarm_DealWith_Ignored; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return notices.Count() == 1; }));
    EXPECT_EQ("Alarm process successfully!", notices.TakeFirst());
    const std::vector<platformsim::SimAlarmServer::Alarm> handled = m_ads.ForeignHandlings();
    ASSERT_EQ(1u, handled.size());
    EXPECT_EQ(bay->m_strAlarmId, handled[0].alarmId);
    EXPECT_EQ("DEMO-BAY-01", handled[0].deviceId);
    EXPECT_EQ(1u, handled[0].channel) << "the bay's lane";
    EXPECT_EQ(327u, handled[0].type);
}

// The wanted vehicle's scheme links the gate's entry lane: the linkage window
// lists it by name, plays it in its grid, and "Open videos" brings it back
// once closed.
TEST_F(WantedVehicleLinkSim, TheLinkageWindowListsAndPlaysTheLaneTheSchemeLinks)
{
    GXM::QAlarmLinkListShowDlg* pList = m_link->ListPanel();
    GXM::QAlarmLinkCellGrid* pGrid = m_link->VideoPanel()->Grid();
    ASSERT_TRUE(WaitForWantedScheme());
    const int nSerial = 201;
    ASSERT_EQ(1, m_pcs.PushWantedAlarm(Wanted(nSerial, "L" + std::to_string(nSerial))));
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_link->isVisible() && pList->SourceModel()->rowCount() > 0;
    })) << "no wanted vehicle brought up the linkage window";
    QStandardItemModel* pVideos = pList->VideoModel();
    ASSERT_EQ(1, pVideos->rowCount()) << "the lane the scheme links";
    EXPECT_EQ("DEMO-BAY-01$1$0$0", pVideos->index(0, 2).data().toString().toStdString());
    EXPECT_EQ("Gate In", pVideos->index(0, 3).data().toString().toStdString());
    EXPECT_EQ(0, pList->OutputModel()->rowCount()) << "the scheme switches no output";
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideos->index(0, 4).data().toString() == "open success"; }))
        << pVideos->index(0, 4).data().toString().toStdString() << "; " << pGrid->CellNotice(0).toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->FrameCount(0) > 5; }, 60000)) << "the lane plays";
    skin_test::Save(m_link->grab().toImage(), "alarmcentre-linkage-wanted-vehicle");

    // Closed by the bar's button and opened again by it.
    QPushButton* pOpen = m_link->ButtonBar()->OpenVideoButton();
    ASSERT_EQ("close video", pOpen->text().toStdString());
    pOpen->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideos->index(0, 4).data().toString() == "close"; }));
    EXPECT_EQ("open video", pOpen->text().toStdString());
    pOpen->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return pVideos->index(0, 4).data().toString() == "open success"; }));
    const int nFrames = pGrid->FrameCount(0);
    EXPECT_TRUE(live_test::WaitFor([&] { return pGrid->FrameCount(0) > nFrames + 5; }, 60000))
        << "the lane plays again";
}

}  // namespace alarmtest
