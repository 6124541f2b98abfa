// The door records, counters, board and windows without a platform: the state
// rules, a controller of many doors on the board, the filters and what the
// detail window offers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/modules/door/DoorInfo.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"
#include "gui/modules/door/QDoorFilterControlWnd.h"
#include "gui/modules/door/QDoorStatusShowWnd.h"
#include "gui/modules/door/QDoorTreeWnd.h"
#include "gui/modules/door/QPingDialog.h"
#include "gui/support/LiveTestSupport.h"

using namespace GXM;

namespace {

// The order is connection, door, alarm, and the braces below rely on it. An alarm of 0 means none.
struct DoorSpec {
    int online;
    int door;
    int alarm;
};

// Door indexes count from 0 and names from 1: the first door of "N" has the id "N$7$0$0", index 0
// and the name "Door 1". The controller's own nOnline is separate from its doors', so an offline
// controller can hold doors marked online. vecDoors holds plain pointers, so a door taken out of
// it must be deleted by whoever takes it.
std::unique_ptr<DoorDevInfo> MakeDevice(const QString& strId, const QVector<DoorSpec>& doors,
                                        int nOnline = DOOR_ONLINE)
{
    std::unique_ptr<DoorDevInfo> pDevice(new DoorDevInfo);
    pDevice->strDevId = strId;
    pDevice->strName = "Controller " + strId;
    pDevice->strIp = "10.0.0.5";
    pDevice->nOnline = nOnline;
    for (int i = 0; i < doors.size(); ++i) {
        auto* pDoor = new DoorChnInfo;
        pDoor->strChnId = strId + "$7$0$" + QString::number(i);
        pDoor->strDevId = strId;
        pDoor->strName = "Door " + QString::number(i + 1);
        pDoor->nChnIndex = i;
        pDoor->nOnline = doors[i].online;
        pDoor->nDoor = doors[i].door;
        pDoor->nAlarm = doors[i].alarm;
        pDevice->vecDoors.push_back(pDoor);
    }
    return pDevice;
}

const DoorSpec kOpen{DOOR_ONLINE, DOOR_OPEN, 0};
const DoorSpec kClosed{DOOR_ONLINE, DOOR_CLOSED, 0};
// The door itself reads closed, so it is the offline state that has to keep this door out of the
// closed and open counts.
const DoorSpec kOffline{DOOR_OFFLINE, DOOR_CLOSED, 0};
const DoorSpec kOpenAlarm{DOOR_ONLINE, DOOR_OPEN, DOOR_ALARM};

}  // namespace

TEST(DoorRecords, StatesFollowTheChannelBits)
{
    // Bit 1 is offline, 2 open, 4 closed and 16 alarm. With the offline bit set the door state
    // becomes DOOR_OFFLINE too and the alarm is dropped, as in 1 | 16. An unreadable channel or
    // one without bits is also offline, but its door reads closed.
    const struct {
        bool read;
        int bits;
        int online, door, alarm;
    } cases[] = {
        {false, 0, DOOR_OFFLINE, DOOR_CLOSED, 0},  // unreadable: offline, closed
        {true, 0, DOOR_OFFLINE, DOOR_CLOSED, 0},   // nothing set: offline, closed
        {true, 2, DOOR_ONLINE, DOOR_OPEN, 0},      // open
        {true, 4, DOOR_ONLINE, DOOR_CLOSED, 0},    // closed
        {true, 2 | 16, DOOR_ONLINE, DOOR_OPEN, DOOR_ALARM},
        {true, 4 | 16, DOOR_ONLINE, DOOR_CLOSED, DOOR_ALARM},
        {true, 1 | 2, DOOR_OFFLINE, DOOR_OFFLINE, 0},  // the offline bit wins
        {true, 1 | 16, DOOR_OFFLINE, DOOR_OFFLINE, 0},
    };
    for (const auto& c : cases) {
        // The start value differs from the 0 expected for an absent alarm, so an alarm output left
        // unwritten is noticed.
        int online = -1, door = -1, alarm = -1;
        DoorStatesFromBits(c.read, c.bits, online, door, alarm);
        EXPECT_EQ(c.online, online) << c.bits;
        EXPECT_EQ(c.door, door) << c.bits;
        EXPECT_EQ(c.alarm, alarm) << c.bits;
    }
}

