// The talk page over its session, without the platform: test forms of the talk,
// render and device information components, answered by the case. Each state the
// session takes shows in the view: the audio bar's talk and broadcast buttons, the
// result line, the broadcast list and what the operator is told.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/GetGroupMsg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/modules/talk/TalkSession.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "gui/support/TestTalkComponents.h"
#include "gui/support/TreeDoubleClick.h"
#include "support/UserFolders.h"

namespace GXM {
namespace {

using guitest::TestTalkDevices;

const std::string kGate = "GATE";
const std::string kYard = "YARD";
const std::string kOffline = "SHED";
const std::string kNoRight = "HALL";

const char kFree[] = "Soundtalk is free now";
const char kGateAsked[] = "Device IP:10.0.0.1   Device Name:gate    is request SoundTalk";
const char kGateTalking[] = "Device IP:10.0.0.1   Device Name:gate       SoundTalking";
const char kYardRuns[] = "Device IP:10.0.0.2   Device Name:yard    SoundTalk";

class TalkPage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(MakePage(&m_entity, nullptr)); }
    // The page over the entity, its trees fed by the worker when one is given; shown on its talk side.
    void MakePage(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pWorker)
    {
        m_devices.Add(kGate, {"gate", "10.0.0.1", 1, true});
        m_devices.Add(kYard, {"yard", "10.0.0.2", 1, true});
        m_devices.Add(kOffline, {"shed", "10.0.0.3", 0, true});
        m_devices.Add(kNoRight, {"hall", "10.0.0.4", 1, false});
        m_page.reset(new QTalkMonitorCtrl);
        AttachPageServices(m_page.get(), m_services);
        if (pWorker)
            m_page->SetTreeMsgTransfer(pWorker);
        ASSERT_EQ(0, m_page->Init(pEntity, &m_devices, &m_talk, &m_render, &m_stream));
        // Started without asking for the audio parameters.
        m_page->SetAutoAdjust(true);
        ASSERT_TRUE(live_test::Show(*m_page, 900, 600));
        auto* pTalkSide = m_page->findChild<QRadioButton*>("m_pTalkRadioBtn");
        ASSERT_NE(nullptr, pTalkSide);
        QTest::mouseClick(pTalkSide, Qt::LeftButton);
        m_pButton = m_page->AudioBar()->TalkButton();
        m_pLine = m_page->findChild<QLabel*>("m_labelResult");
        ASSERT_TRUE(m_pButton && m_pLine);
        ASSERT_TRUE(m_pButton->isVisible());
    }
    void TearDown() override
    {
        if (m_page)
            m_page->Release();
    }

