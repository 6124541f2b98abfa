// What reaches the alarm centre from the analysis thread: odd and oversized
// alarms, floods, the per-level limits and the pause; no simulator, the
// centre's listener is called from a thread of the test's own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>

#include "DGP/DGroupParser.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/QMetaCall.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageBtnControlDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageSystemEventDlg.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"
#include "wbl/log/DPrintLog.h"

namespace {

using namespace GXM;

// A recorder with three cameras, an alarm host with one zone and a checkpoint with one lane.
const char kOrg[] =
    R"(<Organization><Department coding="001" name="Site"><Device id="D1"/><Device id="D9"/><Device id="BAY1"/>
</Department><Devices>
<Device id="D1" name="Recorder" status="1" type="65537"><UnitNodes type="1" index="0" streamType="1">
<Channel id="D1$1$0$0" name="Gate" channelType="1" status="1" rights="1"/>
<Channel id="D1$1$0$1" name="Yard" channelType="1" status="1" rights="1"/>
<Channel id="D1$1$0$2" name="Hall" channelType="1" status="1" rights="1"/></UnitNodes></Device>
<Device id="D9" name="Host" status="1" type="196609"><UnitNodes type="3" index="0">
<Channel id="D9$3$0$0" name="Zone" status="1" rights="1"/></UnitNodes></Device>
<Device id="BAY1" name="North Bay" status="1" type="327681"><UnitNodes type="1" index="0" subType="0">
<Channel id="BAY1$1$0$0" name="Lane In" channelType="2" status="1" rights="1" cameraType="1"/></UnitNodes></Device>
</Devices></Organization>)";

// The device information the log-in hands the centre, which takes no alarm before it.
IDeviceInfoComponent* DeviceInfo()
{
    // The statics are shared by the tests that call this and built once, in this order. The loader
    // below runs after both objects exist, and info, which is given a pointer to org, is destroyed
    // before it.
    static DGP::DGroupParser org;
    static CDeviceInfoOper info;
    static const bool bLoaded = [] {
        // LoadBuffer is handed a writable pointer, so it works on a copy and the constant text
        // stays as it is.
        std::string text = kOrg;
        // A return of 0 counts as read; other values end up as the failed expectation below.
        const bool bRead = org.LoadBuffer(&text[0], text.size(), 0) == 0;
        info.Worker().Queries().SetGroupParser(&org);
        return bRead;
    }();
    // Checked on each call, not just in the loader, so a tree that did not load shows up in each
    // test that depends on it and not merely in the first.
    EXPECT_TRUE(bLoaded);
    return &info;
}

// Has to come before the first device alarm of a test: until then OnAlarmNotify answers -1 and no
// row appears. The centres of the different tests get the same DeviceInfo() object.
void GiveDeviceInfo(QAlarmManageCtrl& centre)
{
    centre.SetHistoryDeviceInfo(DeviceInfo());
}

// Builds an alarm as the analysis would send it. Message and scheme name stay at their defaults,
// and the time is the same fixed value for each one, so a test that expects the newest on top
// relies on the order of arrival, not on the time.
AlarmLinkInfo Link(const std::string& strId, const std::string& strSource, int nType, int nGrade)
{
    AlarmLinkInfo link;
    link.alarmId = strId;
    link.sourceId = strSource;
    link.sourceName = strSource;
    link.alarmType = nType;
    link.grade = nGrade;
    link.alarmTime = 1767000000;
    return link;
}

// Calls the centre's listener from another thread, as the analysis does.
void FromWorker(QAlarmManageCtrl& centre, std::vector<AlarmLinkInfo> links)
{
    // The links are this function's own copy and the thread takes them by reference, so the
    // pointers given to the listener hold good until the join.
    std::thread worker([&] {
        for (AlarmLinkInfo& l : links)
            centre.OnAlarmNotify(&l);
    });
    // After the join each listener call has returned, but the rows still depend on the GUI
    // thread's event loop. That is why callers wait with WaitFor before they look at a table.
    worker.join();
}

// Reads what the operator sees in the cell, the display text, where At() gives the record behind
// the row.
QString Cell(QAlarmTableModel* pModel, int nRow, int nCol)
{
    return pModel->data(pModel->index(nRow, nCol), Qt::DisplayRole).toString();
}

