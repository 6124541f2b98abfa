// The demo's alarm rotation with both demo schemes: every alarm of it reaches the
// alarm centre's table, and only those with linked videos reach the linkage window.
#include <QPushButton>
#include <QStandardItemModel>

#include <set>
#include <string>
#include <vector>

#include "AlarmCentreSimFixture.h"
#include "client/components/AlarmConfigData.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"

namespace alarmtest {

namespace {

// Sends the simulated alarm server's demo alarms through a logged-in alarm centre and compares
// what the windows show with what was pushed. The fixture installs the schemes and time templates
// before login, and both tests read model 0 of the real-time page, the table that lists the
// alarms. Neither test relies on its first alarms until the analysis has read the schemes: one
// test polls for both schemes and then sends a warm-up alarm, the other keeps pushing fresh alarms
// until one shows. After that, the first test checks which alarms and cameras are listed, and the
// second handles an alarm and looks for the result on the server.
class AlarmDemoRotationSim : public AlarmCentreSim {
protected:
    void BeforeLogIn() override
    {
        platformsim::InstallDemoRecordScheme(m_sim.Groups());
        platformsim::InstallDemoTimeTemplates(m_sim.Groups());
    }
    // Reads the model afresh at each call, so it can be polled inside WaitFor. Being a set, the
    // result says nothing about row order or about an id listed twice.
    std::set<std::string> TableIds() const
    {
        std::set<std::string> ids;
        GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
        for (int n = 0; n < pAll->rowCount(); ++n)
            ids.insert(pAll->At(n)->m_strAlarmId);
        return ids;
    }
};

// Admin holds no alarm right on the alarm host's zones 1 and 2: their alarms stay off the centre.
bool OnAZoneWithoutTheAlarmRight(const platformsim::SimAlarmServer::Alarm& a)
{
    // Both conditions must hold. The channel is not looked at, so every type 2 alarm of this host
    // counts as being without the right, while its other types still have to show.
    return a.deviceId == "DEMO-AH-01" && a.type == 2;
}

}  // namespace

TEST_F(AlarmDemoRotationSim, EveryDemoAlarmReachesTheTableAndOnlyTheLinkedOnesTheLinkageWindow)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    std::vector<platformsim::SimAlarmServer::Alarm> rotation;
    // The drawn alarms get the ids D-0 to D-10, so each of the eleven can be told apart later even
    // when two come from the same source.
    for (int n = 0; n < 11; ++n) {
        rotation.push_back(m_ads.NextDemoAlarm());
        rotation.back().alarmId = "D-" + std::to_string(n);
    }
    // The first one, the analysis having read both schemes, is on the table.
    const platformsim::SimAlarmServer::Alarm* pFirst = nullptr;
    // The warm-up must be an alarm that shows in the table without any linked video. A linked one
    // could add a row to the linkage window and upset the count at the end. pFirst points into the
    // vector, so nothing may be appended to rotation after this.
    for (const auto& a : rotation)
        if (!pFirst && !platformsim::DemoSchemeLinks(a.deviceId, a.channel, a.type) &&
            !OnAZoneWithoutTheAlarmRight(a))
            pFirst = &a;
    ASSERT_NE(nullptr, pFirst);
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::AlarmConfigData config;
        return m_alarm->GetAlarmConfigBySchemeName("Demo watch", config) == 0 &&
               m_alarm->GetAlarmConfigBySchemeName("Demo records", config) == 0;
    })) << "the analysis holds both schemes";
    // The warm-up is a copy under its own id. The original is still pushed with the rotation and
    // has to arrive by itself.
    platformsim::SimAlarmServer::Alarm warm = *pFirst;
    warm.alarmId = "warm-0";
    ASSERT_EQ(1, m_ads.Push(warm));
    ASSERT_TRUE(live_test::WaitFor([&] { return TableIds().count(warm.alarmId) == 1; }))
        << "an alarm of the scheme without links reached the table";

    std::set<std::string> expected;
    // Sources are keyed by device and channel, so two linked alarms of one camera make a single
    // entry, just as they are expected to make a single row in the window.
    std::set<std::string> linkedSources;
    for (const auto& a : rotation) {
        ASSERT_EQ(1, m_ads.Push(a)) << a.alarmId;
        if (!OnAZoneWithoutTheAlarmRight(a))
            expected.insert(a.alarmId);
        if (platformsim::DemoSchemeLinks(a.deviceId, a.channel, a.type))
            linkedSources.insert(a.deviceId + "$" + std::to_string(a.channel));
    }
    // Eleven distinct ids were pushed, so nine expected ones mean that exactly two fell on the
    // zones without the alarm right.
    ASSERT_EQ(9u, expected.size());
    ASSERT_EQ(4u, linkedSources.size());
    std::set<std::string> missing;
    // The set is declared outside the lambda and refilled at each poll, so after a timeout the
    // message can name an alarm from the last poll.
    EXPECT_TRUE(live_test::WaitFor([&] {
        const std::set<std::string> shown = TableIds();
        missing.clear();
        for (const std::string& id : expected)
            if (shown.count(id) == 0)
                missing.insert(id);
        return missing.empty();
    })) << missing.size()
        << " demo alarms never reached the table, " << *missing.begin() << " among them";
    // The window lists the four linked cameras' alarms and nothing of the others.
    GXM::QAlarmLinkListShowDlg* pList = m_link->ListPanel();
    // The row count is read only once nothing is waiting any more, as alarms still queued could
    // add rows later.
    EXPECT_TRUE(live_test::WaitFor([&] { return m_link->Waiting() == 0 && m_link->isVisible(); }));
    EXPECT_EQ(int(linkedSources.size()), pList->SourceModel()->rowCount());
}