TEST(DoorRecords, CountersCountAnOfflineControllersDoorsAsOffline)
{
    QMapDoorDevInfo devices;
    // The fourth door is online but neither open nor closed. It counts in nAll and nOnline alone,
    // which is why open and closed add up to 3 while 4 doors are online.
    devices["A"] = MakeDevice("A", {kOpen, kClosed, kOpenAlarm, {DOOR_ONLINE, 0, 0}});
    // The doors are marked open and online, but the controller's own state overrides them: they
    // add 3 to the offline count and nothing to the open one.
    devices["B"] = MakeDevice("B", {kOpen, kOpen, kOpen}, DOOR_OFFLINE);
    devices["C"] = MakeDevice("C", {kOffline});
    const DoorCountInfo c = CountDoors(devices);
    // The total is 4 + 3 + 1. Each door is either online or offline, so those two counts add up to
    // it. The alarm count overlaps the open one, since A's third door is in both.
    EXPECT_EQ(8, c.nAll);
    EXPECT_EQ(4, c.nOffline) << "B's three doors and C's one";
    EXPECT_EQ(4, c.nOnline);
    EXPECT_EQ(2, c.nOpen);
    EXPECT_EQ(1, c.nClose);
    EXPECT_EQ(1, c.nAlarm);
    EXPECT_EQ(DoorCountInfo().nAll, CountDoors(QMapDoorDevInfo()).nAll);

    QDoorFilterControlWnd bar;
    // The bar gets the devices and not the finished counters, and its button text must come to the
    // same 4 offline doors.
    bar.UpdateCountInfo(devices);
    EXPECT_EQ(QDoorFilterControlWnd::tr("Off:%0").arg(4),
              bar.ButtonAt(QDoorFilterControlWnd::BtnOff)->text());
    QSignalSpy clicked(&bar, &QDoorFilterControlWnd::SgnClickFilterBtn);
    const struct {
        int button;
        int filter;
    } buttons[] = {{QDoorFilterControlWnd::BtnOpen, DOOR_FILTER_OPEN},
                   {QDoorFilterControlWnd::BtnOff, DOOR_FILTER_OFFLINE},
                   {QDoorFilterControlWnd::BtnAlarm, DOOR_FILTER_ALARM},
                   {QDoorFilterControlWnd::BtnAll, DOOR_FILTER_ALL}};
    for (const auto& b : buttons) {
        bar.ButtonAt(b.button)->click();
        ASSERT_EQ(1, clicked.count());
        // takeFirst empties the spy, so the count of 1 in the next pass belongs to that click
        // alone.
        EXPECT_EQ(b.filter, clicked.takeFirst().at(0).toInt());
        // Exactly one button may be marked as current, so a click must also clear the mark of the
        // one before.
        for (int i = 0; i < QDoorFilterControlWnd::BtnCount; ++i)
            EXPECT_EQ(i == b.button, bar.ButtonAt(i)->property("current").toBool()) << b.button << " " << i;
    }
    bar.ButtonAt(QDoorFilterControlWnd::BtnOpen)->click();
    clicked.clear();
    // The reset moves the mark back to the All button without a signal. Code that resets the bar
    // is not told through SgnClickFilterBtn and has to change the shown filter itself.
    bar.ResetShowType();
    EXPECT_TRUE(bar.ButtonAt(QDoorFilterControlWnd::BtnAll)->property("current").toBool());
    EXPECT_EQ(0, clicked.count());
}

// The counters' background frames the buttons; a button that only grows is followed at once.
TEST(DoorBoard, TheCounterBackgroundFollowsAButtonThatGrows)
{
    QDoorFilterControlWnd bar;
    bar.resize(1000, 34);
    bar.show();
    // The buttons get their places when the window is laid out, so geometry is compared only after
    // it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    auto* pBack = bar.findChild<QWidget*>("m_pWidgetBak");
    ASSERT_NE(nullptr, pBack);
    // The frame starts 5 pixels left of the All button and ends 4 pixels past the last pixel of
    // the Off button. It is worked out anew on each call because the buttons move while the layout
    // settles.
    const auto expected = [&] {
        const QRect all = bar.ButtonAt(QDoorFilterControlWnd::BtnAll)->geometry();
        const QRect off = bar.ButtonAt(QDoorFilterControlWnd::BtnOff)->geometry();
        return QRect(QPoint(all.left() - 5, all.top()), QPoint(off.right() + 4, all.bottom()));
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return pBack->geometry() == expected(); }));
    QPushButton* pOff = bar.ButtonAt(QDoorFilterControlWnd::BtnOff);
    // The button is resized directly, with the bar's own size unchanged. The next line compares
    // without running the event loop, so the background has to follow during the button's resize
    // and not in a later pass.
    pOff->resize(pOff->width() + 40, pOff->height());
    EXPECT_EQ(expected(), pBack->geometry());
}

