// The alarm-host records, counters and status board without a platform: the
// state rules, the rows of a host of many zones, the filters and the commands
// to checked hosts.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmSortProxyModel.h"
#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"

#include <QLabel>
#include <QPushButton>

using namespace GXM;

namespace {

// Builds a host with nZones zones that share its online state. Zone i gets the channel id
// "<host>$3$0$i" and the name "Zone i+1", so the seventeenth zone of host B is "B$3$0$16". The
// tests change single zones afterwards to get mixed hosts.
std::unique_ptr<AHostInfo> MakeHost(const QString& strId, int nZones, int nOnline, int nArm)
{
    std::unique_ptr<AHostInfo> pHost(new AHostInfo);
    pHost->strDevId = strId;
    pHost->strName = "Host " + strId;
    pHost->strIp = "10.0.0.1";
    pHost->nOnline = nOnline;
    pHost->nArm = nArm;
    for (int i = 0; i < nZones; ++i) {
        auto* pZone = new AHostDefenceInfo;
        pZone->strDevId = strId;
        pZone->strChnId = strId + "$3$0$" + QString::number(i);
        pZone->strName = "Zone " + QString::number(i + 1);
        pZone->nChnIndex = i;
        pZone->nOnline = nOnline;
        // A host's arm value may also be the offline one, as in the counter test; a zone gets only
        // armed or disarmed from here.
        pZone->nArm = nArm == AHOST_STATE_ARM ? AHOST_STATE_ARM : AHOST_STATE_DISARM;
        pHost->vecDefence.push_back(pZone);
    }
    return pHost;
}

}  // namespace

