// A wanted vehicle raised by the checkpoint picture server travels through
// the SDK's checkpoint notices and the alarm analysis to the centre, which
// opens its pictures from the bay's picture server.
#include <QLabel>
#include <QWebView>

#include "AlarmCentreSimFixture.h"
#include "cfl/client/CFLCULogin.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"
#include "gui/support/LiveTestSupport.h"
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

}  // namespace

TEST_F(WantedVehicleSim, TheCheckpointServersAlarmOpensThePictureWindowWithTheVehicle)
{
    GXM::QAlarmManageBayPicShowDlg* pDlg = m_centre->BayPictures();
    ASSERT_FALSE(pDlg->isVisible());
    QSignalSpy loaded(pDlg->View(0), &QWebView::loadFinished);
    // The scheme files come one at a time after log-in: push until the wanted-vehicle one is in force.
    int nSerial = 0;
    ASSERT_TRUE(live_test::WaitFor([&] {
        ++nSerial;
        m_pcs.PushWantedAlarm(Wanted(nSerial, "W" + std::to_string(10000 + nSerial)));
        return live_test::WaitFor([&] { return pDlg->isVisible(); }, 1000);
    })) << "no wanted-vehicle alarm reached the centre";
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
    EXPECT_FALSE(live_test::WaitFor([&] { return pDlg->Waiting() > 1; }, 1500));
}

}  // namespace alarmtest