// Four odd alarms go in and two stay: A1 with a type that has no name and A4 with texts that are
// too long. A2 has an empty source and A3 one of 8192 characters that the device data does not
// hold; both are dropped and counted.
TEST(AlarmIntake, OddAlarmsAreShownPlainlyOrDroppedWithACount)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    const std::string big(8192, 'x');
    // A4 is built by a lambda called on the spot, because Link() has no parameters for the message
    // and the scheme name that this case needs oversized.
    FromWorker(centre, {Link("A1", "D1$1$0$1", 7777, 2), Link("A2", "", 3, 2), Link("A3", big, 3, 1), [&] {
                            AlarmLinkInfo l = Link("A4", "D1$1$0$2", 3, 1);
                            l.message = big;
                            l.schemeName = big;
                            return l;
                        }()});
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 2; }));
    EXPECT_EQ(2, centre.Dropped()) << "the alarms without a source and of an unknown one";
    // A level-3 alarm behind one of level 9: once it is in, the one before has had its turn.
    FromWorker(centre, {Link("A5", "D1$1$0$1", 3, 9), Link("A6", "D1$1$0$1", 3, 3)});
    // Looks the row up by id each time, since newer alarms go in on top and push the rows down.
    // Gives -1 for an id the table does not hold, which the checks below use as "not shown".
    const auto rowOf = [&](const std::string& strId) {
        for (int n = 0; n < pAll->rowCount(); ++n)
            if (pAll->At(n)->m_strAlarmId == strId)
                return n;
        return -1;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return rowOf("A6") >= 0; }));
    // A1, A4 and A6. A5 arrived before A6 in the same batch, so with A6 on show its absence is
    // final and not a matter of waiting longer.
    EXPECT_EQ(3, pAll->rowCount());
    EXPECT_EQ(-1, rowOf("A5")) << "level 9 has no tab";
    // A cell of the table, or a text the table does not show but the detail does.
    using Text = std::function<QString(int nRow)>;
    // The inner lambda captures by value because nCol is a parameter of the outer one and is gone
    // once that returns; a reference to it would dangle when the rows are checked.
    const auto column = [&](int nCol) -> Text { return [=](int nRow) { return Cell(pAll, nRow, nCol); }; };
    const Text description = [&](int nRow) { return QString::fromStdString(pAll->At(nRow)->m_strAlarmDesc); };
    const Text scheme = [&](int nRow) { return QString::fromStdString(pAll->At(nRow)->m_strSchemeName); };
    struct Row {
        const char* id;
        Text text;
        QString expected;
    };
    // The last two cases expect A4's 8192 characters cut to kMaxText. Neither text has a column in
    // this test's table, so they are read from the record.
    const Row rows[] = {
        {"A1", column(QAlarmTableModel::ColType), "Wanted car alarm"},  // a type from 1000 on without a name
        {"A4", column(QAlarmTableModel::ColLevel), "Level1"},
        {"A4", column(QAlarmTableModel::ColChannel), "Hall"},
        {"A4", description, QString(int(kMaxText), 'x')},
        {"A4", scheme, QString(int(kMaxText), 'x')},
    };
    for (const Row& r : rows) {
        // Found anew for each case and checked before use, as At() must not be asked for row -1.
        const int nRow = rowOf(r.id);
        ASSERT_GE(nRow, 0) << r.id;
        EXPECT_EQ(r.expected, r.text(nRow)) << r.id;
    }
    // Still 2 after A5: an alarm of a level without a tab does not add to the number shown as
    // dropped.
    EXPECT_TRUE(centre.RealTime()->findChild<QLabel*>("AlarmCounts")->text().contains("Dropped 2"));
}