TEST(DoorBoard, ControllersSpanTheirRowsAndFiltersNarrowThem)
{
    QDoorStatusShowWnd board;
    board.resize(812, 400);
    auto nine =
        MakeDevice("N", {kOpen, kClosed, kClosed, kClosed, kClosed, kClosed, kClosed, kClosed, kOpenAlarm});
    auto empty = MakeDevice("E", {});
    auto mixed = MakeDevice("M", {kOpen, kClosed, kOffline});
    // Adding in this order gives N rows 0 and 1, E row 2 and M row 3. The call returns 0 on
    // success and -1 for a null controller.
    ASSERT_EQ(0, board.AddDoorDevice(nine.get(), DOOR_FILTER_ALL));
    ASSERT_EQ(0, board.AddDoorDevice(empty.get(), DOOR_FILTER_ALL));
    ASSERT_EQ(0, board.AddDoorDevice(mixed.get(), DOOR_FILTER_ALL));
    EXPECT_EQ(-1, board.AddDoorDevice(nullptr, DOOR_FILTER_ALL));
    QStandardItemModel* pModel = board.Model();
    ASSERT_EQ(4, pModel->rowCount());
    // The controller's cell in column 0 covers both of N's rows. Doors start in column 1 with
    // eight to a row here, so the ninth stands at row 1, column 1, and the cell after it stays
    // null.
    EXPECT_EQ(2, board.Table()->rowSpan(0, 0));
    EXPECT_EQ(nullptr, pModel->item(1, 2)) << "past the ninth door no cell";
    ASSERT_NE(nullptr, pModel->item(1, 1));
    EXPECT_EQ(60, board.Table()->rowHeight(0));
    // A controller without doors still takes one row, with a height of its own.
    EXPECT_EQ(67, board.Table()->rowHeight(2)) << "a controller without doors";
    EXPECT_EQ(3, board.FirstRowOf("M"));

    // The icon of each door under each filter, as a table of cases.
    const struct {
        DoorSpec door;
        int filter;
        QDoorStatusShowWnd::Icon icon;
    } icons[] = {
        {kOpenAlarm, DOOR_FILTER_ALL, QDoorStatusShowWnd::IconAlarm},
        {kOpenAlarm, DOOR_FILTER_ONLINE, QDoorStatusShowWnd::IconAlarm},
        {kOpenAlarm, DOOR_FILTER_ALARM, QDoorStatusShowWnd::IconAlarm},
        {kOpenAlarm, DOOR_FILTER_OPEN, QDoorStatusShowWnd::IconOpen},
        {kOpen, DOOR_FILTER_CLOSED, QDoorStatusShowWnd::IconNone},
        {kClosed, DOOR_FILTER_CLOSED, QDoorStatusShowWnd::IconClose},
        {kOffline, DOOR_FILTER_ALL, QDoorStatusShowWnd::IconOffline},
        {kOffline, DOOR_FILTER_OFFLINE, QDoorStatusShowWnd::IconOffline},
        {kOffline, DOOR_FILTER_ONLINE, QDoorStatusShowWnd::IconNone},
    };
    for (const auto& c : icons) {
        DoorChnInfo door;
        door.nOnline = c.door.online;
        door.nDoor = c.door.door;
        door.nAlarm = c.door.alarm;
        // DoorIcon is static and works from the door's states and the filter alone, so no board
        // has to be filled for it.
        EXPECT_EQ(c.icon, QDoorStatusShowWnd::DoorIcon(door, c.filter)) << c.filter;
    }

    // The tip of a closed door: four plain lines.
    EXPECT_EQ(QDoorStatusShowWnd::tr("DoorName:") + "Door 2\n" +
                  QDoorStatusShowWnd::tr("IPAddress:%0").arg("10.0.0.5") + "\n" +
                  QDoorStatusShowWnd::tr("DoorNo:%0").arg(2) + "\n" +
                  QDoorStatusShowWnd::tr("DoorState:Close\n"),
              board.CellTip(pModel->index(0, 2)));

    // Removing the first controller moves the others up by its two rows; a later change rewrites in place.
    board.RemoveDoorDevice("N");
    // E moves from row 2 to 0 and M from 3 to 1. A row number kept from before a removal is
    // therefore out of date and has to be asked for again.
    EXPECT_EQ(0, board.FirstRowOf("E"));
    EXPECT_EQ(1, board.FirstRowOf("M"));
    EXPECT_EQ(2, pModel->rowCount());
    // The board is not told of changes to a record. They appear with the next UpdateDoorDevice
    // call for that controller.
    mixed->vecDoors[1]->nDoor = DOOR_OPEN;
    board.UpdateDoorDevice(mixed.get());
    EXPECT_EQ(2, pModel->rowCount());
    // Door index 1 stands in column 2, after the controller's cell. Its icon is kept as an int
    // under Qt::UserRole + 2.
    EXPECT_EQ(int(QDoorStatusShowWnd::IconOpen), pModel->item(1, 2)->data(Qt::UserRole + 2).toInt());
    mixed->strName = "Renamed controller";
    board.UpdateDoorDevice(mixed.get());
    EXPECT_EQ("Renamed controller", pModel->item(1, 0)->text()) << "a renamed controller's cell follows";
    EXPECT_EQ(int(QDoorStatusShowWnd::IconOpen), pModel->item(1, 2)->data(Qt::UserRole + 2).toInt());
    // A controller that loses a door within its row keeps no cell of the door that went.
    delete mixed->vecDoors.takeLast();
    board.UpdateDoorDevice(mixed.get());
    // With two doors left M still needs one row, so the row count alone would not show that the
    // third cell was cleared.
    ASSERT_EQ(2, pModel->rowCount());
    EXPECT_EQ(1, board.FirstRowOf("M"));
    EXPECT_EQ(nullptr, pModel->item(1, 3)) << "the third door's cell goes with it";
    EXPECT_EQ(int(QDoorStatusShowWnd::IconOpen), pModel->item(1, 2)->data(Qt::UserRole + 2).toInt());

    // Under the open filter a controller with no open door is left out, even when added; the type is kept.
    board.ClearAllRows();
    auto closed = MakeDevice("C", {kClosed, kClosed});
    // The filter passed here becomes the board's own, even though the controller gets no row.
    // UpdateDoorDevice takes no filter and works by the one kept.
    board.AddDoorDevice(closed.get(), DOOR_FILTER_OPEN);
    EXPECT_EQ(0, pModel->rowCount());
    EXPECT_EQ(DOOR_FILTER_OPEN, board.FilterType());
    board.AddDoorDevice(mixed.get(), DOOR_FILTER_OPEN);
    ASSERT_EQ(1, pModel->rowCount());
    EXPECT_TRUE(board.CellTip(pModel->index(0, 3)).isEmpty()) << "the offline door is not drawn here";
    // A door closing under the open filter takes its controller off once none is open.
    mixed->vecDoors[0]->nDoor = DOOR_CLOSED;
    mixed->vecDoors[1]->nDoor = DOOR_CLOSED;
    // The kept open filter is applied again on the update. With both doors closed the row goes,
    // and FirstRowOf answers -1 for a controller that has no row.
    board.UpdateDoorDevice(mixed.get());
    EXPECT_EQ(0, pModel->rowCount());
    EXPECT_EQ(-1, board.FirstRowOf("M"));
}