TEST(AlarmHostRecords, ZoneStatesFollowTheChannelBits)
{
    // The first three fields are the input and the last four the expected states. A false bKnown
    // means there are no channel bits, and the device's own online state is used.
    struct Case {
        bool bKnown;
        int nBits;
        bool bDeviceOnline;
        int nOnline, nArm, nBypass, nAlarm;
    };
    // The expected states are plain numbers, so a changed constant shows up here. In the first
    // case 1, 2 and 16 are set together and the offline bit wins: the armed and alarm bits are
    // ignored and nAlarm stays 0. In the fifth case 2 and 16 give armed (3) and in alarm (6) side
    // by side.
    const Case cases[] = {
        {true, 1 | 2 | 16, true, 2, 2, 2, 0},  // bit 0 decides alone: offline
        {true, 2, true, 1, 3, 0, 0},          {true, 4, true, 1, 4, 0, 0},
        {true, 8, true, 1, 4, 5, 0},                                         // bypassed, counted as such
        {true, 2 | 16, true, 1, 3, 0, 6},                                    // armed and in alarm
        {true, 0, true, 1, 0, 0, 0},          {false, 0, true, 1, 0, 0, 0},  // no bits: the device decides
        {false, 0, false, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new zone for each case, so that no state left by the case before can hide a field that
        // was not set.
        AHostDefenceInfo zone;
        ZoneStatesFromBits(c.bKnown, c.nBits, c.bDeviceOnline, zone);
        EXPECT_EQ(c.nOnline, zone.nOnline) << c.nBits;
        EXPECT_EQ(c.nArm, zone.nArm) << c.nBits;
        EXPECT_EQ(c.nBypass, zone.nBypass) << c.nBits;
        EXPECT_EQ(c.nAlarm, zone.nAlarm) << c.nBits;
    }
    // Each row holds whether the status is known, its bits, and the expected online and arm
    // states. A known status of 0 or 2 means offline (2, 2), 8 gives 3, 16 gives 4, and 1 gives
    // online with no arm state. An unknown status counts as online, again with no arm state.
    const int hostCases[][4] = {{1, 0, 2, 2},  {1, 2, 2, 2}, {1, 8, 1, 3},
                                {1, 16, 1, 4}, {1, 1, 1, 0}, {0, 0, 1, 0}};
    for (const auto& h : hostCases) {
        // No case expects -1, so an output the function leaves untouched fails the check.
        int nOnline = -1, nArm = -1;
        HostStatesFromStatus(h[0] != 0, h[1], nOnline, nArm);
        EXPECT_EQ(h[2], nOnline) << h[1];
        EXPECT_EQ(h[3], nArm) << h[1];
    }
}

TEST(AlarmHostRecords, CountersAndListTypes)
{
    QMapAHostInfo hosts;
    // The online host has one plain armed zone, one bypassed, one in alarm and one with no arm
    // state. Three of them hold the armed value, yet only two are counted as armed, so nArm is not
    // a simple tally of that field.
    auto pOn = MakeHost("A", 4, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    pOn->vecDefence[1]->nBypass = AHOST_STATE_BYPASS;
    pOn->vecDefence[2]->nAlarm = AHOST_STATE_ALARM;
    pOn->vecDefence[3]->nArm = AHOST_STATE_NONE;
    auto pOff = MakeHost("B", 3, AHOST_STATE_OFFLINE, AHOST_STATE_OFFLINE);
    for (AHostDefenceInfo* pZone : pOff->vecDefence)
        SetZoneOffline(*pZone);
    // The references are taken before the pointers move into the map. Moving a unique_ptr leaves
    // the host where it is, so they stay valid as long as the map keeps it, while pOn and pOff are
    // empty afterwards.
    AHostInfo& on = *pOn;
    AHostInfo& off = *pOff;
    hosts.emplace("A", std::move(pOn));
    hosts.emplace("B", std::move(pOff));
    AHostCountInfo expected;
    // Zones and hosts are counted side by side: the total is 4 + 3 zones, whereas nOnline and
    // nOffline count one host each.
    expected.nAll = 7;  // an offline host's zones count only here
    expected.nAlarm = 1;
    expected.nArm = 2;
    expected.nBypass = 1;
    expected.nOther = 1;
    expected.nOnline = 1;
    expected.nOffline = 1;
    EXPECT_TRUE(CountHosts(hosts) == expected);
    EXPECT_TRUE(CountHosts(QMapAHostInfo()) == AHostCountInfo());

    // list type: shown for the online armed host, the offline host
    const bool shown[][2] = {{true, true},   {true, false}, {false, true}, {true, false},
                             {false, false}, {true, false}, {true, false}, {false, false}};
    // The row number in the table is the list type. Type 0 shows both hosts, type 2 only the
    // offline one, and types 4 and 7 neither. The offline host appears in no list but 0 and 2.
    for (int nType = 0; nType < 8; ++nType) {
        EXPECT_EQ(shown[nType][0], IsHostShown(on, nType)) << nType;
        EXPECT_EQ(shown[nType][1], IsHostShown(off, nType)) << nType;
    }
}

// Fixture with a status board attached to test services that record the questions put to the
// operator. Each test gets its own board, so no rows are left over from another.
class AlarmHostBoard : public ::testing::Test {
protected:
    void SetUp() override { AttachPageServices(&m_board, m_services); }
    // Declared before the board, so it is destroyed after it: members go in reverse order.
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    QAlarmHostShowWnd m_board;
};

// A row holds 16 zones after the host's own column. 17 zones therefore take two rows, and the
// three hosts fill row 0, rows 1 and 2, and row 3.
TEST_F(AlarmHostBoard, HostsOfManyZonesSpanRowsAndLeaveCleanly)
{
    auto pSmall = MakeHost("S", 0, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    auto pBig = MakeHost("B", 17, AHOST_STATE_ONLINE, AHOST_STATE_DISARM);
    auto pLast = MakeHost("L", 2, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    QStandardItemModel* pModel = m_board.Model();
    // A null host is refused and adds no row; the count of 4 below would show one.
    ASSERT_EQ(-1, m_board.AddAlarmHost(nullptr, 0));
    for (AHostInfo* pHost : {pSmall.get(), pBig.get(), pLast.get()})
        ASSERT_EQ(0, m_board.AddAlarmHost(pHost, 0));
    ASSERT_EQ(4, pModel->rowCount());
    EXPECT_EQ(1, m_board.FirstRowOf("B"));
    EXPECT_EQ(2, m_board.Table()->rowSpan(1, 0));
    EXPECT_EQ(1, m_board.Table()->rowSpan(0, 0)) << "a host without zones takes one row, unspanned";
    // Zone 17 sits in the host's second row, first zone column.
    EXPECT_EQ(16, pModel->item(2, 1)->data(QAlarmHostShowWnd::RoleZoneIndex).toInt());
    // Cells past the last zone have no item at all, so code that walks a row must expect a null
    // pointer here.
    EXPECT_EQ(nullptr, pModel->item(2, 2));
    EXPECT_EQ(3, m_board.FirstRowOf("L"));

    // The host's two rows go together, which moves L from row 3 to row 1.
    ASSERT_EQ(0, m_board.RemoveAlarmHost("B"));
    EXPECT_EQ(2, pModel->rowCount());
    EXPECT_EQ(1, m_board.FirstRowOf("L")) << "the hosts below move up by the rows removed";
    EXPECT_EQ("Host L", pModel->item(1, 0)->text());

    // Filtered out by an update: its rows go too.
    pLast->nOnline = AHOST_STATE_OFFLINE;
    // The rows are cleared and added again under the online list. L is offline by now and is
    // turned away, so only S takes a row.
    m_board.ClearAllRows();
    m_board.AddAlarmHost(pSmall.get(), AHOST_STATE_ONLINE);
    m_board.AddAlarmHost(pLast.get(), AHOST_STATE_ONLINE);
    EXPECT_EQ(1, pModel->rowCount());
    pSmall->nOnline = AHOST_STATE_OFFLINE;
    // The -1 names no list type, and the online list the row was added under still applies: S is
    // offline now and loses its row.
    m_board.UpdateAlarmHost(pSmall.get(), -1);
    EXPECT_EQ(0, pModel->rowCount());
    EXPECT_EQ(-1, m_board.FirstRowOf("S"));
}

// The host's three zones are armed, disarmed and offline, in columns 1, 2 and 3, which lets one
// row show how the armed list treats each of them.
TEST_F(AlarmHostBoard, ArmedListEmptiesOtherZonesAndNamesStayText)
{
    auto pHost = MakeHost("M", 3, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    pHost->strName = "<b>Hall</b> & co";
    pHost->vecDefence[1]->nArm = AHOST_STATE_DISARM;
    pHost->vecDefence[2]->nOnline = AHOST_STATE_OFFLINE;
    m_board.AddAlarmHost(pHost.get(), AHOST_STATE_ARM);
    QStandardItemModel* pModel = m_board.Model();
    ASSERT_EQ(1, pModel->rowCount());
    EXPECT_FALSE(pModel->item(0, 1)->icon().isNull());
    EXPECT_TRUE(pModel->item(0, 2)->icon().isNull()) << "a disarmed zone is empty in the armed list";
    EXPECT_TRUE(pModel->item(0, 2)->toolTip().isEmpty());
    EXPECT_TRUE(pModel->item(0, 3)->icon().isNull());
    EXPECT_FALSE(pModel->item(0, 3)->toolTip().isEmpty()) << "an offline zone keeps its tip";
    // The name is the item's text, never markup; the tip escapes it.
    EXPECT_EQ("<b>Hall</b> & co", pModel->item(0, 0)->text());
    const QString strTip = pModel->item(0, 0)->toolTip();
    EXPECT_TRUE(strTip.contains("&lt;b&gt;Hall&lt;/b&gt; &amp; co")) << strTip.toStdString();

    // A double click opens the zone window for a zone the list shows, the offline one included,
    // not for the disarmed zone's empty cell.
    QDefenceDetailWnd* pDetail = m_board.DetailWnd();
    // The signal is emitted directly, without a mouse. Hiding the window before each step makes
    // sure a visible one was opened by this cell. Column n stands for zone n - 1, as column 0 is
    // the host.
    for (int nColumn : {2, 3, 1}) {
        pDetail->hide();
        emit m_board.Table()->doubleClicked(pModel->index(0, nColumn));
        EXPECT_EQ(nColumn != 2, pDetail->isVisible()) << nColumn;
        if (pDetail->isVisible()) {
            EXPECT_EQ(pHost->vecDefence[nColumn - 1]->strChnId, pDetail->ChannelId()) << nColumn;
        }
    }
    pDetail->hide();
}

// The zone window opens beside the pointer, moved left or up when it would pass the desktop's edge.
TEST(AlarmHostBoardPlace, TheZoneWindowStaysOnTheDesktop)
{
    const QSize window(300, 180), desktop(1920, 1080);
    const struct {
        QPoint at, expected;
    } cases[] = {
        {{100, 100}, {100, 100}}, {{1620, 100}, {1620, 100}}, {{1621, 100}, {1321, 100}},
        {{100, 900}, {100, 900}}, {{100, 901}, {100, 721}},   {{1700, 1000}, {1400, 820}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, QAlarmHostShowWnd::DetailPosition(c.at, window, desktop))
            << c.at.x() << "," << c.at.y();
}

// The hovered cell's tip is shown at the cell; a zone the list leaves out and an empty cell show none.
TEST_F(AlarmHostBoard, HoveredCellsShowTheirTipOverTheBoard)
{
    auto pHost = MakeHost("T", 3, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    pHost->vecDefence[1]->nArm = AHOST_STATE_DISARM;
    m_board.AddAlarmHost(pHost.get(), AHOST_STATE_ARM);
    m_board.resize(700, 300);
    m_board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_board));
    QTableView* pTable = m_board.Table();
    QStandardItemModel* pModel = m_board.Model();
    // Any tip still showing is hidden first, so that the wait below is not met by an old one.
    QToolTip::hideText();
    emit pTable->entered(pModel->index(0, 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return QToolTip::isVisible(); }));
    EXPECT_EQ(pModel->item(0, 1)->toolTip(), QToolTip::text());
    // The tip's colour and font are set by the board for the tool tip as such, so they are read
    // from QToolTip and not from the table.
    EXPECT_EQ(QColor(Qt::black), QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText));
    EXPECT_EQ(9, QToolTip::font().pointSize());
    // The disarmed zone is left out of the armed list: the tip stays as it was.
    emit pTable->entered(pModel->index(0, 2));
    EXPECT_EQ(pModel->item(0, 1)->toolTip(), QToolTip::text());
    // The host cell always has its tip; a cell past the zones hides it.
    emit pTable->entered(pModel->index(0, 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return QToolTip::text() == pModel->item(0, 0)->toolTip(); }));
    // Three zones fill columns 1 to 3, so column 9 is an empty cell. Qt hides a tip after a short
    // delay, hence the wait.
    emit pTable->entered(pModel->index(0, 9));
    ASSERT_TRUE(live_test::WaitFor([&] { return !QToolTip::isVisible(); }));
}

// The armed hosts take rows 0 and 1. The disarmed one has 20 zones and takes rows 2 and 3, which
// is why four check boxes are set for three hosts.
TEST_F(AlarmHostBoard, CommandsGoToCheckedHostsThatNeedThem)
{
    auto pArmed1 = MakeHost("A1", 2, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    auto pArmed2 = MakeHost("A2", 2, AHOST_STATE_ONLINE, AHOST_STATE_ARM);
    auto pDisarmed = MakeHost("D", 20, AHOST_STATE_ONLINE, AHOST_STATE_DISARM);
    pArmed2->strDevType = "12";
    for (AHostInfo* pHost : {pArmed1.get(), pArmed2.get(), pDisarmed.get()})
        m_board.AddAlarmHost(pHost, 0);
    QSignalSpy commands(&m_board, &QAlarmHostShowWnd::sgnAHostControl);
    QSignalSpy notices(&m_board, &QAlarmHostShowWnd::sgnShowNotifyMsg);

    m_board.OperateCheckedHosts(1);
    ASSERT_EQ(1, m_services->Questions().size()) << "nothing checked: the operator is told";
    EXPECT_EQ(QAlarmHostShowWnd::tr("Be sure to check a device first!"), m_services->Questions()[0].strText);
    EXPECT_EQ(Buttons::Ok, m_services->Questions()[0].buttons);
    EXPECT_EQ(0, commands.count());

    // Check all: the host of two rows is checked twice but armed once.
    m_board.Model()->item(0, 0)->setCheckState(Qt::Checked);
    m_board.Model()->item(1, 0)->setCheckState(Qt::Checked);
    m_board.Model()->item(2, 0)->setCheckState(Qt::Checked);
    m_board.Model()->item(3, 0)->setCheckState(Qt::Checked);
    m_board.OperateCheckedHosts(1);
    ASSERT_EQ(1, commands.count());
    // Only the disarmed host needs arming, so one command goes out for its two checked rows.
    // takeFirst also empties the spy, and the next count starts from zero.
    EXPECT_EQ((QVariantList{"D", 1, 1}), commands.takeFirst());
    ASSERT_EQ(1, notices.count());
    // The hosts that are armed already are gathered into one notice, in row order, instead of one
    // notice each.
    EXPECT_EQ(QString("Host A1") + QAlarmHostShowWnd::tr("and") + "Host A2" +
                  QAlarmHostShowWnd::tr(" already Arm!"),
              notices.takeFirst().at(0).toString());

    m_board.OperateCheckedHosts(3);
    // The two commands are for A1 and D; A2 has device type 12 and is named in the notice instead.
    // The command's third argument is not the operation number: operation 3 is sent as 6, while
    // operation 1 above went out as 1.
    EXPECT_EQ(2, commands.count()) << "clear alarm skips device type 12";
    EXPECT_EQ(6, commands.at(0).at(2).toInt());
    ASSERT_EQ(1, notices.count());
    EXPECT_TRUE(notices.takeFirst().at(0).toString().startsWith("Host A2"));
    // An operation number the board does not handle sends nothing, so the count stays at the 2
    // from before.
    m_board.OperateCheckedHosts(7);
    EXPECT_EQ(2, commands.count());
}

TEST(DefenceDetail, ShowsTheZoneAndOffersBypassOnlyWhereItApplies)
{
    // A label for failure messages, then the zone's values and the host's device type, then what
    // the window must show. The bypass text is checked even where the button is hidden.
    struct Case {
        const char* name;
        QString zoneName;
        int online, arm, bypass, alarm;
        QString devType;
        QString shownName;
        QString state;
        bool bypassShown;
        QString bypassText;
    };
    // Sixteen characters are one more than the window shows, so the first two cases stand on
    // either side of the limit: 15 stay whole, and 16 become the first 15 and "...".
    const QString sixteen = QStringLiteral("abcdefghijklmnop");
    const Case cases[] = {
        {"15 characters show whole", sixteen.left(15), AHOST_STATE_ONLINE, AHOST_STATE_ARM, 0, 0, "196609",
         sixteen.left(15), QDefenceDetailWnd::tr("Arm"), true, QDefenceDetailWnd::tr("ByPass")},
        {"16 characters are cut", sixteen, AHOST_STATE_ONLINE, AHOST_STATE_DISARM, 0, 0, "196609",
         sixteen.left(15) + "...", QDefenceDetailWnd::tr("DisArm"), true, QDefenceDetailWnd::tr("ByPass")},
        {"offline: no bypass", "Z", AHOST_STATE_OFFLINE, AHOST_STATE_DISARM, 0, 0, "196609", "Z",
         QDefenceDetailWnd::tr("OffLine"), false, QDefenceDetailWnd::tr("ByPass")},
        {"alarm over bypass", "Z", AHOST_STATE_ONLINE, AHOST_STATE_DISARM, AHOST_STATE_BYPASS,
         AHOST_STATE_ALARM, "196609", "Z", QDefenceDetailWnd::tr("Alarm"), true,
         QDefenceDetailWnd::tr("DisBypass")},
        {"host type 12 never bypasses", "Z", AHOST_STATE_ONLINE, AHOST_STATE_ARM, 0, 0, "12", "Z",
         QDefenceDetailWnd::tr("Arm"), false, QDefenceDetailWnd::tr("ByPass")},
        {"host type 27 never bypasses", "Z", AHOST_STATE_ONLINE, AHOST_STATE_ARM, 0, 0, "27", "Z",
         QDefenceDetailWnd::tr("Arm"), false, QDefenceDetailWnd::tr("ByPass")},
        {"markup stays text", "<b>Door</b>", AHOST_STATE_ONLINE, AHOST_STATE_ARM, 0, 0, "196609",
         "<b>Door</b>", QDefenceDetailWnd::tr("Arm"), true, QDefenceDetailWnd::tr("ByPass")},
    };
    // One window serves every case, so each call must replace all that the last one set, including
    // a button hidden by the case before.
    QDefenceDetailWnd wnd;
    for (const Case& c : cases) {
        AHostDefenceInfo zone;
        zone.strDevId = "H";
        zone.strChnId = "H$3$0$0";
        zone.strName = c.zoneName;
        zone.nOnline = c.online;
        zone.nArm = c.arm;
        zone.nBypass = c.bypass;
        zone.nAlarm = c.alarm;
        wnd.SetDefenceInfo(&zone, "10.0.0.9", c.devType);
        EXPECT_EQ(c.shownName, wnd.NameLabel()->text()) << c.name;
        EXPECT_EQ(Qt::PlainText, wnd.NameLabel()->textFormat()) << c.name;
        // The tip holds the full name even where the label cuts it. It is rich text, so the name
        // is escaped there, while the label shows it as plain text.
        EXPECT_TRUE(wnd.NameLabel()->toolTip().contains(c.zoneName.toHtmlEscaped())) << c.name;
        EXPECT_EQ(c.state, wnd.StateLabel()->text()) << c.name;
        // A child widget is visible only if its window is, so a true value here also shows that
        // SetDefenceInfo opened the window; the test never calls show().
        EXPECT_EQ(c.bypassShown, wnd.BypassButton()->isVisible()) << c.name;
        EXPECT_EQ(c.bypassText, wnd.BypassButton()->text()) << c.name;
        EXPECT_EQ(QSize(320, 180), wnd.size()) << c.name;
    }
    // The zone's number counts from 1, and a refresh after a resize keeps the window's size.
    AHostDefenceInfo zone;
    // The zone's number comes from the last part of the channel id: 0 there is shown as 1.
    zone.strChnId = "H$3$0$0";
    zone.nOnline = AHOST_STATE_ONLINE;
    wnd.resize(500, 400);
    // An empty address and an empty device type are accepted, and the window is set back from 500
    // by 400 to its own size.
    wnd.SetDefenceInfo(&zone, "", "");
    EXPECT_EQ(QSize(320, 180), wnd.size());
    EXPECT_EQ("1", wnd.findChild<QLabel*>("m_pLabelDefNoTxt")->text());
    // Without a module component the bypass only hides the window; with one it asks for operation 3.
    QSignalSpy asked(&wnd, &QDefenceDetailWnd::sgnAHostControl);
    wnd.OnBtnBypass();
    EXPECT_EQ(0, asked.count());
    EXPECT_FALSE(wnd.isVisible());
}

TEST(AlarmHostAlarmList, RowsTrimStatesDecodeAndAddressesSort)
{
    QAlarmInfoWnd wnd;
    // Builds a report that differs from others only in key, type and flag. The key is "K" and the
    // number given, so a repeated number means a repeated key. The name contains markup to show
    // that the list does not interpret it.
    auto report = [](int n, int nType, int nFlag = 1) {
        AlarmReportCopy r;
        r.strChannelId = "H$3$0$0";
        r.strKey = QString("K%1").arg(n);
        r.strSourceName = "<i>Zone</i>";
        r.nAlarmType = nType;
        r.nAlarmFlag = nFlag;
        r.nAlarmTime = 1700000000;
        return r;
    };
    // Only the zone types 81 to 89 are listed, and only with the alarm flag 1.
    const struct {
        int type;
        int flag;
        int rows;
    } types[] = {{80, 1, 0}, {81, 1, 1}, {85, 0, 1}, {85, 2, 1}, {89, 1, 2}, {90, 1, 2}};
    // The rows field is a running total, not the result of one report. Types 81 and 89 add a row
    // each; 80 and 90 lie just outside the range, and 85 is left out while its flag is 0 or 2.
    for (const auto& t : types) {
        wnd.AddAlarm(report(t.type, t.type, t.flag));
        EXPECT_EQ(t.rows, wnd.Model()->rowCount()) << t.type << "/" << t.flag;
    }
    wnd.ClearAlarms();
    // The 200th alarm fits; the 201st drops the 100 oldest first.
    for (int n = 0; n < 200; ++n)
        wnd.AddAlarm(report(n, 85));
    EXPECT_EQ(200, wnd.Model()->rowCount());
    wnd.AddAlarm(report(200, 85));
    // 201 rows less the 100 oldest leave 101. K0 to K99 are gone from the rows and from the
    // records alike, and K100 is now the first row.
    ASSERT_EQ(101, wnd.Model()->rowCount());
    EXPECT_EQ("K100", wnd.Model()->item(0, QAlarmInfoWnd::ColAddress)->data(Qt::UserRole).toString());
    EXPECT_FALSE(wnd.Alarms().contains("K99"));
    EXPECT_EQ(101, wnd.Alarms().size());
    EXPECT_EQ("<i>Zone</i>", wnd.Model()->item(0, QAlarmInfoWnd::ColName)->text()) << "names are plain text";

    // A repeated key: two rows, one record, and a confirmation sets both; a trim keeps the record of a row
    // left.
    wnd.AddAlarm(report(100, 85));
    const struct {
        int64_t bit;
        int state;
    } confirms[] = {{8, 3}, {1, 0}, {16, 4}, {0, 4}, {-5, 4}, {6, 2}};
    // The state is the position of the highest bit set: 8 gives 3, 1 gives 0, and 6, with bits 1
    // and 2, gives 2. The steps build on each other: 0 and -5 come after 16 and must show 4 as
    // well.
    for (const auto& c : confirms) {
        AlarmConfirmCopy confirm;
        confirm.strKey = "K100";
        confirm.nStateBit = c.bit;
        wnd.HandleConfirmAlarm(confirm);
        EXPECT_EQ(c.state, wnd.Alarms().value("K100").nHandleState) << c.bit;
        int nRows = 0;
        for (int r = 0; r < wnd.Model()->rowCount(); ++r)
            if (wnd.Model()->item(r, QAlarmInfoWnd::ColAddress)->data(Qt::UserRole).toString() == "K100") {
                ++nRows;
                EXPECT_EQ(QAlarmInfoWnd::HandleStateName(c.state),
                          wnd.Model()->item(r, QAlarmInfoWnd::ColState)->text());
            }
        // Without this count the loop would pass when no row carried the key; it also proves that
        // both rows were set.
        EXPECT_EQ(2, nRows);
    }
    // A refused handling changes nothing and says so.
    QSignalSpy notices(&wnd, &QAlarmInfoWnd::sgnShowNotifyMsg);
    AlarmConfirmCopy refused;
    refused.strKey = "K100";
    refused.nStateBit = 8;
    // A result other than 0 marks the refusal. The bit 8 would have set state 3, so the 2 left
    // from the last confirmation shows that it was not applied.
    refused.nResult = 43;
    wnd.HandleConfirmAlarm(refused);
    EXPECT_EQ(1, notices.count());
    EXPECT_EQ(2, wnd.Alarms().value("K100").nHandleState);

    // The header's order flag: the same column flips it, another sets it.
    const struct {
        int column;
        int flag;
    } clicks[] = {{5, 0}, {5, 1}, {2, 1}, {2, 0}, {3, 1}};
    // Columns 2 and 3 start at 1 when clicked for the first time. Column 5 gives 0 at once, which
    // is a flip: the window treats it as the current order column from the start.
    for (const auto& c : clicks) {
        wnd.OnSortByColumn(c.column);
        EXPECT_EQ(c.flag, wnd.OrderFlag()) << c.column;
    }
}

TEST(AlarmHostAlarmList, AddressesSortAsNumbers)
{
    QStandardItemModel model(0, 2);
    for (const char* address : {"192.168.1.10", "10.0.0.2", "9.255.255.255", "192.168.1.9"})
        model.appendRow({new QStandardItem("x"), new QStandardItem(address)});
    QAlarmSortProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(1, Qt::AscendingOrder);
    QStringList order;
    // The rows are read through the proxy, because sorting it leaves the source model's own order
    // as it was.
    for (int r = 0; r < proxy.rowCount(); ++r)
        order << proxy.index(r, 1).data().toString();
    EXPECT_EQ(QStringList({"9.255.255.255", "10.0.0.2", "192.168.1.9", "192.168.1.10"}), order);
}