    // The result line as the operator reads it: the whole of it is in the tip.
    std::string Line() const { return m_pLine->toolTip().toStdString(); }
    TalkState State() const { return m_page->Session().State(); }
    // What the page told the operator in a box since the mark, one " | " between.
    std::string Told(int nFrom) const
    {
        QStringList texts;
        for (int n = nFrom; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts.join(" | ").toStdString();
    }
    std::string NoticesSince(int nFrom) const
    {
        return m_services->Notices().mid(nFrom).join(" | ").toStdString();
    }
    int Asked() const { return m_services->Questions().size(); }
    ::testing::AssertionResult WaitForState(TalkState eState)
    {
        return live_test::WaitFor([&] { return State() == eState; }, "the session's state",
                                  [&] { return int(State()); });
    }

    kva_test::UserFolders m_folders;
    guitest::NullEntity m_entity;
    TestTalkDevices m_devices;
    guitest::TestTalkStream m_talk;
    guitest::TestTalkRender m_render;
    guitest::NullRealStream m_stream;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<QTalkMonitorCtrl> m_page;
    QCheckBox* m_pButton = nullptr;
    QLabel* m_pLine = nullptr;
};

// Asked, retried with the device's parameters, open, stopped by the button, refused: each
// state in the button, the line and the notices.
TEST_F(TalkPage, EachStateOfTheSessionShowsInTheButtonTheLineAndTheNotices)
{
    EXPECT_EQ(TalkState::Idle, State());
    EXPECT_EQ(kFree, Line());
    EXPECT_TRUE(m_pButton->isEnabled());
    EXPECT_FALSE(m_pButton->isChecked());

    ASSERT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ(TalkState::Requesting, State());
    EXPECT_EQ(kGate, m_page->Session().Device());
    EXPECT_EQ(kGateAsked, Line());
    EXPECT_FALSE(m_pButton->isChecked()) << "down only once the device took the talk";
    EXPECT_EQ(std::vector<std::string>{kGate}, m_talk.Started());
    EXPECT_EQ(1, m_render.OpenTalkPorts());

    // The device talks with other parameters: asked once more with them.
    m_talk.AnswerStart(17, 2, 16, 16000);
    ASSERT_TRUE(WaitForState(TalkState::Retrying));
    EXPECT_EQ((std::vector<std::string>{kGate, kGate}), m_talk.Started());
    EXPECT_EQ(std::vector<std::string>{kGate}, m_talk.Stopped());
    EXPECT_EQ(1, m_render.OpenTalkPorts()) << "the first port given back";
    EXPECT_EQ(kGateAsked, Line());
    EXPECT_FALSE(m_pButton->isChecked());

    const int nNotices = m_services->Notices().size();
    m_talk.AnswerStart(0);
    ASSERT_TRUE(WaitForState(TalkState::Talking));
    EXPECT_TRUE(m_pButton->isChecked());
    EXPECT_EQ(kGateTalking, Line());
    EXPECT_EQ("Succeed to open SoundTalk", NoticesSince(nNotices));

    // The operator's press on the button stops it; the stop's answer is told.
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    EXPECT_EQ(TalkState::Idle, State());
    EXPECT_EQ((std::vector<std::string>{kGate, kGate}), m_talk.Stopped());
    EXPECT_EQ(0, m_render.OpenTalkPorts());
    EXPECT_FALSE(m_pButton->isChecked());
    EXPECT_EQ(kFree, Line());
    m_talk.AnswerStop(0, kGate);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_services->Notices().contains("Succeed to close SoundTalk"); },
                           "the stop told", [&] { return m_services->Notices().join(" | "); }));
    EXPECT_TRUE(m_page->Session().Stopping().empty());

    // A refusal ends the asked talk; the line keeps its reason.
    ASSERT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ(TalkState::Requesting, State());
    m_talk.AnswerStart(5);
    ASSERT_TRUE(WaitForState(TalkState::Idle));
    EXPECT_EQ("Fail to open SoundTalk!  Error Code:  5.", Line());
    EXPECT_TRUE(m_services->Notices().contains("Fail to open SoundTalk!\nError Code:  5."));
    EXPECT_FALSE(m_pButton->isChecked());
    EXPECT_EQ(0, m_render.OpenTalkPorts());

    // A page taken away from the operator offers no button, and gives it back free.
    m_page->Disable();
    EXPECT_FALSE(m_pButton->isEnabled());
    m_page->Enable();
    EXPECT_TRUE(m_pButton->isEnabled());
    EXPECT_EQ(kFree, Line());
}

// Each reason the session gives for refusing a start is told in its words; nothing starts and
// the session stays idle.
TEST_F(TalkPage, ARefusedStartTellsTheSessionsReasonAndStartsNothing)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string device;
        const char* told;
    } cases[] = {
        {"offline", [] {}, kOffline, "Device is offline!"},
        {"no right", [] {}, kNoRight, "Device have not talk right!"},
        {"sound open", [this] { m_render.SetSoundPort(3); }, kGate, "Audio is open,can't open soundtalk!"},
        {"another page talks with it", [this] { m_talk.SetRun(1, kGate); }, kGate, "Device is soundtalking!"},
        {"another page talks with another", [this] { m_talk.SetRun(1, kYard); }, kGate,
         "Other device is soundtalking!"},
        {"another page broadcasts", [this] { m_talk.SetRun(2); }, kGate,
         "Client is broadcasting, can not talk!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_render.SetSoundPort(0);
        m_talk.SetRun(0);
        c.arrange();
        const int nAsked = Asked();
        EXPECT_EQ(-1, m_page->StartTalk(QString::fromStdString(c.device)));
        EXPECT_EQ(c.told, Told(nAsked));
        EXPECT_EQ(TalkState::Idle, State());
        EXPECT_TRUE(m_talk.Started().empty());
        EXPECT_EQ(0, m_render.OpenTalkPorts());
        EXPECT_FALSE(m_pButton->isChecked());
    }
    // A sound port that cannot be read does not hold a talk back.
    m_render.SetSoundPort(0);
    m_talk.SetRun(0);
    m_render.SetSoundUnknown(true);
    const int nAsked = Asked();
    EXPECT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ("", Told(nAsked));
    EXPECT_EQ(TalkState::Requesting, State());
}