TEST(DoorDetail, OffersWhatTheDoorsStateAllows)
{
    // Offline outranks alarm, and alarm outranks the plain door state: the fourth door is open and
    // in alarm but reads offline. The open button shows only for a door that is online and closed
    // with no alarm.
    const struct {
        const char* name;
        DoorSpec door;
        QString state;
        bool open;
    } cases[] = {
        {"closed", kClosed, QDoorChannelDetailWnd::tr("Close"), true},
        {"open", kOpen, QDoorChannelDetailWnd::tr("Open"), false},
        {"in alarm", kOpenAlarm, QDoorChannelDetailWnd::tr("Alarm"), false},
        {"offline", {DOOR_OFFLINE, DOOR_OPEN, DOOR_ALARM}, QDoorChannelDetailWnd::tr("OffLine"), false},
        {"offline closed", {DOOR_OFFLINE, DOOR_CLOSED, 0}, QDoorChannelDetailWnd::tr("OffLine"), false},
    };
    // One window serves all the cases, so SetDoorChannel must undo what the door before left
    // behind, such as the open button shown for the closed door.
    QDoorChannelDetailWnd wnd;
    for (const auto& c : cases) {
        DoorChnInfo door;
        door.strChnId = "D$7$0$0";
        door.strName = "<b>Gate</b> sixteen chars";
        door.nOnline = c.door.online;
        door.nDoor = c.door.door;
        door.nAlarm = c.door.alarm;
        wnd.SetDoorChannel(&door, "10.0.0.5");
        EXPECT_EQ(c.state, wnd.StateLabel()->text()) << c.name;
        // A child widget counts as visible only when its window is shown. Nothing here calls
        // show(), so SetDoorChannel has to bring the window up itself.
        EXPECT_EQ(c.open, wnd.OpenButton()->isVisible()) << c.name;
        // Opening is the only command the window offers.
        EXPECT_EQ(2, wnd.findChildren<QPushButton*>(QRegularExpression("^m_pBtn")).size());
        // Fifteen characters are kept and three dots follow. The tag marks count as characters:
        // "<b>Gate</b>" is 11 of them, and the space and "six" make 15.
        EXPECT_EQ(QString("<b>Gate</b> six..."), wnd.NameLabel()->text()) << c.name;
        // Names come from the controller's data. As plain text their tags show as written and are
        // not taken as formatting.
        EXPECT_EQ(Qt::PlainText, wnd.NameLabel()->textFormat());
        EXPECT_EQ(QString("10.0.0.5"), wnd.IpLabel()->text());
    }
    // Without a door component the buttons send nothing but still close the window.
    QSignalSpy sent(&wnd, &QDoorChannelDetailWnd::sgnSetDoorCmdMsg);
    // The slot is called directly because the last door shown was offline and its open button is
    // hidden.
    wnd.OnBtnOpenDoor();
    EXPECT_EQ(0, sent.count());
    EXPECT_FALSE(wnd.isVisible());

    // Fifteen characters show whole; the first door shows as number 1.
    DoorChnInfo first;
    first.strChnId = "D$7$0$0";
    first.strName = "Fifteen chars!!";
    // The index counts from 0 and the window shows it plus one.
    first.nChnIndex = 0;
    wnd.SetDoorChannel(&first, "10.0.0.5");
    EXPECT_EQ(first.strName, wnd.NameLabel()->text());
    auto* pNumber = wnd.findChild<QLabel*>("m_pLabelDoorChnNoTxt");
    ASSERT_NE(nullptr, pNumber);
    EXPECT_EQ(QString("1"), pNumber->text());
    EXPECT_EQ(QSize(300, 180), wnd.size());
}