// Each alarm is placed by the device data as it arrives: a device's alarm on the device's
// first camera, a channel's on its device; what the data does not know is not taken.
TEST(AlarmIntake, TheDeviceDataPlacesEachAlarmAndOneItDoesNotKnowIsDropped)
{
    QAlarmManageCtrl centre;
    // Without the device data every alarm is refused with a line in the log; server events still come.
    std::vector<std::string> logged;
    // The hook writes into the local vector. It runs on the notifying thread, which is joined
    // before the vector is read, so no lock is needed.
    wbl::DPrintLog::instance().SetHook([&](int, const std::string& line) { logged.push_back(line); });
    AlarmLinkInfo early = Link("E1", "D1$1$0$1", 3, 1);
    AlarmLinkInfo event = Link("S1", "host-7", 1205, 1);
    int nEarly = 0;
    // One thread sends both, the device alarm first, to show that missing device data holds back
    // the alarm and not the server event that follows it.
    std::thread([&] {
        nEarly = centre.OnAlarmNotify(&early);
        centre.OnAlarmNotify(&event);
    }).join();
    // Taken off before the other cases run: the hook refers to a local of this test and must not
    // outlive it, and later log lines must not add to the count checked below.
    wbl::DPrintLog::instance().SetHook(nullptr);
    EXPECT_EQ(-1, nEarly);
    // One line for two notifications: the refused alarm is logged, the server event is not.
    ASSERT_EQ(1u, logged.size());
    EXPECT_NE(std::string::npos, logged[0].find("GXM::QAlarmManageCtrl::OnAlarmNotify")) << logged[0];
    EXPECT_NE(std::string::npos, logged[0].find("Device module is null, alarm notify is ignored!"))
        << logged[0];
    // Type 1205 lands in the system event table instead of the alarm table. Its source is not in
    // the device data and is shown as it was sent.
    ASSERT_TRUE(live_test::WaitFor([&] { return centre.SystemEvents()->Count() == 1; }));
    EXPECT_EQ("host-7", Cell(centre.SystemEvents()->Model(), 0, QAlarmTableModel::EvColSource));

    GiveDeviceInfo(centre);
    const struct {
        const char* id;
        const char* source;
        int type;
        int result;
        const char* device;
        const char* deviceName;
        const char* channel;
        const char* channelName;
    } cases[] = {
        {"C1", "D1$1$0$1", 3, 0, "D1", "Recorder", "D1$1$0$1", "Yard"},
        {"C2", "D9$3$0$0", 2, 0, "D9", "Host", "D9$3$0$0", "Zone"},
        {"C3", "BAY1$1$0$0", 327, 0, "BAY1", "North Bay", "BAY1$1$0$0", "Lane In"},
        {"V1", "D1", 8, 0, "D1", "Recorder", "D1$1$0$0", "Gate"},
        {"V2", "D1", 205, 0, "D1", "Recorder", "D1$1$0$0", "Gate"},
        // A device without a camera, and sources the data does not hold.
        {"X1", "D9", 8, -1, "", "", "", ""},
        {"X2", "NOPE", 205, -1, "", "", "", ""},
        {"X3", "NOPE$1$0$0", 3, -1, "", "", "", ""},
        {"X4", "D1$1$0$1", 16, -1, "", "", "", ""},
    };
    // Each alarm goes in by itself so that its own return value can be checked: 0 for taken, -1
    // for refused. V1 and V2 name just the device D1 and come out on its first camera, Gate. X4
    // has the same source as C1, which is taken with type 3, so it is the type, 16, that gets it
    // refused.
    for (const auto& c : cases) {
        AlarmLinkInfo l = Link(c.id, c.source, c.type, 1);
        int nResult = 0;
        std::thread([&] { nResult = centre.OnAlarmNotify(&l); }).join();
        EXPECT_EQ(c.result, nResult) << c.id;
    }
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    // C1 to C3 and V1 to V2 make the five rows.
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 5; }));
    // X1 to X4. E1, refused earlier for want of device data, is not in this count; otherwise it
    // would be 5.
    EXPECT_EQ(4, centre.Dropped());
    for (const auto& c : cases) {
        AlarmInfoPtr shown;
        for (int n = 0; n < pAll->rowCount(); ++n)
            if (pAll->At(n)->m_strAlarmId == c.id)
                shown = pAll->At(n);
        // A case must have a row exactly when its call returned 0, so a refused alarm that is
        // shown fails just as a taken one that is missing does.
        ASSERT_EQ(c.result == 0, shown != nullptr) << c.id;
        if (!shown)
            continue;
        EXPECT_EQ(c.channel, shown->m_strChnId) << c.id;
        EXPECT_EQ(c.device, shown->m_strDevId) << c.id;
        EXPECT_EQ(c.deviceName, shown->m_strDevName) << c.id;
        EXPECT_EQ(c.channelName, shown->m_strChnName) << c.id;
    }
}

TEST(AlarmIntake, TenThousandAlarmsInASecondKeepTheWindowResponsive)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    // The window is really shown, so that its painting is part of the work measured on the GUI
    // thread.
    ASSERT_TRUE(live_test::Show(centre, 1000, 600));
    // Written by the worker and read by the GUI thread while both run, hence atomic.
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        for (int n = 0; n < 10000; ++n) {
            // The levels go round from 1 to 5, so each gets 2000 of the alarms. The last one,
            // F-9999, has level 1 + 9999 % 5 = 5.
            AlarmLinkInfo l = Link("F-" + std::to_string(n), "D1$1$0$1", 3, 1 + n % 5);
            centre.OnAlarmNotify(&l);
        }
        bDone = true;
    });
    // The GUI thread's longest stretch of work between two turns of its event loop, counted in
    // the thread's own processor time: a busy machine taking the processor away is no freeze.
    const auto threadMs = [] {
        // This clock counts the processor time of the calling thread alone, so the lambda has to
        // be called on the GUI thread, as it is here, to measure the GUI's work.
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    QElapsedTimer clock;
    clock.start();
    // The starting point is taken right before the wait, so that the set-up above is not counted
    // as a first long stretch.
    qint64 nLast = threadMs();
    qint64 nLongest = 0;
    // The condition doubles as the probe: each time it is asked, the time used since the last
    // asking is one stretch of GUI work. The result is not checked, since this wait only measures;
    // whether the alarms arrived is checked further down. The 1500 ms keep the measuring going
    // even if the worker is done sooner.
    live_test::WaitFor([&] {
        const qint64 nNow = threadMs();
        nLongest = std::max(nLongest, nNow - nLast);
        nLast = nNow;
        return bDone.load() && clock.elapsed() > 1500;
    });
    // Joined before the checks: destroying a thread that is still joinable would end the whole
    // test program.
    worker.join();
    // The window takes in what is queued at its own pace.
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    // An alarm has two ways to end, added or dropped, and the two counts must make up the 10000.
    // The top row is checked as well, so that the wait does not end before the table itself has
    // caught up with the counts.
    EXPECT_TRUE(live_test::WaitFor([&] {
        return centre.RealTime()->Added() + centre.Dropped() == 10000 && pAll->rowCount() > 0 &&
               pAll->At(0)->m_strAlarmId == "F-9999";
    })) << "every alarm went to the table (the oldest leaving it) or was counted as dropped, "
           "the newest on top: added "
        << centre.RealTime()->Added() << ", dropped " << centre.Dropped();
    // More alarms came than the All tab holds, so it must be exactly full: fewer rows would mean
    // too much was evicted, more that the limit does not hold.
    EXPECT_EQ(QAlarmManageAlarmShowDlg::kAllLimit, pAll->rowCount());
    EXPECT_EQ("F-9999", pAll->At(0)->m_strAlarmId) << "the newest is on top";
    EXPECT_LT(nLongest, 1000) << "longest GUI work between two turns of the event loop, in ms";
}

