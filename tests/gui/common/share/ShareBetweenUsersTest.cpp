// Video sharing between two operators logged in to the platform simulator at
// once, each with the sharing service the shell holds: the users' tree with
// their online state, a share sent from one dialog and received in the other
// operator's list, and the list's rows opened.
#include "DmsLoginTest.h"
#include "LiveTestSupport.h"
#include "Module/RWSDKModuleFactory.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/share/CFLSendAlarmListDlg.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/common/share/QRealMonitorUserNotify.h"
#include "gui/common/share/QUserOrgTree.h"
#include "gui/support/TestPageServices.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidgetItemIterator>

#include <cstring>

namespace {

// The tests name channels by the ids in this document, so an id changed here has to change in the
// Record() calls and in the expected lists as well.
const char kOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/><Device id="CP"/></Department>
<Devices>
  <Device id="DEV1" type="1" name="Gate encoder" ip="127.0.0.1" port="37777" user="admin" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="0">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1011" cameraType="1"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="1011" cameraType="1"/>
    </UnitNodes>
  </Device>
  <!-- A checkpoint (device type 501): a camera, and a lane that only its bay record lists. -->
  <Device id="CP" type="327681" name="North checkpoint" ip="127.0.0.1" port="37778" user="admin" status="1">
    <UnitNodes type="1" index="0" channelnum="2" subType="0">
      <Channel id="CP$1$0$0" name="Lane camera" channelType="1" status="1" rights="1011" cameraType="1"/>
      <Channel id="CP$1$0$1" name="Lane 1" channelType="2" status="1" rights="1011"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// A live share of one channel, ready for OnOpenUserNotifyDlg(). The dialog looks the device and
// channel names up by the id, so the id must be one that kOrg lists.
RWSdk::ShareVideoInfo Record(const char* pszChannel)
{
    RWSdk::ShareVideoInfo record;
    // Whatever is not set below reads as zero. Clearing it this way is allowed only as long as the
    // struct is plain data.
    std::memset(&record, 0, sizeof record);
    // The size keeps an overlong id inside the array and always ends it with a zero.
    std::snprintf(record.szCameraId, sizeof record.szCameraId, "%s", pszChannel);
    record.nType = 1;
    record.nSubStream = 1;
    return record;
}

void Shoot(QWidget* pWidget, const char* pszName)
{
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pWidget->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png");
}

// Two complete clients in one process. The admin's side uses the entity and device component of
// the base fixture, the operator's side has its own and exists only after LogInOperator(). Both
// sides share one m_services, so Boxes() lists the questions of either of them.
class ShareBetweenUsers : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        // An ASSERT inside a helper leaves just that helper. The wrapper makes SetUp stop too,
        // instead of going on without simulators or a login.
        ASSERT_NO_FATAL_FAILURE(StartSims(kOrg, {"DEV1"}));
        // OperatorId() later finds this account in the users' tree by its name.
        m_sim.SetUser("operator", "operator");
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV1$1$0$1"));
        // Comes before the loop below, which hands out the dialog and the list as pages.
        m_admin.InitDialogs();
        for (QWidget* pPage : {static_cast<QWidget*>(m_admin.Dialog()), static_cast<QWidget*>(m_admin.List()),
                               &m_adminPage, &m_operatorPage})
            GXM::AttachPageServices(pPage, m_services);
        ASSERT_EQ(m_admin.RegisterCallBack(m_entity.get()), 0);
        ASSERT_EQ(m_admin.SetDeviceInfoComponent(m_pDevice), 0);
        // The user document arrives some time after the registration, and a share request made
        // before it does nothing, so the tests must not start earlier.
        ASSERT_TRUE(live_test::WaitFor([&] { return !m_admin.UserOrgDocument().isEmpty(); }));
    }
    void TearDown() override
    {
        // Callbacks go first, while both entities still live, then the component lets go of the
        // second entity, and only then is that entity destroyed. A test that has logged the
        // operator out itself, or never logged it in, passes through here as well.
        m_operator.UnRegisterCallBack();
        m_admin.UnRegisterCallBack();
        if (m_pSecond)
            m_pSecond->DetachComponent();
        m_second.reset();
        DmsLoginTest::TearDown();
    }
    // The second operator logs in as the application would, with a service of its own.
    void LogInOperator()
    {
        // Made anew at each login, as a test may destroy it to play the operator leaving.
        m_second.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_second->Init());
        m_pSecond = static_cast<GXM::CLoginOperation*>(m_secondHolder.GetComponent());
        m_pSecond->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        // The entity and the listener have to be in place before Login(): the wait below reads the
        // steps that the listener records, and a step reported earlier would be missed.
        ASSERT_EQ(0, m_pSecond->SetIRWSDKEntity(m_second.get()));
        ASSERT_EQ(0, m_pSecond->SetListener(&m_secondSteps));
        ASSERT_EQ(0, m_pSecond->Login("127.0.0.1", m_sim.Port(), "operator", "operator"));
        // A zero from Login() does not yet mean that the client is ready. The rest of the setup
        // needs the device component, so it waits for the last step.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_secondSteps.Has("Client Init OK"); }, 60000));
        m_operator.InitDialogs();
        GXM::AttachPageServices(m_operator.Dialog(), m_services);
        GXM::AttachPageServices(m_operator.List(), m_services);
        ASSERT_EQ(m_operator.RegisterCallBack(m_second.get()), 0);
        ASSERT_EQ(m_operator.SetDeviceInfoComponent(m_pSecond->OwnDeviceInfo()), 0);
        // The page that a received share opens in; it comes back as the second argument of
        // sngOpenShareVideo.
        m_operator.SetCurRealMonitorCtrl(&m_operatorPage);
    }
    // The operator's id, as the admin's tree lists it.
    int OperatorId()
    {
        // Searched anew on each call, so no item pointer is kept. The result is -1 when no item
        // carries the name.
        for (QTreeWidgetItemIterator it(m_admin.Dialog()->Tree()); *it != nullptr; ++it)
            if ((*it)->text(0) == "operator")
                return (*it)->data(0, GXM::QUserOrgTree::Role_UserId).toInt();
        return -1;
    }

    GXM::QAlarmSendCtrl m_admin;
    GXM::QAlarmSendCtrl m_operator;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_second;
    GXM::CClientInitInstance m_secondHolder;
    // Set from login to logout. TearDown() detaches whatever is still set here, so a test that
    // detaches the component itself must also set this to null.
    GXM::CLoginOperation* m_pSecond = nullptr;
    gui_test::InitSteps m_secondSteps;
    // Plain widgets in place of the monitoring pages; the code under test gets them just as
    // pointers to pass on.
    QWidget m_adminPage;
    QWidget m_operatorPage;
    // The questions asked since the last ClearBoxes().
    QStringList Boxes() const
    {
        // Starts at the mark, so questions already dealt with do not turn up in a later
        // comparison.
        QStringList texts;
        for (int n = m_nSeen; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts;
    }
    // Moves the mark to the end and leaves the recorded questions themselves alone.
    void ClearBoxes() { m_nSeen = m_services->Questions().size(); }
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    int m_nSeen = 0;
};