// The button with no device chosen says so, and the line and button follow what the talk
// component runs for another page.
TEST_F(TalkPage, TheButtonWithoutADeviceSaysSoAndTheViewFollowsAnotherPagesTalk)
{
    const struct {
        int run;
        std::string device;
        const char* line;
        bool down;
    } cases[] = {
        {1, kYard, kYardRuns, true},
        {2, "", "Client is broadcasting", false},
        {0, "", kFree, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        m_talk.SetRun(c.run, c.device);
        const int nAsked = Asked();
        QTest::mouseClick(m_pButton, Qt::LeftButton);
        EXPECT_EQ("Please Select one device!", Told(nAsked));
        EXPECT_EQ(TalkState::Idle, State());
        EXPECT_EQ(c.line, Line());
        EXPECT_EQ(c.down, m_pButton->isChecked());
    }
    EXPECT_TRUE(m_talk.Started().empty());
}

// The organisation of the broadcast cases: the page's devices as its device information knows
// them, the one without the talk right (the trees do not show it) among them; rights in base 2,
// bit 14 the talk right.
std::string BroadcastSite()
{
    const struct {
        const std::string& id;
        const char* name;
        const char* status;
        const char* rights;
    } devices[] = {{kGate, "gate", "1", "100000000000001"},
                   {kYard, "yard", "1", "100000000000001"},
                   {kOffline, "shed", "0", "100000000000001"},
                   {kNoRight, "hall", "1", "1"}};
    std::string members;
    std::string records;
    int n = 0;
    for (const auto& d : devices) {
        members += "<Device id=\"" + d.id + "\"/>";
        records += "<Device id=\"" + d.id + "\" name=\"" + d.name + "\" ip=\"10.0.0." + std::to_string(++n) +
                   "\" status=\"" + d.status +
                   "\" type=\"1\" manufacturer=\"1\"><UnitNodes type=\"1\" index=\"0\" streamType=\"1\">"
                   "<Channel id=\"" +
                   d.id + "$1$0$0\" name=\"" + d.name + " camera\" channelType=\"1\" rights=\"" + d.rights +
                   "\"/></UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           records + "</Devices></Organization>";
}

// The page on its broadcast side. Its trees' worker reads the organisation from an SDK entity that
// never logs in, its parser loaded with the site; the worker builds the trees once told the
// organisation came, the notice the entity gives when the platform's answer is in.
class TalkBroadcastPage : public TalkPage {
protected:
    void SetUp() override
    {
        m_sdk.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_sdk->Init());
        std::string strSite = BroadcastSite();
        ASSERT_EQ(0, m_sdk->GetGroupParser(2)->LoadBuffer(&strSite[0], strSite.size(), 0));
        ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_sdk.get()));
        ASSERT_NO_FATAL_FAILURE(MakePage(m_sdk.get(), &m_worker));
        m_pTree = m_page->BroadcastTree();
        guitest::OrganisationBuilds builds(m_pTree->TreeCtrl());
        RWSdk::GetGroupMsg loaded;
        loaded.m_nKind = RWSdk::RWSDK_MSG_KIND_RESPONSE;
        CTreeMsgTransfer::OnRWSDKCallback(0, &loaded, &m_worker);
        ASSERT_TRUE(builds.WaitForFirst());
        ASSERT_TRUE(guitest::TreeBuilt(m_pTree->TreeCtrl()));
        auto* pSide = m_page->findChild<QRadioButton*>("m_pBroadcastRadioBtn");
        ASSERT_NE(nullptr, pSide);
        QTest::mouseClick(pSide, Qt::LeftButton);
        m_pBCButton = m_page->AudioBar()->BroadcastButton();
        ASSERT_TRUE(m_pBCButton && m_pBCButton->isVisible());
        ASSERT_TRUE(m_pTree->isVisible());
        ASSERT_NE(nullptr, m_pTree->FindItemById(kGate));
    }
    void TearDown() override
    {
        TalkPage::TearDown();
        m_page.reset();
        m_worker.UnInit();
    }

    // The list as the table shows it: a row's name, state and sound.
    QString Cell(int nRow, int nColumn) const
    {
        return m_page->BroadcastTable()->model()->index(nRow, nColumn).data().toString();
    }
    std::string States() const
    {
        QStringList rows;
        for (int r = 0; r < m_page->BroadcastTable()->model()->rowCount(); ++r)
            rows << Cell(r, 1) + ":" + Cell(r, 4) + ":" +
                        QString::number(
                            m_page->BroadcastTable()->model()->index(r, 5).data(Qt::UserRole).toInt());
        return rows.join(", ").toStdString();
    }
    void ClickSoundCell(int nRow)
    {
        QTableView* pTable = m_page->BroadcastTable();
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pTable->visualRect(pTable->model()->index(nRow, 5)).center());
    }
    // Clicks the item's check box in the tree with the mouse, once the rows stopped moving (a row
    // the list located was expanded).
    void ClickCheckBox(const std::string& strId)
    {
        TreeItem* pItem = m_pTree->FindItemById(strId);
        ASSERT_NE(nullptr, pItem) << strId;
        QDeviceTreeCtrl* pView = m_pTree->TreeCtrl();
        const QModelIndex index = pView->IndexFromItem(pItem);
        pView->scrollTo(index);
        ASSERT_TRUE(live_test::WaitFor([&] { return guitest::ViewState::Idle(pView); },
                                       "the tree's rows to stop moving"));
        pView->doItemsLayout();
        pView->scrollTo(index);
        QStyleOptionViewItem option;
        option.initFrom(pView);
        option.rect = pView->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            pView->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pView);
        ASSERT_FALSE(box.isEmpty()) << strId;
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    }
    bool Checked(const std::string& strId) const
    {
        TreeItem* pItem = m_pTree->FindItemById(strId);
        return pItem && pItem->GetCheckState() == 2;
    }
    ::testing::AssertionResult WaitForStates(const std::string& strStates)
    {
        return live_test::WaitFor([&] { return States() == strStates; }, "the list's states",
                                  [&] { return QString::fromStdString(States()); });
    }
    // The yard and the gate listed, in that order, from their boxes in the tree.
    void ListYardAndGate()
    {
        for (const std::string& strId : {kYard, kGate}) {
            ASSERT_NO_FATAL_FAILURE(ClickCheckBox(strId));
            ASSERT_TRUE(Checked(strId)) << strId;
        }
        ASSERT_EQ("yard:Not Opened:0, gate:Not Opened:0", States());
    }

    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_sdk;
    CTreeMsgTransfer m_worker;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    QCheckBox* m_pBCButton = nullptr;
};