// Level 2 gets one alarm more than it holds, with ids shared on purpose. The SN column, made of
// the level and a count within that level, tells which object really left.
TEST(AlarmIntake, EachLevelKeepsItsNewestAndEvictsByObjectNotId)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    // The ids run from 0 to 6, so each stands for 143 of the 1001 level 2 alarms. The first one
    // in, the one that has to go, has id "1" like 142 others, and the level 4 alarm shares "3"
    // with level 2 alarms.
    std::vector<AlarmLinkInfo> links;
    // Ids repeat, as serial ids of two servers can: eviction must not take the wrong row.
    for (int n = 1; n <= 1001; ++n)
        links.push_back(Link(std::to_string(n % 7), "D1$1$0$1", 3, 2));
    links.push_back(Link("3", "D1$1$0$1", 3, 4));
    FromWorker(centre, links);
    QAlarmManageAlarmShowDlg* pShow = centre.RealTime();
    // Waits for the number taken in, 1001 + 1, not for a row count: rows stop growing once a level
    // is full, so they do not show that the last alarm has been handled.
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->Added() == 1002; }));
    EXPECT_EQ(QAlarmManageAlarmShowDlg::kLevelLimit, pShow->Model(2)->rowCount());
    // The All tab holds what the levels hold: the alarm level 2 let go left it too.
    EXPECT_EQ(1001, pShow->Model(0)->rowCount());
    EXPECT_EQ("1001", pShow->LevelBadge(0)->text());
    EXPECT_EQ("1000", pShow->LevelBadge(2)->text());
    // The evicted alarm must be gone from the All tab too. Its serial is looked for and not its
    // id, because the id still stands in other rows.
    for (int nRow = 0; nRow < pShow->Model(0)->rowCount(); ++nRow)
        EXPECT_NE("2-1", Cell(pShow->Model(0), nRow, QAlarmTableModel::ColSN)) << nRow;
    EXPECT_EQ(1, pShow->Model(4)->rowCount()) << "the level 4 alarm with a shared id stays";
    // The newest is in row 0 and the oldest one kept in row 999: 2-1001 down to 2-2 makes exactly
    // 1000 rows.
    EXPECT_EQ("2-1001", Cell(pShow->Model(2), 0, QAlarmTableModel::ColSN));
    EXPECT_EQ("2-2", Cell(pShow->Model(2), 999, QAlarmTableModel::ColSN)) << "SN 1 left the level tab";
    // The level 4 alarm was the 1002nd to arrive and still has number 1, as each level counts its
    // own.
    EXPECT_EQ("4-1", Cell(pShow->Model(4), 0, QAlarmTableModel::ColSN));
}

// A bare record for feeding the table directly, past the centre. It has no device or channel, so
// it suits tests of levels, serials and states, not of placing.
AlarmInfoPtr Alarm(const std::string& strId, int nLevel)
{
    auto a = std::make_shared<Alarm_Info>();
    a->m_strAlarmId = strId;
    a->m_nAlarmLevel = nLevel;
    a->m_nDealState = Alarm_DealWith_UnProcessed;
    return a;
}