namespace {
// The card number travels in strMessage, and all reports belong to the same door and time. The key
// is the part that tells them apart in the tables.
AlarmReportCopy DoorReport(const QString& strKey, int nType, const QString& strCard = QString(),
                           int nFlag = 1)
{
    AlarmReportCopy r;
    r.strChannelId = "D$7$0$0";
    r.strKey = strKey;
    r.nAlarmType = nType;
    r.nAlarmFlag = nFlag;
    r.strMessage = strCard;
    r.nAlarmTime = 1700000000;
    return r;
}
int RowsOf(const QDoorAlarmInfoWnd& wnd, int nTable)
{
    return wnd.Model(nTable)->rowCount();
}
}  // namespace

TEST(DoorAlarmList, ReportsGoToAllAndToTheirTypesTable)
{
    QDoorAlarmInfoWnd wnd;
    // The four counts are running totals after each report. Types 39 and 71 are passed over with
    // result 0, while 40 and 70 are taken. A flag of 2 is refused with -2. An accepted report adds
    // a row to the all table and one to its type's table: 53 to magnet, 65 and 70 to time-out, 40
    // and 45 to open and close.
    const struct {
        int type;
        int flag;
        int result;
        int all, openClose, magnet, timeOut;
    } cases[] = {
        {39, 1, 0, 0, 0, 0, 0}, {71, 1, 0, 0, 0, 0, 0}, {45, 2, -2, 0, 0, 0, 0}, {53, 1, 0, 1, 0, 1, 0},
        {65, 1, 0, 2, 0, 1, 1}, {45, 1, 0, 3, 1, 1, 1}, {40, 1, 0, 4, 2, 1, 1},  {70, 1, 0, 5, 2, 1, 2},
    };
    // The number goes up for refused reports too, so the magnet alarm in the fourth case has the
    // key K3, which the confirmation below uses.
    int n = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, wnd.AddAlarm(DoorReport(QString("K%1").arg(n++), c.type, QString(), c.flag)))
            << c.type;
        EXPECT_EQ(c.all, RowsOf(wnd, QDoorAlarmInfoWnd::TableAll)) << c.type;
        EXPECT_EQ(c.openClose, RowsOf(wnd, QDoorAlarmInfoWnd::TableOpenClose)) << c.type;
        EXPECT_EQ(c.magnet, RowsOf(wnd, QDoorAlarmInfoWnd::TableMagnet)) << c.type;
        EXPECT_EQ(c.timeOut, RowsOf(wnd, QDoorAlarmInfoWnd::TableTimeOut)) << c.type;
    }
    // The all table has two columns more than the type tables. The handling state is the last
    // column in each, hence 8 there and 6 in the magnet table.
    EXPECT_EQ(9, wnd.Model(QDoorAlarmInfoWnd::TableAll)->columnCount());
    EXPECT_EQ(7, wnd.Model(QDoorAlarmInfoWnd::TableMagnet)->columnCount());

    // A confirmation of the magnet alarm: its rows in both tables read resolved.
    AlarmConfirmCopy confirm;
    confirm.strKey = "K3";
    confirm.nAlarmType = 53;
    // A state bit of 2 in the confirmation becomes handling state 1 in the table.
    confirm.nStateBit = 2;
    wnd.HandleConfirmAlarm(confirm);
    EXPECT_EQ(QDoorAlarmInfoWnd::HandleStateName(1),
              wnd.Model(QDoorAlarmInfoWnd::TableAll)->item(0, 8)->text());
    EXPECT_EQ(QDoorAlarmInfoWnd::HandleStateName(1),
              wnd.Model(QDoorAlarmInfoWnd::TableMagnet)->item(0, 6)->text());

    // 200 time-out alarms fill the tables; the next trims the oldest hundred first.
    wnd.ClearAlarms();
    // T0 to T199 make 200 rows. T200 finds the table full, so T0 to T99 go and 100 + 1 = 101 rows
    // remain. The time-out table holds the same alarms and trims in the same way.
    for (int i = 0; i < 201; ++i)
        wnd.AddAlarm(DoorReport(QString("T%1").arg(i), 65));
    EXPECT_EQ(101, RowsOf(wnd, QDoorAlarmInfoWnd::TableAll));
    EXPECT_EQ(101, RowsOf(wnd, QDoorAlarmInfoWnd::TableTimeOut));
    // The trimmed alarm must leave the records as well as the rows, or a later confirmation would
    // look for a row that is gone.
    EXPECT_FALSE(wnd.Alarms(QDoorAlarmInfoWnd::TableAll).contains("T0"));

    // A magnet alarm trimmed from the all table still stands in its own: a confirmation reaches it there.
    wnd.ClearAlarms();
    wnd.AddAlarm(DoorReport("MAG", 53));
    // MAG and O0 to O198 fill the all table, and O199 drops the oldest hundred with MAG among
    // them. The magnet table received one alarm and is not trimmed, so each table keeps its own
    // count.
    for (int i = 0; i < 200; ++i)
        wnd.AddAlarm(DoorReport(QString("O%1").arg(i), 45));
    ASSERT_FALSE(wnd.Alarms(QDoorAlarmInfoWnd::TableAll).contains("MAG"));
    ASSERT_EQ(1, RowsOf(wnd, QDoorAlarmInfoWnd::TableMagnet));
    confirm.strKey = "MAG";
    // The type and state bit are still those set above; only the key changed. The type leads to
    // the magnet table although the all table no longer knows the key.
    wnd.HandleConfirmAlarm(confirm);
    EXPECT_EQ(QDoorAlarmInfoWnd::HandleStateName(1),
              wnd.Model(QDoorAlarmInfoWnd::TableMagnet)->item(0, 6)->text());
    // The stored record has to change with the cell's text, since later queries read the record.
    EXPECT_EQ(1, wnd.Alarms(QDoorAlarmInfoWnd::TableMagnet).value("MAG").nHandleState);
}