// Listed from the tree, asked for, open or refused per device, listened to, stopped, broken off:
// each state in the list, the broadcast button, the line and what the operator is told.
TEST_F(TalkBroadcastPage, EachStateOfTheBroadcastShowsInTheListTheButtonAndTheNotices)
{
    // Nothing listed: the operator is told to choose.
    int nAsked = Asked();
    QTest::mouseClick(m_pBCButton, Qt::LeftButton);
    EXPECT_EQ("Please Select one device!", Told(nAsked));
    EXPECT_FALSE(m_pBCButton->isChecked());
    EXPECT_TRUE(m_services->TalkRequests().isEmpty());

    // The offline device is not taken; the one without the talk right is not in the tree.
    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(kOffline));
    EXPECT_FALSE(Checked(kOffline));
    EXPECT_EQ(nullptr, m_pTree->FindItemById(kNoRight));
    EXPECT_EQ("", States());
    ASSERT_NO_FATAL_FAILURE(ListYardAndGate());
    EXPECT_EQ("10.0.0.1", Cell(1, 2).toStdString());

    // Started: the format asked, both devices named, both rows asked for.
    QTest::mouseClick(m_pBCButton, Qt::LeftButton);
    ASSERT_EQ(1, m_services->TalkRequests().size());
    EXPECT_EQ(TalkUse::Broadcast, m_services->TalkRequests()[0].use);
    EXPECT_TRUE(m_page->Session().IsBroadcasting());
    EXPECT_TRUE(m_pBCButton->isChecked());
    EXPECT_EQ((std::vector<std::string>{kYard, kGate}), m_talk.BroadcastTo());
    EXPECT_EQ("yard:Requesting:0, gate:Requesting:0", States());
    EXPECT_EQ(1, m_render.OpenTalkPorts()) << "one port captures for every device";
    EXPECT_EQ("Client is broadcasting", Line());

    // The gate takes it, the yard refuses.
    m_talk.AnswerBroadcast(kGate, 0);
    m_talk.AnswerBroadcast(kYard, 5);
    ASSERT_TRUE(WaitForStates("yard:Fail to open:0, gate:Opened:2"));

    // The list stays as the broadcast took it: a box clicked gets its check back, with a word.
    nAsked = Asked();
    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(kGate));
    EXPECT_TRUE(Checked(kGate));
    EXPECT_EQ("Broadcasting,can't add to broadcast list!", Told(nAsked));
    EXPECT_EQ("yard:Fail to open:0, gate:Opened:2", States());

    // Listening to the gate plays its session on the port, and the tree shows it; a second click
    // ends it. The yard, refused, has nothing to hear.
    ClickSoundCell(1);
    EXPECT_EQ("yard:Fail to open:0, gate:Opened:1", States());
    EXPECT_EQ(m_talk.BroadcastSession(kGate), m_render.BoundSession());
    ASSERT_NE(nullptr, m_pTree->GetCurrentItem());
    EXPECT_EQ(kGate, m_pTree->GetCurrentItem()->GetId());
    ClickSoundCell(1);
    EXPECT_EQ("yard:Fail to open:0, gate:Opened:2", States());
    EXPECT_EQ(-1, m_render.BoundSession());
    ClickSoundCell(0);
    EXPECT_EQ("yard:Fail to open:0, gate:Opened:2", States());

    // Stopped by the button: every row back, the port given back, the page free.
    QTest::mouseClick(m_pBCButton, Qt::LeftButton);
    EXPECT_FALSE(m_page->Session().IsBroadcasting());
    EXPECT_FALSE(m_pBCButton->isChecked());
    EXPECT_EQ(1, m_talk.BroadcastStops());
    EXPECT_EQ(0, m_render.OpenTalkPorts());
    EXPECT_EQ("yard:Not Opened:0, gate:Not Opened:0", States());
    EXPECT_EQ(kFree, Line());

    // Started again, the one device that took it breaks off: its row says so and, none left open,
    // the broadcast ends by itself.
    QTest::mouseClick(m_pBCButton, Qt::LeftButton);
    ASSERT_TRUE(m_page->Session().IsBroadcasting());
    m_talk.AnswerBroadcast(kGate, 0);
    m_talk.AnswerBroadcast(kYard, 5);
    ASSERT_TRUE(WaitForStates("yard:Fail to open:0, gate:Opened:2"));
    m_talk.BreakOff(kGate);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return !m_page->Session().IsBroadcasting(); }, "the broadcast ended"));
    EXPECT_EQ("yard:Fail to open:0, gate:Talk Exception:0", States());
    EXPECT_FALSE(m_pBCButton->isChecked());
    EXPECT_EQ(2, m_talk.BroadcastStops());
    EXPECT_EQ(0, m_render.OpenTalkPorts());
    EXPECT_EQ(kFree, Line());

    // Once more, the gate breaks off while the yard is still being asked: the yard is asked no
    // more, so it reads not opened, and its late answer opens nothing.
    QTest::mouseClick(m_pBCButton, Qt::LeftButton);
    ASSERT_TRUE(m_page->Session().IsBroadcasting());
    m_talk.AnswerBroadcast(kGate, 0);
    ASSERT_TRUE(WaitForStates("yard:Requesting:0, gate:Opened:2"));
    m_talk.BreakOff(kGate);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return !m_page->Session().IsBroadcasting(); }, "the broadcast ended"));
    EXPECT_EQ("yard:Not Opened:0, gate:Talk Exception:0", States());
    EXPECT_EQ(3, m_talk.BroadcastStops());
    m_talk.AnswerBroadcast(kYard, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ("yard:Not Opened:0, gate:Talk Exception:0", States());
    EXPECT_FALSE(m_page->Session().IsBroadcasting());

    // Free again, the list may change: unchecked in the tree, a device leaves it; the others keep
    // what their last broadcast told.
    ASSERT_NO_FATAL_FAILURE(ClickCheckBox(kYard));
    EXPECT_FALSE(Checked(kYard));
    EXPECT_EQ("gate:Talk Exception:0", States());
}