// Works on the table without a centre around it, so AddAlarms takes effect at once and no wait is
// needed.
TEST(AlarmIntake, OnlyLevelsOneToFiveAreTakenAndAnAlarmWithoutIdGetsTheSerial)
{
    QAlarmManageAlarmShowDlg show;
    // Before the device information nothing is taken, nor counted.
    AlarmInfoPtr early = Alarm("", 1);
    show.AddAlarms({early});
    EXPECT_EQ(0, show.TotalCount());
    EXPECT_EQ("", early->m_strAlarmId) << "no serial is used up";
    // A null component is refused and does not count as device information; the real one is still
    // accepted afterwards.
    EXPECT_EQ(-1, show.SetIDeviceInfoComponent(nullptr));
    ASSERT_EQ(0, show.SetIDeviceInfoComponent(DeviceInfo()));
    // Four levels outside 1 to 5, on both sides, then two good ones. With the alarm without an id
    // that is added below, three are to be taken.
    const int levels[] = {0, 6, -1, 1000, 2, 3};
    std::vector<AlarmInfoPtr> alarms;
    for (int nLevel : levels)
        alarms.push_back(Alarm("L" + std::to_string(nLevel), nLevel));
    alarms.push_back(Alarm("", 1));
    AlarmInfoPtr odd = Alarm("", 7);
    alarms.push_back(odd);
    show.AddAlarms(alarms);
    EXPECT_EQ(3, show.TotalCount()) << "levels 0, 6, -1, 1000 and 7 are ignored";
    // The serial goes up for each alarm taken, whether or not it has an id of its own: L2 is 1, L3
    // is 2, and this one gets "3". The next one without an id, further down, gets "4".
    EXPECT_EQ("3", show.Model(1)->At(0)->m_strAlarmId) << "the third alarm taken, the first two had ids";
    EXPECT_EQ("", odd->m_strAlarmId) << "an ignored alarm uses up no serial";
    // The first badge is the All tab's, the others are those of levels 1 to 5, so the first must
    // equal the sum of the rest: 1 + 1 + 1 + 0 + 0.
    const char* badges[] = {"3", "1", "1", "1", "0", "0"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(badges[n], show.LevelBadge(n)->text()) << n;
    show.AddAlarms({Alarm("", 4)});
    EXPECT_EQ("4", show.Model(4)->At(0)->m_strAlarmId);

    // A handling with an empty remark clears the old one; a state change of an odd level is safe.
    const auto counts = [&] {
        return QStringList{show.findChild<QLabel*>("m_labelUnhandleNum")->text(),
                           show.findChild<QLabel*>("m_labelHandleNum")->text()};
    };
    EXPECT_EQ(QStringList({"4", "0"}), counts()) << "the All tab's unprocessed and processed";
    // Processing one of the four moves it from one label to the other, 4 and 0 becoming 3 and 1,
    // without a row leaving the table.
    ASSERT_TRUE(show.SetAlarmState("L2", Alarm_DealWith_Resolved, QStringLiteral("checked")));
    EXPECT_EQ("checked", show.Model(2)->At(0)->m_strDealText);
    EXPECT_EQ(QStringList({"3", "1"}), counts());
    EXPECT_EQ("Level2", Cell(show.Model(2), 0, QAlarmTableModel::ColLevel));
    ASSERT_TRUE(show.SetAlarmState("L2", Alarm_DealWith_Suggested, QString()));
    EXPECT_EQ("", show.Model(2)->At(0)->m_strDealText);
    // L6 was ignored when it came, so there is no row to change and the call says so.
    EXPECT_FALSE(show.SetAlarmState("L6", Alarm_DealWith_Resolved, QString()));
}

TEST(AlarmIntake, APausedTableHoldsTheNewestHundredAndShowsThemOnResume)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    QAlarmManageAlarmShowDlg* pShow = centre.RealTime();
    // The count sent out goes on with the held alarms: one shown, then a hundred held.
    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendAlarmCount);
    // One alarm is on show before the pause, so that the checks can tell shown alarms from held
    // ones: the table's total stays at 1 while the count sent out goes on rising.
    FromWorker(centre, {Link("SHOWN", "D1$1$0$1", 3, 1)});
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->TotalCount() == 1; }));
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(1, counts.last().at(0).toInt());
    // True pauses the table, false lets it run again. The spy on the held count is set up after
    // the pause and before the alarms, so its first entry belongs to P-0.
    centre.OnRefreshChanged(true);
    QSignalSpy held(pShow, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount);
    std::vector<AlarmLinkInfo> links;
    for (int n = 0; n < 150; ++n)
        links.push_back(Link("P-" + std::to_string(n), "D1$1$0$1", 3, 1));
    FromWorker(centre, links);
    ASSERT_TRUE(live_test::WaitFor([&] { return held.count() == 150; })) << held.count();
    // Each held alarm is told: 1 to 100, then 100 while the oldest make room.
    for (int n = 0; n < 150; ++n)
        EXPECT_EQ(std::min(n + 1, 100), held[n][0].toInt()) << n;
    ASSERT_EQ(100, pShow->Paused());
    EXPECT_EQ(1, pShow->TotalCount());
    EXPECT_EQ(101, counts.last().at(0).toInt()) << "the shown alarm and the hundred held";
    // The badge stops at two digits, while the exact number, 100, is in Paused().
    EXPECT_EQ("99+", centre.TabBar()->PauseCount()->text()) << "the tab bar counts what is held";
    EXPECT_TRUE(centre.TabBar()->PauseBox()->isChecked());
    // The held alarms move into the table within this call, so the checks below need no wait.
    centre.OnRefreshChanged(false);
    EXPECT_EQ(101, pShow->TotalCount());
    EXPECT_EQ(101, counts.last().at(0).toInt());
    EXPECT_EQ("P-149", pShow->Model(0)->At(0)->m_strAlarmId);
    // Of P-0 to P-149 the first fifty made room, so P-50 is the oldest still held. It stands in
    // row 99, right above SHOWN, which was there before the pause.
    EXPECT_EQ("P-50", pShow->Model(0)->At(99)->m_strAlarmId);
}