TEST_F(ShareBetweenUsers, AShareReachesTheOnlineReceiverWhoseListOpensItAndLogoutsGreyTheReceiver)
{
    // Before any document a share request does nothing; with it the dialog names the first record.
    GXM::QRealMonitorUserNotify* pDlg = m_admin.Dialog();
    // Yard goes first and Gate second. The sender's dialog therefore names Yard, while the
    // receiver, who puts each new record on top, ends with Gate in row 0 as serial 2 and Yard in
    // row 1.
    m_admin.OnOpenUserNotifyDlg(&m_adminPage, {Record("DEV1$1$0$2"), Record("DEV1$1$0$1")}, 2);
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }));
    EXPECT_EQ(pDlg->DeviceEdit()->toolTip(), "Gate encoder");
    EXPECT_EQ(pDlg->ChannelEdit()->toolTip(), "Yard");
    ASSERT_EQ(pDlg->Records().size(), 2);
    GXM::QUserOrgTree* pTree = pDlg->Tree();
    ASSERT_NE(pTree->UserItem(OperatorId()), nullptr);
    EXPECT_FALSE(pTree->IsOnline(OperatorId())) << "not logged in yet";

    // The operator logs in: the platform tells the admin, whose tree lets the operator be ticked.
    ASSERT_NO_FATAL_FAILURE(LogInOperator());
    // The online state comes as a notice through the simulator, so it is polled rather than read
    // once.
    ASSERT_TRUE(live_test::WaitFor([&] { return pTree->IsOnline(OperatorId()); }));
    Shoot(pDlg, "share-to-users");

    // Nobody ticked, a remark too long, then a remark with markup sent to the operator.
    pDlg->SendButton()->click();
    EXPECT_EQ(Boxes(), QStringList{"Please Choose One Onlineuser"});
    pTree->UserItem(OperatorId())->setCheckState(0, Qt::Checked);
    // One character over the limit of 80.
    pDlg->RemarkEdit()->setPlainText(QString(81, 'x'));
    // Drops the question about the missing user, so the next comparison sees just the one about
    // the remark.
    ClearBoxes();
    pDlg->SendButton()->click();
    EXPECT_EQ(Boxes(), QStringList{"Remark's max length is 80"});
    EXPECT_TRUE(pDlg->isVisible());
    pDlg->RemarkEdit()->setPlainText("<b>gate</b> & yard");
    pDlg->SendButton()->click();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_EQ(pTree->UserItem(OperatorId())->checkState(0), Qt::Unchecked) << "a sent dialog starts afresh";

    // The operator's list shows both records, newest on top, the markup as it was typed.
    GXM::CFLSendAlarmListDlg* pList = m_operator.List();
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->isVisible(); }, 60000));
    QStandardItemModel* pModel = pList->Model();
    // Fatal on purpose: with fewer rows item() gives null, and the lines below would dereference
    // it.
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->item(0, GXM::CFLSendAlarmListDlg::Col_Serial)->text(), "2");
    EXPECT_EQ(pModel->item(0, GXM::CFLSendAlarmListDlg::Col_ChannelName)->text(), "Gate");
    EXPECT_EQ(pModel->item(1, GXM::CFLSendAlarmListDlg::Col_ChannelName)->text(), "Yard");
    EXPECT_EQ(pModel->item(0, GXM::CFLSendAlarmListDlg::Col_PlayType)->text(), "RealVedio");
    EXPECT_EQ(pModel->item(0, GXM::CFLSendAlarmListDlg::Col_Sender)->text(), "admin");
    EXPECT_EQ(pModel->item(0, GXM::CFLSendAlarmListDlg::Col_Remark)->text(), "<b>gate</b> & yard");
    Shoot(pList, "shares-received");
    EXPECT_TRUE(pList->Table()->visualRect(pModel->index(1, GXM::CFLSendAlarmListDlg::Col_Sender)).isValid())
        << "the table shows the rows";
    EXPECT_FALSE(m_admin.List()->isVisible()) << "the sender gets no copy";

    // Nothing ticked is refused; the header's box ticks both, which open in the operator's page.
    ClearBoxes();
    // Found by its object name, so renaming the button in the dialog breaks this lookup.
    pList->findChild<QPushButton*>("btnOk")->click();
    EXPECT_EQ(Boxes(), QStringList{"Please select one channel!"});
    QSignalSpy opened(&m_operator, &GXM::QAlarmSendCtrl::sngOpenShareVideo);
    // Emits what the header sends when its box is clicked, which ticks the rows without aiming at
    // a pixel.
    emit pList->Header()->checkAllRows(0, true);
    EXPECT_EQ(pList->Header()->SectionState(0), QStyle::State_On);
    pList->findChild<QPushButton*>("btnOk")->click();
    ASSERT_EQ(opened.count(), 1);
    // The ids come in table order from the top, so Gate is first although it was sent second.
    EXPECT_EQ(opened.at(0).at(0).toStringList(), (QStringList{"DEV1$1$0$1", "DEV1$1$0$2"}));
    EXPECT_EQ(opened.at(0).at(1).value<QWidget*>(), &m_operatorPage);
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(pModel->item(0, 0)->checkState(), Qt::Unchecked) << "the rows stay, unticked";

    // The operator leaves: the admin's tree greys the user again.
    m_operator.UnRegisterCallBack();
    m_pSecond->DetachComponent();
    // Keeps TearDown() from detaching the component a second time.
    m_pSecond = nullptr;
    m_second.reset();
    EXPECT_TRUE(live_test::WaitFor([&] { return !pTree->IsOnline(OperatorId()); }, 60000));
}