TEST(DoorAlarmList, CardEventsAskForTheirHolderOnceAndTakeTheAnswer)
{
    QDoorAlarmInfoWnd wnd;
    QSignalSpy asked(&wnd, &QDoorAlarmInfoWnd::SgnQueryCardInfo);
    wnd.AddAlarm(DoorReport("C1", 45, " 1001 "));
    // A report of type 45 enters two tables but may ask once. The blanks around the number are
    // removed first, so the question and its answer agree on "1001".
    ASSERT_EQ(1, asked.count()) << "asked from the all table only";
    EXPECT_EQ(QString("1001"), asked.takeFirst().at(0).toString());
    wnd.AddAlarm(DoorReport("M1", 53, "1001"));
    EXPECT_EQ(0, asked.count()) << "a magnet alarm is no card event";
    // A card number longer than its field is cut on a character boundary.
    wnd.AddAlarm(DoorReport("C2", 51, QString(70, QChar(0x4e2d))));
    ASSERT_EQ(1, asked.count());
    // The character takes 3 bytes in UTF-8, so 70 of them make 210. At most 63 bytes are allowed,
    // which is room for 21 whole characters.
    EXPECT_LE(asked.takeFirst().at(0).toString().toUtf8().size(), 63);

    DoorCardResult answer;
    answer.strCardId = "1001";
    answer.strName = "<b>Zhao</b>";
    // No mobile number is set, so the contact column falls back to the phone.
    answer.strPhone = "010-1234";
    wnd.HandleQueryCardResult(answer);
    // One answer fills the event's row in both tables. C1 came first, so it is row 0 in each.
    for (int t : {int(QDoorAlarmInfoWnd::TableAll), int(QDoorAlarmInfoWnd::TableOpenClose)}) {
        QStandardItemModel* pModel = wnd.Model(t);
        const int r = 0;
        EXPECT_EQ(QString("<b>Zhao</b>"), pModel->item(r, QDoorAlarmInfoWnd::ColOperator)->text()) << t;
        EXPECT_EQ(QString("010-1234"), pModel->item(r, QDoorAlarmInfoWnd::ColContact)->text())
            << "phone without a mobile";
    }
    // The card leaves the waiting list with its first answer. That is what makes the second answer
    // below find nothing to fill.
    EXPECT_FALSE(wnd.PendingCards().contains("1001"));
    // A second answer for the same card changes nothing.
    answer.strName = "Other";
    wnd.HandleQueryCardResult(answer);
    EXPECT_EQ(QString("<b>Zhao</b>"),
              wnd.Model(QDoorAlarmInfoWnd::TableAll)->item(0, QDoorAlarmInfoWnd::ColOperator)->text());

    // Two events of one card before the answer: the later one is filled, a failed answer ends the wait.
    wnd.AddAlarm(DoorReport("C3", 41, "2002"));
    // The waiting list keeps one event for a card, so C4 takes the place of C3. The last row gets
    // name and number, and the row above it stays empty.
    wnd.AddAlarm(DoorReport("C4", 41, "2002"));
    DoorCardResult second;
    second.strCardId = "2002";
    second.strName = "Qian";
    second.strMobile = "139";
    wnd.HandleQueryCardResult(second);
    QStandardItemModel* pAll = wnd.Model(QDoorAlarmInfoWnd::TableAll);
    const int nLast = pAll->rowCount() - 1;
    EXPECT_EQ(QString("Qian"), pAll->item(nLast, QDoorAlarmInfoWnd::ColOperator)->text());
    EXPECT_EQ(QString("139"), pAll->item(nLast, QDoorAlarmInfoWnd::ColContact)->text());
    EXPECT_TRUE(pAll->item(nLast - 1, QDoorAlarmInfoWnd::ColOperator)->text().isEmpty());
    wnd.AddAlarm(DoorReport("C5", 41, "3003"));
    DoorCardResult failed;
    failed.strCardId = "3003";
    // A failed answer must still remove the card from the waiting list, but it writes nothing into
    // the row.
    failed.nResult = -1;
    wnd.HandleQueryCardResult(failed);
    EXPECT_FALSE(wnd.PendingCards().contains("3003"));
    EXPECT_TRUE(pAll->item(pAll->rowCount() - 1, QDoorAlarmInfoWnd::ColOperator)->text().isEmpty());
}