// Each reason a broadcast does not start is told in its words (a cancelled format says nothing);
// nothing runs, the button stays up and the list as it was.
TEST_F(TalkBroadcastPage, ARefusedBroadcastTellsItsReasonAndLeavesTheListAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(ListYardAndGate());
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* told;
    } cases[] = {
        {"another page talks", [this] { m_talk.SetRun(1, kGate); }, "Device is soundtalking"},
        {"another page broadcasts", [this] { m_talk.SetRun(2); }, "Client is broadcasting!"},
        {"sound open", [this] { m_render.SetSoundPort(3); }, "Audio is open,can't broadcast!"},
        {"format cancelled", [this] { m_services->AnswerTalkFormat(std::nullopt); }, ""},
        {"component refuses", [this] { m_talk.RefuseBroadcasts(true); }, "Fail to broadcast!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_talk.SetRun(0);
        m_talk.RefuseBroadcasts(false);
        m_render.SetSoundPort(0);
        c.arrange();
        const int nAsked = Asked();
        QTest::mouseClick(m_pBCButton, Qt::LeftButton);
        EXPECT_EQ(c.told, Told(nAsked));
        EXPECT_FALSE(m_page->Session().IsBroadcasting());
        EXPECT_FALSE(m_pBCButton->isChecked());
        EXPECT_EQ(0, m_render.OpenTalkPorts());
        EXPECT_EQ("yard:Not Opened:0, gate:Not Opened:0", States());
    }
}

}  // namespace
}  // namespace GXM