// A device's alarm stands on the device's first camera: the row names both, and its handling
// reaches the alarm server for that alarm.
TEST_F(AlarmDemoRotationSim, ADeviceAlarmStandsOnItsFirstCameraAndItsHandlingReachesTheServer)
{
    ASSERT_TRUE(live_test::Show(*m_centre, 1200, 700));
    GXM::QAlarmTableModel* pAll = m_centre->RealTime()->Model(0);
    std::string strId;
    int nTry = 0;
    // The first one waits for the analysis to have read the schemes.
    ASSERT_TRUE(live_test::WaitFor([&] {
        // Each attempt pushes a new id, DEV-0, DEV-1 and so on, and gives it one second to show.
        // The id is kept in strId, so when the loop ends it names the alarm that arrived and not
        // an earlier attempt.
        platformsim::SimAlarmServer::Alarm fault;
        fault.alarmId = strId = "DEV-" + std::to_string(nTry++);
        fault.deviceId = "DEMO-NVR-01";
        fault.type = 205;
        fault.message = "Recorder reports a device fault";
        m_ads.Push(fault);
        return live_test::WaitFor([&] { return TableIds().count(strId) == 1; }, 1000);
    }));
    ASSERT_EQ(strId, pAll->At(0)->m_strAlarmId);
    // The row's alarm object is held on to because the wait after the handling polls the state of
    // this same object.
    const GXM::AlarmInfoPtr alarm = pAll->At(0);
    EXPECT_EQ("DEMO-NVR-01", alarm->m_strDevId);
    EXPECT_EQ("DEMO-NVR-01$1$0$0", alarm->m_strChnId) << "the device's first camera";
    const auto cell = [&](int nColumn) {
        return pAll->data(pAll->index(0, nColumn), Qt::DisplayRole).toString();
    };
    EXPECT_EQ("Office Recorder", cell(GXM::QAlarmTableModel::ColDevice));
    EXPECT_EQ("Reception", cell(GXM::QAlarmTableModel::ColChannel));

    // The batch button works on checked rows, so the row's box has to be ticked before the click.
    pAll->setData(pAll->index(0, GXM::QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    m_centre->RealTime()->findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    GXM::QAlarmManageAlarmDealWithDlgEx* pDeal = m_centre->RealTime()->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible());
    pDeal->ChooseState(GXM::Alarm_DealWith_Ignored);
    pDeal->OkButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return alarm->m_nDealState == GXM::Alarm_DealWith_Ignored; }));
    bool bKept = false;
    // The server must keep the alarm under the device's own id with channel 0, although the row
    // shows a camera. Choosing Ignored arrives there as mask 8.
    for (const auto& a : m_ads.Kept())
        if (a.alarmId == strId)
            bKept = a.dealMask == 8 && a.deviceId == "DEMO-NVR-01" && a.channel == 0;
    EXPECT_TRUE(bKept) << "the server holds the handling of the device's alarm";
    EXPECT_TRUE(m_services->Notices().contains("Alarm process successfully!"));
}

}  // namespace alarmtest