TEST(DoorAlarmList, TablesTellWhichOfThemWasUsedAndTipTheHoveredCell)
{
    QDoorAlarmInfoWnd wnd;
    wnd.resize(900, 400);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    // One alarm for each type table puts all three in the all table, so row 0 exists in every
    // table the loop below visits.
    wnd.AddAlarm(DoorReport("A1", 53));
    wnd.AddAlarm(DoorReport("A2", 45, "1001"));
    wnd.AddAlarm(DoorReport("A3", 65));

    // A double-click and a hover name the table they happened in.
    QSignalSpy doubled(&wnd, &QDoorAlarmInfoWnd::SgndbClicedAlarmInfo);
    QSignalSpy entered(&wnd, &QDoorAlarmInfoWnd::SgnEnterAlarmInfo);
    // The view's signals are emitted by hand, so no mouse position is needed. The spies keep their
    // entries, so entry t belongs to table t.
    for (int t = 0; t < QDoorAlarmInfoWnd::TableCount; ++t) {
        QTableView* pView = wnd.Table(t);
        const QModelIndex cell = pView->model()->index(0, QDoorAlarmInfoWnd::ColName);
        emit pView->doubleClicked(cell);
        emit pView->entered(cell);
        ASSERT_EQ(t + 1, doubled.count());
        EXPECT_EQ(t, doubled.at(t).at(0).toInt());
        EXPECT_EQ(t, entered.at(t).at(0).toInt());
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return wnd.DetailWnd()->isVisible(); }));
    // The loop hovered the time-out table last. The window must show that table's row 0, which is
    // A3, and not row 0 of the all table, which is A1.
    EXPECT_EQ("A3", wnd.DetailWnd()->AlarmInfo().strAlarmId) << "the time-out table's row";
    QTest::mouseClick(wnd.DetailWnd()->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(wnd.DetailWnd()->isVisible());

    // The hovered cell's text is its tip; the icon column has none.
    QTableView* pAll = wnd.Table(QDoorAlarmInfoWnd::TableAll);
    const QModelIndex time = pAll->model()->index(1, QDoorAlarmInfoWnd::ColTime);
    // The hovers in the loop may have raised a tip, so it is hidden before the wait below looks
    // for a new one.
    QToolTip::hideText();
    emit pAll->entered(time);
    ASSERT_TRUE(live_test::WaitFor([&] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains(time.data().toString())) << QToolTip::text().toStdString();
    QToolTip::hideText();
    // Qt hides a tip after a short delay. Without this wait the old tip could be taken for one
    // raised by the icon column.
    ASSERT_TRUE(live_test::WaitFor([&] { return !QToolTip::isVisible(); }));
    emit pAll->entered(pAll->model()->index(1, QDoorAlarmInfoWnd::ColIcon));
    QApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());

    // The door's unhandled alarms, in key order, leave out one handled meanwhile.
    AlarmConfirmCopy confirm;
    confirm.strKey = "A2";
    confirm.nAlarmType = 45;
    confirm.nStateBit = 2;
    // The confirmation marks A2 as handled and leaves A1 and A3, which both belong to the door
    // asked for next.
    wnd.HandleConfirmAlarm(confirm);
    std::vector<DoorAlarmInfo> open;
    wnd.GetAllUnHandleAlarmInfo("D$7$0$0", &open);
    ASSERT_EQ(2u, open.size());
    EXPECT_EQ(QString("A1"), open[0].strKey);
    EXPECT_EQ(QString("A3"), open[1].strKey);
    // The list is emptied first, so that it is still empty afterwards shows that the other door
    // added nothing.
    open.clear();
    wnd.GetAllUnHandleAlarmInfo("D$7$0$1", &open);
    EXPECT_TRUE(open.empty());
    // A null list is allowed; the call simply has to return.
    wnd.GetAllUnHandleAlarmInfo("D$7$0$0", nullptr);
}