// A window share names its channel from the channel record, a checkpoint's too;
// a plate share of a checkpoint names the bay.
TEST_F(ShareBetweenUsers, AWindowShareNamesTheChannelRecordAndAPlateShareTheBay)
{
    // Naming the channel is the sender's business alone, so the operator does not log in here.
    GXM::QRealMonitorUserNotify* pDlg = m_admin.Dialog();
    m_admin.OnOpenUserNotifyDlg(&m_adminPage, {Record("CP$1$0$0")}, 1);
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->isVisible(); }));
    EXPECT_EQ(pDlg->DeviceEdit()->toolTip(), "North checkpoint");
    EXPECT_EQ(pDlg->ChannelEdit()->toolTip(), "Lane camera");
    // The dialog is still open from the window share. The plate share replaces both names at once,
    // without a wait.
    m_admin.OnOpenANPRUserNotifyDlg({"CP$1$0$1"});
    EXPECT_EQ(pDlg->DeviceEdit()->toolTip(), "North checkpoint");
    EXPECT_EQ(pDlg->ChannelEdit()->toolTip(), "Lane 1");
}

// The service passes a ticked recorded-video share on as it stands.
TEST(ReceivedShares, TheServiceRelaysARecordedVideoShareWithItsSourceAndTime)
{
    // Never registered with an entity: the way from the list's signal to the service's needs no
    // platform.
    GXM::QAlarmSendCtrl service;
    service.InitDialogs();
    GXM::CFLSendAlarmListDlg* pList = service.List();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->OnInsertSendAlarm("C3", "admin", "", "yard", 2, 3), 1);
    pList->Model()->item(0, 0)->setCheckState(Qt::Checked);
    // Read back from the row, so the check below does not depend on what time it holds.
    const QString strTime = pList->Model()->item(0, GXM::CFLSendAlarmListDlg::Col_Time)->text();
    QSignalSpy playback(&service, &GXM::QAlarmSendCtrl::sngOpenSharePlaybackVideo);
    QSignalSpy live(&service, &GXM::QAlarmSendCtrl::sngOpenShareVideo);
    pList->OnOkBtnClick();
    ASSERT_EQ(playback.count(), 1);
    EXPECT_EQ(playback.at(0).at(0).toString(), "C3");
    // The source type of the insert above, which travels along with the channel id.
    EXPECT_EQ(playback.at(0).at(1).toInt(), 3);
    EXPECT_EQ(playback.at(0).at(2).toString(), strTime);
    EXPECT_EQ(live.count(), 0);
}