TEST(AlarmIntake, LevelButtonsSwitchTheTableAndTheirBadgesCountTheUnprocessed)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    std::vector<AlarmLinkInfo> links;
    for (int n = 0; n < 120; ++n)
        links.push_back(Link("L1-" + std::to_string(n), "D1$1$0$1", 3, 1));
    links.push_back(Link("L3-0", "D1$1$0$1", 3, 3));
    FromWorker(centre, links);
    QAlarmManageAlarmShowDlg* pShow = centre.RealTime();
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->TotalCount() == 121; }));
    // The level badges give the full number, 121 and 120, unlike the pause count on the tab bar
    // with its "99+".
    const struct {
        int tab;
        const char* button;
        const char* badge;
    } tabs[] = {{0, "All", "121"}, {1, "Level1", "120"}, {2, "Level2", "0"}, {3, "Level3", "1"}};
    for (const auto& t : tabs) {
        EXPECT_EQ(t.button, pShow->LevelButton(t.tab)->text()) << t.tab;
        EXPECT_EQ(t.badge, pShow->LevelBadge(t.tab)->text()) << t.tab;
    }
    // The click has to move both the page and the bold type; the button of the page left behind
    // goes back to normal.
    pShow->LevelButton(3)->click();
    EXPECT_EQ(3, pShow->Tabs()->currentIndex());
    EXPECT_TRUE(pShow->LevelButton(3)->font().bold());
    EXPECT_FALSE(pShow->LevelButton(0)->font().bold());
    // While the platform is away the buttons hold still; alarms and badges go on.
    pShow->EnableOperate(false);
    EXPECT_FALSE(pShow->LevelButton(1)->isEnabled());
    // The second level 3 alarm arrives with the buttons disabled and must still take the badge
    // from 1 to 2.
    FromWorker(centre, {Link("L3-1", "D1$1$0$1", 3, 3)});
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->LevelBadge(3)->text() == "2"; }));
    pShow->EnableOperate(true);
}

TEST(AlarmIntake, TheHandlingDialogOpensOnTheFirstTickedIdAndRefusesABadIdeaOnScreen)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    FromWorker(centre,
               {Link("20", "D1$1$0$1", 3, 1), Link("100", "D1$1$0$1", 3, 1), Link("7", "D1$1$0$1", 3, 1)});
    QAlarmManageAlarmShowDlg* pShow = centre.RealTime();
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->TotalCount() == 3; }));
    QAlarmTableModel* pAll = pShow->Model(0);
    // Ticks 20 and 100 through the model, as a check box would, and leaves 7 alone, so that the
    // batch is told apart from the whole table.
    for (int nRow = 0; nRow < 3; ++nRow)
        if (pAll->At(nRow)->m_strAlarmId != "7")
            pAll->setData(pAll->index(nRow, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    pShow->findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    QAlarmManageAlarmDealWithDlgEx* pDeal = pShow->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible());
    // "100" sorts before "20" because '1' is less than '2'. By number, or by order of arrival, it
    // would have been 20.
    EXPECT_EQ("100", pDeal->HeldAlarm()->m_strAlarmId) << "ids compare as bytes";
    EXPECT_EQ(Alarm_DealWith_Sender_RealTimeBatch, pDeal->Sender());

    QSignalSpy dealt(pShow, &QAlarmManageAlarmShowDlg::sgnDealWith);
    std::vector<std::string> sent;
    // Gathers the ids while the signal is being sent. The connection is within one thread, so the
    // list is filled by the time the click on OK returns.
    QObject::connect(pShow, &QAlarmManageAlarmShowDlg::sgnDealWith, pShow,
                     [&](int, int, std::vector<AlarmInfoPtr> alarms, QString) {
                         for (const AlarmInfoPtr& a : alarms)
                             sent.push_back(a->m_strAlarmId);
                     });
    // A refused idea is told in a box on screen and the dialog stays for a correction.
    QStringList shown;
    // Notes the text of each message box and answers it with Ok. The object must live as long as
    // the dialog is being refused ideas, so it stays until the end of the test.
    guitest::ProgramServices program{guitest::AsOperator([&](QMessageBoxEx& box) {
        shown << box.m_txtMsg->text();
        return Answer::Ok;
    })};
    QTest::mouseClick(pDeal->Radio(Alarm_DealWith_Suggested), Qt::LeftButton);
    const QString strLength =
        QAlarmManageAlarmDealWithDlgEx::tr("Be true that the length of deal Idea is not more than 60!");
    const QString strChars =
        QAlarmManageAlarmDealWithDlgEx::tr("Be true that the DealIdea is not include ") + "\\%\"&<>'";
    // 61 characters are one too many. The second idea is 80 characters long and is still refused
    // for its "&", not for its length. A line break counts as a forbidden character too, although
    // the message does not list it.
    const struct {
        QString idea;
        QString refusal;
    } refused[] = {{QString(61, QChar(0x4E2D)), strLength},
                   {QString(79, 'a') + "&", strChars},
                   {"line\nbreak", strChars}};
    for (const auto& r : refused) {
        shown.clear();
        pDeal->TextEdit()->setPlainText(r.idea);
        pDeal->OkButton()->click();
        // The list is emptied before each round, so this also checks that a refusal brings exactly
        // one box.
        EXPECT_EQ(QStringList{r.refusal}, shown) << r.idea.toStdString();
        EXPECT_EQ(0, dealt.count());
        EXPECT_TRUE(pDeal->isVisible());
    }
    shown.clear();
    // Exactly 60 characters, the longest idea allowed. They are Chinese characters, so the limit
    // does not hold for plain Latin text alone.
    pDeal->TextEdit()->setPlainText(QString(60, QChar(0x4E2D)));
    pDeal->OkButton()->click();
    ASSERT_EQ(1, dealt.count());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(pDeal->isVisible());
    EXPECT_EQ(Alarm_DealWith_Suggested, dealt[0][1].toInt());
    // Sorted first, because the test cares which alarms were sent and not in what order.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ((std::vector<std::string>{"100", "20"}), sent) << "both ticked alarms";
    EXPECT_EQ(QString(60, QChar(0x4E2D)), dealt[0][3].toString());

    // Reset leaves an empty idea and the unprocessed state; a state without a radio
    // shows as unprocessed and is reported as it came; the result carries no idea.
    pDeal->OnBtnReset();
    EXPECT_TRUE(pDeal->TextEdit()->toPlainText().isEmpty());
    EXPECT_EQ(Alarm_DealWith_UnProcessed, pDeal->ChosenState());
    auto odd = std::make_shared<Alarm_Info>();
    odd->m_strAlarmId = "X";
    odd->m_nDealState = 7;
    odd->m_strDealText = "old remark";
    pDeal->SetAlarmInfo(nullptr);
    EXPECT_EQ("100", pDeal->HeldAlarm()->m_strAlarmId) << "null leaves the held alarm";
    pDeal->SetAlarmInfo(odd);
    // There is no radio for state 7, so the dialog shows unprocessed, but the result read below
    // must give back 7: merely opening an alarm does not change its state.
    EXPECT_TRUE(pDeal->Radio(Alarm_DealWith_UnProcessed)->isChecked());
    EXPECT_EQ("old remark", pDeal->TextEdit()->toPlainText());
    Alarm_Info filled;
    filled.m_strDealText = "stale";
    EXPECT_EQ(-1, pDeal->GetDealWithResult(nullptr));
    // The target starts with a stale idea to show that the call empties that field and does not
    // just leave it alone.
    ASSERT_EQ(0, pDeal->GetDealWithResult(&filled));
    EXPECT_EQ("X", filled.m_strAlarmId);
    EXPECT_EQ(7, filled.m_nDealState);
    EXPECT_TRUE(filled.m_strDealText.empty());
    EXPECT_EQ(-1, QAlarmManageAlarmDealWithDlgEx().GetDealWithResult(&filled)) << "no alarm held";

    // A fresh dialog confirmed untouched reports sender 0 and the unprocessed state.
    QAlarmManageAlarmDealWithDlgEx fresh;
    QSignalSpy confirmed(&fresh, &QAlarmManageAlarmDealWithDlgEx::sgnBtnOkClicked);
    fresh.OkButton()->click();
    ASSERT_EQ(1, confirmed.count());
    EXPECT_EQ(Alarm_DealWith_Sender_RealTimeBatch, confirmed[0][0].toInt());
    EXPECT_EQ(Alarm_DealWith_UnProcessed, confirmed[0][1].toInt());
}