TEST(DoorTree, APingTakesOnlyAnAddress)
{
    QDoorTreeWnd tree;
    QSignalSpy notices(&tree, &QDoorTreeWnd::sgnShowNotice);
    // Nothing that is not an address reaches the ping program, options least of all.
    for (const char* text : {"", "-t", "--help", "10.0.0.300", "host;reboot", "127.0.0.1 -c 1000"}) {
        EXPECT_EQ(-1, tree.PingDevice(text)) << text;
        ASSERT_EQ(1, notices.count()) << text;
        EXPECT_EQ(QDoorTreeWnd::tr("The controller has no valid address to ping."),
                  notices.takeFirst().at(0).toString());
    }
}

// A ping runs in its window, which shows what the program writes and how it ended; a second ask
// while it runs brings the same window forward, and closing the window ends the program.
TEST(DoorTree, APingShowsItsOutputInItsWindowAndEndsWithIt)
{
    QDoorTreeWnd tree;
    // echo writes its arguments back and ends with success. The window's text then shows exactly
    // what the ping program would be given, without using the network.
    tree.SetPingProgram("/bin/echo");
    ASSERT_EQ(0, tree.PingDevice("127.0.0.1"));
    QPingDialog* pPing = tree.PingDialog();
    ASSERT_NE(nullptr, pPing);
    EXPECT_TRUE(pPing->isVisible());
    EXPECT_EQ(QPingDialog::tr("Ping %1").arg("127.0.0.1"), pPing->windowTitle());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pPing->Output()->toPlainText().contains(QPingDialog::tr("%1 answers.").arg("127.0.0.1"));
    }));
    // The two dashes end the options, so what follows can only be read as a host. The text is
    // compared by its start because the closing line comes after it.
    EXPECT_TRUE(pPing->Output()->toPlainText().startsWith("-c 4 -W 2 -- 127.0.0.1"))
        << "the address after the options' end, as one argument";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile script(dir.filePath("slow-ping"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // exec puts sleep in the place of the shell, so the process the window started is the one that
    // waits. Otherwise ending the shell could leave sleep running.
    script.write("#!/bin/sh\necho waiting\nexec sleep 60\n");
    // The script must be written out and closed before it is started, and it needs the execute
    // permission set next.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tree.SetPingProgram(script.fileName());
    ASSERT_EQ(0, tree.PingDevice("10.0.0.5"));
    // pPing still points to the dialog of the first run, because the tree uses it again. An exact
    // match shows that the echoed lines were cleared.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPing->Output()->toPlainText() == "waiting"; }))
        << "the earlier run's lines are gone";
    // The second request returns 0 as well, although it starts nothing: it only brings up the
    // window of the run for 10.0.0.5.
    EXPECT_EQ(0, tree.PingDevice("10.0.0.6"));
    EXPECT_EQ(pPing, tree.PingDialog());
    EXPECT_EQ(QPingDialog::tr("Ping %1").arg("10.0.0.5"), pPing->windowTitle()) << "the running one stays";
    EXPECT_TRUE(pPing->IsRunning());
    pPing->close();
    // There is no wait here, so the program must have ended by the time close() returns.
    EXPECT_FALSE(pPing->IsRunning());

    // Without the program the window says so.
    tree.SetPingProgram(dir.filePath("no-such-program"));
    // The address is valid, so the call still returns 0. That the program cannot start is told in
    // the window afterwards, not by the return value.
    ASSERT_EQ(0, tree.PingDevice("10.0.0.5"));
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pPing->Output()->toPlainText() == QPingDialog::tr("The ping program could not be started.");
    }));
}

TEST(DoorTree, MenuCommandsWithoutARightClickedNodeDoNothing)
{
    QDoorTreeWnd tree;
    QSignalSpy doors(&tree, &QDoorTreeWnd::SgnOprRMenuOpenDoor);
    QSignalSpy notices(&tree, &QDoorTreeWnd::sgnShowNotice);
    // Without a clicked node the door command answers -1 and the ping does nothing. Neither raises
    // a notice, unlike a ping to an invalid address.
    EXPECT_EQ(-1, tree.OnRMenuOpenDoor());
    tree.OnMenuDevPing();
    EXPECT_EQ(0, doors.count());
    EXPECT_EQ(0, notices.count());
}