TEST(ReceivedShares, TheListKeepsTheNewestHundredAndSortsTicksByKind)
{
    GXM::CFLSendAlarmListDlg list;
    QSignalSpy live(&list, &GXM::CFLSendAlarmListDlg::sgnOpenVideoByChannelID);
    QSignalSpy playback(&list, &GXM::CFLSendAlarmListDlg::sgnOpenPlayBackByChannelID);
    QSignalSpy anpr(&list, &GXM::CFLSendAlarmListDlg::sgnOpenANPRByChannelID);
    // A row needs a channel id and a sender. Without either the insert returns 0 and adds nothing,
    // which the row numbers below rely on.
    EXPECT_EQ(list.OnInsertSendAlarm("", "admin", "", "", 1, 1), 0);
    EXPECT_EQ(list.OnInsertSendAlarm("C1", "", "", "", 1, 1), 0);
    struct Row {
        const char* pszId;
        int nPlayType;
        int nSrcType;
        const char* pszText;
    };
    // Play type 2 is a recording only with source 2 or 3. C4 has source 9 and counts as live, both
    // in its text here and when it is opened below.
    const Row rows[] = {
        {"C1", 0, 1, "RealVedio"},
        {"C2", 2, 2, "DevicePlayBackVideo"},
        {"C3", 2, 3, "CenterPlayBackVideo"},
        {"C4", 2, 9, "RealVedio"},
        {"C5", 3, 1, "ANPRPic"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(list.OnInsertSendAlarm(row.pszId, "admin", "", "", row.nPlayType, row.nSrcType), 1);
    QStandardItemModel* pModel = list.Model();
    // The newest row is on top, so rows[0] (C1) is in table row 4 and rows[4] (C5) in row 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pModel->item(4 - i, GXM::CFLSendAlarmListDlg::Col_PlayType)->text(), rows[i].pszText);

    // Goes by channel id, since a row's number changes with each insert.
    auto tick = [&](const char* pszId) {
        for (int r = 0; r < pModel->rowCount(); ++r)
            if (pModel->item(r, GXM::CFLSendAlarmListDlg::Col_Channel)->text() == pszId)
                pModel->item(r, 0)->setCheckState(Qt::Checked);
    };
    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&list, pServices);
    // Two recorded videos at once open nothing; one with live and ANPR rows opens all three kinds.
    tick("C2");
    tick("C3");
    tick("C1");
    list.OnOkBtnClick();
    EXPECT_EQ(pServices->AskedTexts(), "Playback only select one channel!");
    EXPECT_EQ(live.count() + playback.count() + anpr.count(), 0);
    // The refusal has kept the ticks, so C3 must be cleared by hand. From the top the rows are C5,
    // C4, C3, C2, C1, which puts C3 at 5 - 3 = 2.
    pModel->item(pModel->rowCount() - 3, 0)->setCheckState(Qt::Unchecked);  // C3
    tick("C4");
    tick("C5");
    list.OnOkBtnClick();
    ASSERT_EQ(live.count(), 1);
    // C4 lies above C1 in the table and so comes first.
    EXPECT_EQ(live.at(0).at(0).toStringList(), (QStringList{"C4", "C1"}));
    ASSERT_EQ(playback.count(), 1);
    EXPECT_EQ(playback.at(0).at(0).toString(), "C2");
    EXPECT_EQ(playback.at(0).at(1).toInt(), 2);
    ASSERT_EQ(anpr.count(), 1);
    EXPECT_EQ(anpr.at(0).at(0).toStringList(), QStringList{"C5"});

    // The 101st row pushes out the oldest; serials go on.
    for (int i = 0; i < 96; ++i)
        list.OnInsertSendAlarm(QString("D%1").arg(i), "admin", "", "", 1, 1);
    // 5 rows and 96 more make 101, so C1 has dropped out, C2 is now the last row and the top one
    // has serial 101.
    EXPECT_EQ(pModel->rowCount(), 100);
    EXPECT_EQ(pModel->item(99, GXM::CFLSendAlarmListDlg::Col_Channel)->text(), "C2");
    EXPECT_EQ(pModel->item(0, 0)->text(), "101");
    list.OnInsertSendAlarm("E", "admin", "", "", 1, 1);
    EXPECT_EQ(pModel->rowCount(), 100);
    // The serial counts inserts, not rows: it goes on to 102 while the table stays at 100.
    EXPECT_EQ(pModel->item(0, 0)->text(), "102");
}

}  // namespace