// The shell's setting 38 bounds each level; every intake tells the count, also when an
// evicted alarm leaves it as it was.
TEST(AlarmIntake, TheShellsShowNumBoundsEachLevelAndEveryIntakeTellsTheCount)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    QAlarmManageAlarmShowDlg* pShow = centre.RealTime();
    // The shell reaches these settings by their name, so the test goes the same way. Renaming the
    // method would make CallByName fail here.
    ASSERT_TRUE(CallByName(&centre, "SetShowNum", {3}));
    EXPECT_EQ(3, pShow->MaxCount());
    EXPECT_TRUE(CallByName(&centre, "SetStateOffSound", {true, 2})) << "taken, changing nothing";
    FromWorker(centre, {Link("N1", "D1$1$0$1", 3, 1), Link("N2", "D1$1$0$1", 3, 1),
                        Link("N3", "D1$1$0$1", 3, 1), Link("M1", "D1$1$0$1", 3, 2)});
    ASSERT_TRUE(live_test::WaitFor([&] { return pShow->TotalCount() == 4; }));
    // Set up after the first four alarms are in, so that the one signal waited for below can only
    // come from N4.
    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendAlarmCount);
    FromWorker(centre, {Link("N4", "D1$1$0$1", 3, 1)});
    ASSERT_TRUE(live_test::WaitFor([&] { return counts.count() == 1; }));
    // N4 comes in and N1 goes out: 4 + 1 - 1 = 4. The signal must be sent all the same, since a
    // listener may count on hearing of each intake.
    EXPECT_EQ(4, counts[0][0].toInt()) << "the same count, told again";
    EXPECT_EQ(3, pShow->Model(1)->rowCount());
    EXPECT_EQ("N4", pShow->Model(1)->At(0)->m_strAlarmId);
    EXPECT_EQ("N2", pShow->Model(1)->At(2)->m_strAlarmId) << "the oldest of the level left";
    EXPECT_EQ(4, pShow->Model(0)->rowCount());
    ASSERT_TRUE(CallByName(&centre, "SetShowNum", {0}));
    EXPECT_EQ(1, pShow->MaxCount()) << "a level keeps at least its newest";
}

// An answer the server refused still brings its state to the rows, and the operator is told;
// a batch whose ticks went meanwhile asks for a tick and sends nothing.
TEST(AlarmIntake, ARefusedAnswerReachesTheRowsAndIsToldAndAnEmptyBatchAsksForATick)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    // Stands in for the page's services and records notices and questions, so the test can read
    // what the operator would be told.
    const auto services = guitest::TestPageServices::Make();
    AttachPageServices(&centre, services);
    FromWorker(centre, {Link("R1", "D1$1$0$1", 3, 1)});
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 1; }));
    RWSdk::ConfirmAlarmMsg msg;
    strcpy(msg.m_info.szAlarmId, "R1");
    strcpy(msg.m_info.szMessage, "tried");
    // In this message nAlarmLevel carries the handling state as a mask, not the level of the
    // alarm, hence the conversion.
    msg.m_info.nAlarmLevel = DealWithStateToCode(Alarm_DealWith_Ignored);
    // A result other than 0 is a refusal; the number comes back in the text of the notice.
    msg.m_nResult = 7;
    std::thread([&] { centre.OnConfirmAlarm(&msg); }).join();
    ASSERT_TRUE(live_test::WaitFor([&] { return !services->Notices().isEmpty(); }));
    EXPECT_EQ(QStringList{"Alarm process failed (error 7)."}, services->Notices());
    EXPECT_EQ(Alarm_DealWith_Ignored, pAll->At(0)->m_nDealState);
    EXPECT_EQ("tried", pAll->At(0)->m_strDealText);

    pAll->setData(pAll->index(0, QAlarmTableModel::ColCheck), Qt::Checked, Qt::CheckStateRole);
    centre.RealTime()->findChild<QPushButton*>("m_pBtnBatchDealWith")->click();
    QAlarmManageAlarmDealWithDlgEx* pDeal = centre.RealTime()->DealWithDialog();
    ASSERT_TRUE(pDeal->isVisible());
    // The tick is taken away while the dialog is open. OK goes by the ticks as they are at that
    // moment, not as they were when it opened, and so finds nothing to send.
    pAll->setData(pAll->index(0, QAlarmTableModel::ColCheck), Qt::Unchecked, Qt::CheckStateRole);
    pDeal->OkButton()->click();
    ASSERT_FALSE(services->Questions().isEmpty());
    EXPECT_EQ("Please select one alarm", services->Questions().back().strText);
}

TEST(AlarmIntake, HandlingMasksTurnIntoStatesWithoutLooping)
{
    // The highest bit set decides the state: 24 is 16 + 8 and gives 4, 6 is 4 + 2 and gives 2.
    // Zero and negative masks have no such bit to offer and give 0.
    const struct {
        int mask;
        int state;
    } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {24, 4}, {6, 2}, {0, 0}, {-8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.state, CodeToDealWithState(c.mask)) << c.mask;
    // The five known states must survive the way to a mask and back, since answers from the server
    // are read with one function and requests coded with the other.
    for (int s = 0; s <= 4; ++s)
        EXPECT_EQ(s, CodeToDealWithState(DealWithStateToCode(s)));
    EXPECT_EQ(16, DealWithStateToCode(7)) << "a state above the known ones cannot overflow the code";
    // Values below and above the known states share one text, so an odd state can still be shown.
    EXPECT_EQ(GetDealWithStateText(-1), GetDealWithStateText(7));
}

TEST(AlarmIntake, AConfirmationWithAnUnknownMaskLeavesTheAlarmAsItWas)
{
    QAlarmManageCtrl centre;
    GiveDeviceInfo(centre);
    FromWorker(centre, {Link("C1", "D1$1$0$1", 3, 1)});
    QAlarmTableModel* pAll = centre.RealTime()->Model(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pAll->rowCount() == 1; }));
    // 0 and 64 stand for none of the five known states, 2 stands for state 1. The known one comes
    // last, after the centre has had to cope with the other two.
    for (int64_t mask : {int64_t(0), int64_t(64), int64_t(2)}) {
        RWSdk::ConfirmAlarmMsg msg;
        strcpy(msg.m_info.szAlarmId, "C1");
        msg.m_info.nAlarmLevel = mask;
        std::thread worker([&] { centre.OnConfirmAlarm(&msg); });
        worker.join();
        // The worker hands the answer over in the centre's queue: a call posted after it runs after it.
        bool bHandled = false;
        QMetaObject::invokeMethod(
            &centre, [&] { bHandled = true; }, Qt::QueuedConnection);
        // Each answer is handled before the next is sent, so the state read at the end is what the
        // three leave behind in this order.
        ASSERT_TRUE(live_test::WaitFor([&] { return bHandled; }));
    }
    EXPECT_EQ(GetDealWithStateText(Alarm_DealWith_Resolved), Cell(pAll, 0, QAlarmTableModel::ColState))
        << "only the known mask 2 changed it";
}

}  // namespace
