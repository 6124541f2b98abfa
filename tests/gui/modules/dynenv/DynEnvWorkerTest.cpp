// The sensor vocabulary, the report store at its limit, and the worker fed
// from threads of its own: bad and oversized reports and a burst of 10,000.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

#include "DGP/DGroupParser.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvDataReportSortProxy.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"

using namespace GXM;

namespace {

TEST(DynEnvSensorTypes, CodesFallInTheirTypes)
{
    struct Case {
        int code;
        int type;
        bool in;
    } cases[] = {
        {70, 6, true}, {71, 6, true}, {99, 6, true}, {31, 6, false}, {31, 1, true},   {31, 2, false},
        {68, 4, true}, {61, 5, true}, {31, 0, true}, {31, 7, false}, {31, -1, false}, {70, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.in, IsDynEnvCodeOfType(c.code, c.type)) << c.code << " in " << c.type;
    EXPECT_TRUE(GetDynEnvIconByCode(68, true).endsWith("/grid_door_ctrl.png"));
    EXPECT_TRUE(GetDynEnvIconByCode(68, false).endsWith("/grid_door_ctrl_off.png"));
    EXPECT_TRUE(GetDynEnvIconByCode(99, false).endsWith("/others.png"));
    EXPECT_EQ(GetDynEnvNameByCode(71), GetDynEnvNameByCode(99));
    EXPECT_EQ(-1, GetDynEnvShortNameAndThumb(1, nullptr, nullptr));
    QString name = "kept", thumb = "kept";
    EXPECT_EQ(0, GetDynEnvShortNameAndThumb(9, &name, &thumb));
    EXPECT_EQ("kept", name);
    EXPECT_EQ(0, GetDynEnvShortNameAndThumb(1, &name, &thumb));
    EXPECT_TRUE(thumb.endsWith("//skin/theme/QDynamicEnvironmentCtrl/thmb_temperature.png"));
    EXPECT_TRUE(IsSwitchSensorCode(36));
    EXPECT_FALSE(IsSwitchSensorCode(40));
}

TEST(DynEnvSensorTypes, StateNamesFollowCodeUnitAndAlarm)
{
    struct Case {
        int state, code;
        const char* text;
        const char* unit;
        float value;
        int limit;
        const char* key;
    } cases[] = {
        {0, 61, "", "2", 1.0f, 0, "DYN_STATE_NAME_SWITCH_OPEN"},
        {0, 61, "", "2", 0.5f, 0, "DYN_STATE_NAME_SWITCH_CLOSE"},
        {0, 61, "", "2", 2.0f, 0, "DYN_STATE_NAME_SWITCH_CLOSE"},
        {0, 68, "door OPENBYCARD", "1", 0, 0, "DYN_STATE_NAME_DOORCTRL_OPENBYCARD"},
        {0, 68, "offline openbyremote", "1", 0, 0, "DYN_STATE_NAME_DOORCTRL_OPENBYREMOTE"},
        {0, 68, "closed", "1", 0, 0, "DYN_STATE_NAME_NORMAL"},
        {1, 61, "openbycard", "1", 0, 2, "Lower limit alarm"},
        {1, 31, "", "C", 40, 3, "Upper upper limit alarm"},
        {1, 31, "", "C", 40, 5, "DYN_STATE_NAME_EXCEPTION"},
        {2, 31, "", "C", 40, 1, "DYN_STATE_NAME_EXCEPTION"},
    };
    // No translation is loaded, so the texts are their keys.
    for (const Case& c : cases)
        EXPECT_EQ(QString(c.key), GetDynStateName(c.state, c.code, c.text, c.unit, c.value, c.limit))
            << c.code << " " << c.text << " " << c.value;
}

DynEnvDataReport At(int seconds, int code = 31)
{
    DynEnvDataReport r;
    r.m_nSensorCode = code;
    r.m_time = QNoDstDateTime::fromTime_t(1700000000u + static_cast<uint32_t>(seconds));
    r.m_strChannelId = QString("CH-%1").arg(seconds);
    return r;
}

TEST(DynEnvStore, KeepsItsLimitInOrderAndCountsWhatItDrops)
{
    DynEnvDataReportSort store;
    QVector<DynEnvDataReport> batch;
    for (int i = 0; i < 10050; ++i)
        batch.push_back(At(i % 2 ? i : 20000 - i, 30 + i % 5));
    store.AddReports(batch);
    ASSERT_EQ(DynEnvDataReportSort::kMaxReports, store.Count());
    EXPECT_EQ(51, store.Dropped());
    const QVector<DynEnvDataReport> kept = store.Snapshot();
    for (int i = 1; i < kept.size(); ++i)
        ASSERT_FALSE(kept[i - 1].m_time < kept[i].m_time) << "newest first at " << i;
    // The oldest insertions went, whatever their time, and the numbers run from 0 again.
    std::vector<int> seqs;
    for (const DynEnvDataReport& r : kept)
        seqs.push_back(r.m_nSeq);
    std::sort(seqs.begin(), seqs.end());
    ASSERT_EQ(0, seqs.front());
    ASSERT_EQ(DynEnvDataReportSort::kMaxReports - 1, seqs.back());
    ASSERT_TRUE(std::adjacent_find(seqs.begin(), seqs.end()) == seqs.end());
    for (const DynEnvDataReport& r : kept)
        ASSERT_NE(QString("CH-%1").arg(20000 - 50), r.m_strChannelId) << "one of the first 51 stayed";
    store.Sort(DynEnvDataReportSort::SORT_BY_SENSOR, 0);
    const QVector<DynEnvDataReport> bySensor = store.Snapshot();
    for (int i = 1; i < bySensor.size(); ++i) {
        ASSERT_LE(bySensor[i - 1].m_nSensorCode, bySensor[i].m_nSensorCode);
        if (bySensor[i - 1].m_nSensorCode == bySensor[i].m_nSensorCode) {
            ASSERT_FALSE(bySensor[i - 1].m_time < bySensor[i].m_time);
        }
    }
}

// One report gives many rows of one time: each later row stands before the first.
TEST(DynEnvStore, RowsOfEqualKeyAndTimeStandAfterOneAnotherBeforeTheFirst)
{
    struct Case {
        int key, order;
    } cases[] = {{DynEnvDataReportSort::SORT_BY_TIME, 1},
                 {DynEnvDataReportSort::SORT_BY_TIME, 0},
                 {DynEnvDataReportSort::SORT_BY_SENSOR, 0},
                 {DynEnvDataReportSort::SORT_BY_STATE, 1}};
    for (const Case& c : cases) {
        DynEnvDataReportSort store;
        store.Sort(c.key, c.order);
        QVector<DynEnvDataReport> batch;
        for (const char* name : {"A", "B", "C"}) {
            DynEnvDataReport r = At(5);
            r.m_strChannelName = name;
            batch.push_back(r);
        }
        store.AddReports(batch);
        QStringList order;
        for (const DynEnvDataReport& r : store.Snapshot())
            order << r.m_strChannelName;
        EXPECT_EQ(QStringList({"B", "C", "A"}), order) << c.key << "/" << c.order;
    }
}

// A batch lands where the same records would, handed over one at a time:
// ties of key and time included, into an empty store and into a filled one.
TEST(DynEnvStore, ABatchStandsAsItsRecordsOneByOne)
{
    const struct {
        int key, order;
    } keys[] = {{DynEnvDataReportSort::SORT_BY_TIME, 1},
                {DynEnvDataReportSort::SORT_BY_TIME, 0},
                {DynEnvDataReportSort::SORT_BY_SENSOR, 0},
                {DynEnvDataReportSort::SORT_BY_STATE, 1}};
    auto make = [](int n, int salt) {
        QVector<DynEnvDataReport> rows;
        for (int i = 0; i < n; ++i) {
            DynEnvDataReport r = At((i * 7 + salt) % 5, 31 + (i + salt) % 3);
            r.m_nAlarmState = (i + salt) % 2;
            r.m_strChannelName = QString("%1-%2").arg(salt).arg(i);
            rows.push_back(r);
        }
        return rows;
    };
    for (const auto& k : keys) {
        DynEnvDataReportSort batched, single;
        batched.Sort(k.key, k.order);
        single.Sort(k.key, k.order);
        for (int salt : {0, 1}) {
            const QVector<DynEnvDataReport> rows = make(40, salt);
            batched.AddReports(rows);
            for (const DynEnvDataReport& r : rows)
                single.AddReports({r});
            QStringList a, b;
            for (const DynEnvDataReport& r : batched.Snapshot())
                a << r.m_strChannelName;
            for (const DynEnvDataReport& r : single.Snapshot())
                b << r.m_strChannelName;
            EXPECT_EQ(b, a) << k.key << "/" << k.order << " batch " << salt;
        }
    }
}

// What the store tells its proxy, in order.
struct ProxyCalls : ISortProxyUpdate {
    void RowsInserted(int first, int last) override
    {
        calls.push_back(QString("+%1,%2").arg(first).arg(last));
    }
    void RowsRemoved(int first, int last) override
    {
        calls.push_back(QString("-%1,%2").arg(first).arg(last));
    }
    void Invalidate() override { calls.push_back("*"); }
    QStringList calls;
};

// Counts the resets the store asks for; a reset's beginning notes the store's first record then.
struct ResetCounter : IModelUpdate {
    void ResetModel() override { ++nResets; }
    void BeginReset() override
    {
        ++nBegins;
        DynEnvDataReport r;
        if (store && store->At(0, r))
            strFirstAtBegin = r.m_strChannelId;
    }
    void EndReset() override { ++nEnds; }
    std::atomic<int> nResets{0};
    int nBegins = 0, nEnds = 0;
    DynEnvDataReportSort* store = nullptr;
    QString strFirstAtBegin;
};

// The proxy hears of every stored row where it went in, and at the limit of the
// dropped oldest one after the insertion that made the store full.
TEST(DynEnvStore, TellsTheProxyOfEachRowAndOfTheOldestDroppedAtTheLimit)
{
    DynEnvDataReportSort store;
    ProxyCalls proxy;
    store.SetSortProxyUpdate(&proxy);
    store.SetSortProxyUpdate(nullptr);
    store.AddReports({At(10)});
    store.AddReports({At(5)});
    EXPECT_EQ(QStringList({"+0,0", "+1,1"}), proxy.calls) << "newest first: the older one goes to the end";
    QVector<DynEnvDataReport> batch;
    for (int i = 0; i < DynEnvDataReportSort::kMaxReports - 2; ++i)
        batch.push_back(At(100 + i));
    store.AddReports(batch);
    ASSERT_EQ(DynEnvDataReportSort::kMaxReports, store.Count());
    proxy.calls.clear();
    // The 10000th record, the oldest in time, goes last; the first one stored (At(10)) then goes.
    store.AddReports({At(1)});
    EXPECT_EQ(QStringList({"+9999,9999", "-9997,9997"}), proxy.calls);
    ASSERT_EQ(DynEnvDataReportSort::kMaxReports, store.Count());
    DynEnvDataReport r;
    ASSERT_TRUE(store.At(9997, r));
    EXPECT_EQ("CH-5", r.m_strChannelId);
    EXPECT_EQ(0, r.m_nSeq) << "the second stored is now the oldest";
}

TEST(DynEnvStore, SortsOnlyWhenAskedForAnotherOrderOrForcedAndChecksOneRecord)
{
    DynEnvDataReportSort store;
    ResetCounter model;
    model.store = &store;
    ProxyCalls proxy;
    store.SetModelUpdate(&model);
    store.SetModelUpdate(nullptr);
    store.SetSortProxyUpdate(&proxy);
    QVector<DynEnvDataReport> batch;
    for (int i = 0; i < 6; ++i) {
        DynEnvDataReport r = At(i);
        r.m_nAlarmState = i % 2;
        batch.push_back(r);
    }
    store.AddReports(batch);
    store.AddReports({});
    EXPECT_EQ(2, model.nResets.load()) << "an empty batch resets too";
    proxy.calls.clear();
    store.Sort(DynEnvDataReportSort::SORT_BY_TIME, 1, false);
    EXPECT_EQ(0, model.nBegins);
    EXPECT_TRUE(proxy.calls.isEmpty());
    store.Sort(DynEnvDataReportSort::SORT_BY_TIME, 1, true);
    EXPECT_EQ(1, model.nBegins);
    EXPECT_EQ(1, model.nEnds);
    EXPECT_EQ(QStringList{"*"}, proxy.calls);
    // Alarm state descending: state 1 first, newest first among equals; the model
    // hears the reset begin while the old order still stands.
    store.Sort(DynEnvDataReportSort::SORT_BY_STATE, 1);
    EXPECT_EQ("CH-5", model.strFirstAtBegin);
    QStringList order;
    for (const DynEnvDataReport& r : store.Snapshot())
        order << r.m_strChannelId;
    EXPECT_EQ(QStringList({"CH-5", "CH-3", "CH-1", "CH-4", "CH-2", "CH-0"}), order);

    store.SetChecked(1, true);
    store.SetChecked(3, true);
    EXPECT_FALSE(store.IsChecked(1));
    EXPECT_TRUE(store.IsChecked(3));
    store.SetChecked(3, false);
    for (int i = 0; i < store.Count(); ++i)
        EXPECT_FALSE(store.IsChecked(i)) << i;
    store.SetChecked(99, true);
    EXPECT_FALSE(store.IsChecked(99));

    // Cleared, the store forgets its parties: nothing more reaches them.
    store.Clear();
    EXPECT_EQ(0, store.Count());
    proxy.calls.clear();
    store.AddReports({At(50)});
    store.Sort(DynEnvDataReportSort::SORT_BY_SENSOR, 0);
    EXPECT_TRUE(proxy.calls.isEmpty());
    EXPECT_EQ(2, model.nResets.load());
    EXPECT_EQ(2, model.nBegins);
}

// The proxy's rows are the passing store indexes, kept in step as rows come and go.
TEST(DynEnvProxy, KeepsThePassingIndexesInStepWithTheStore)
{
    DynEnvDataReportSort store;
    DynEnvDataReportSortProxy proxy(&store);
    // Newest first: store indexes 0..5 are CH-60 .. CH-10; temperatures at 0, 2 and 5.
    const int codes[] = {31, 32, 31, 32, 32, 31};
    QVector<DynEnvDataReport> batch;
    for (int i = 0; i < 6; ++i)
        batch.push_back(At(60 - 10 * i, codes[i]));
    store.AddReports(batch);
    proxy.SetTypeFilter(DYN_TYPE_TEMPERATURE, DYN_FILTER_ANY);
    auto rows = [&] {
        QStringList ids;
        DynEnvDataReport r;
        for (int row = 0; proxy.GetReport(row, r); ++row)
            ids << r.m_strChannelId;
        return ids;
    };
    ASSERT_EQ(QStringList({"CH-60", "CH-40", "CH-10"}), rows());
    store.AddReports({At(70, 31)});
    EXPECT_EQ(QStringList({"CH-70", "CH-60", "CH-40", "CH-10"}), rows()) << "index 0 went in first";
    store.AddReports({At(80, 32), At(15, 31)});
    EXPECT_EQ(QStringList({"CH-70", "CH-60", "CH-40", "CH-15", "CH-10"}), rows());
    EXPECT_EQ(5, proxy.RowCount());

    // An insertion past the store's end is refused with a warning.
    static QStringList warnings;
    warnings.clear();
    QtMessageHandler old =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    proxy.RowsInserted(store.Count() + 1, store.Count() + 1);
    qInstallMessageHandler(old);
    EXPECT_EQ(QStringList{"DynEnvDataReportSortProxy: invalid inserted rows reported by source model"},
              warnings);
    EXPECT_EQ(5, proxy.RowCount());

    // At the limit the dropped oldest leaves the rows, and the rest stay on their records.
    QVector<DynEnvDataReport> more;
    for (int i = 0; i < DynEnvDataReportSort::kMaxReports; ++i)
        more.push_back(At(100 + i, i % 3 ? 32 : 31));
    store.AddReports(more);
    QStringList expected;
    for (const DynEnvDataReport& r : store.Snapshot())
        if (r.m_nSensorCode == 31)
            expected << r.m_strChannelId;
    EXPECT_EQ(expected, rows());
    // Without a store the filters stay, and nothing is read.
    proxy.DetachSource();
    proxy.SetTypeFilter(DYN_TYPE_ALL, DYN_FILTER_ANY);
    EXPECT_EQ(0, proxy.RowCount());
    store.Clear();
}

// Resets asked for from the worker while the GUI thread is busy make one rebuild there.
TEST(DynEnvList, ResetsFromTheWorkerJoinUntilTheGuiThreadRebuilds)
{
    DynEnvDataReportSort store;
    DynEnvListModel model;
    model.SetDataSource(&store);
    QCoreApplication::processEvents();
    QSignalSpy rebuilt(&model, &DynEnvListModel::sgnViewModelReseted);
    std::thread worker([&] {
        for (int i = 0; i < 10; ++i)
            store.AddReports({At(i)});
    });
    worker.join();
    EXPECT_EQ(0, rebuilt.count());
    QCoreApplication::processEvents();
    EXPECT_EQ(1, rebuilt.count());
    EXPECT_EQ(10, model.rowCount());
    // A later batch is heard again.
    std::thread later([&] { store.AddReports({At(20)}); });
    later.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(2, rebuilt.count());
    EXPECT_EQ(11, model.rowCount());
    model.DetachSource();
}

// The list over a store of 45 records: codes 31, 32, 68 in turn, every fifth in alarm.
struct ListFixture {
    ListFixture()
    {
        QVector<DynEnvDataReport> batch;
        for (int i = 0; i < 45; ++i) {
            DynEnvDataReport r = At(i, i % 3 == 0 ? 31 : i % 3 == 1 ? 32 : 68);
            r.m_nAlarmState = i % 5 == 0 ? 1 : 0;
            r.m_nLimitType = 1;
            batch.push_back(r);
        }
        model.SetDataSource(&store);
        store.AddReports(batch);
        QCoreApplication::processEvents();
    }
    std::vector<int> Column(int role)
    {
        std::vector<int> out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.push_back(model.index(row, 0).data(role).toInt());
        return out;
    }
    DynEnvDataReportSort store;
    DynEnvListModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST(DynEnvList, PagesFollowTheRowsAndOutOfRangePagesLandInside)
{
    ListFixture f;
    ASSERT_EQ(3, f.model.PageCount());
    EXPECT_EQ(20, f.model.rowCount());
    QSignalSpy pages(&f.model, &DynEnvListModel::sgnViewModelReseted);
    f.model.GotoPage(7);
    EXPECT_EQ(3, f.model.CurrentPage());
    ASSERT_GE(pages.count(), 2);
    EXPECT_EQ(1, pages.first().at(0).toInt()) << "the old page goes out first";
    EXPECT_EQ(5, f.model.rowCount());
    EXPECT_EQ(41, f.model.index(0, DynEnvListModel::COL_ID).data().toInt());
    EXPECT_FALSE(f.model.ChkNextPageStatus());
    f.model.GotoPage(-1);
    EXPECT_EQ(1, f.model.CurrentPage());
    EXPECT_FALSE(f.model.ChkPrePageStatus());
    f.model.LastPage();
    EXPECT_EQ(3, f.model.CurrentPage());
    f.model.LastPage();
    EXPECT_EQ(3, f.model.CurrentPage()) << "already the last";
    f.model.FirstPage();
    EXPECT_EQ(1, f.model.CurrentPage());
    f.model.SetPageSize(40);
    QCoreApplication::processEvents();
    EXPECT_EQ(2, f.model.PageCount());
    EXPECT_FALSE(f.model.index(0, 0).data(DynEnvListModel::ROLE_CHANNEL_ID).toString().isEmpty());
}

TEST(DynEnvList, SortingAndFilteringGiveTheExpectedRows)
{
    ListFixture f;
    f.model.SetPageSize(100);
    QCoreApplication::processEvents();
    struct Case {
        int column;
        Qt::SortOrder order;
        int role;
        bool ascending;
    } sorts[] = {
        {DynEnvListModel::COL_STYLE, Qt::AscendingOrder, DynEnvListModel::ROLE_SENSOR_CODE, true},
        {DynEnvListModel::COL_STYLE, Qt::DescendingOrder, DynEnvListModel::ROLE_SENSOR_CODE, false},
        {DynEnvListModel::COL_STATUS, Qt::DescendingOrder, DynEnvListModel::ROLE_ALARM_STATE, false},
        {DynEnvListModel::COL_STATUS, Qt::AscendingOrder, DynEnvListModel::ROLE_ALARM_STATE, true},
    };
    for (const Case& c : sorts) {
        f.model.sort(c.column, c.order);
        const std::vector<int> keys = f.Column(c.role);
        ASSERT_EQ(45u, keys.size());
        EXPECT_TRUE(c.ascending ? std::is_sorted(keys.begin(), keys.end())
                                : std::is_sorted(keys.rbegin(), keys.rend()))
            << "column " << c.column;
    }
    struct Filter {
        int type, state;
        const char* text;
        int rows;
    } filters[] = {
        {DYN_TYPE_ALL, DYN_FILTER_ANY, "", 45},
        {DYN_TYPE_TEMPERATURE, DYN_FILTER_ANY, "", 15},
        {DYN_TYPE_TEMPERATURE, DYN_FILTER_EXCEPTION, "", 3},  // 0, 15 and 30
        {DYN_TYPE_ALL, DYN_FILTER_NORMAL, "", 36},
        {DYN_TYPE_DOOR_CTL, DYN_FILTER_ANY, "", 15},
        {DYN_TYPE_OTHERS, DYN_FILTER_ANY, "", 0},
        {DYN_TYPE_ALL, 5, "", 0},  // no such state: nothing passes
        {DYN_TYPE_ALL, DYN_FILTER_ANY, "Upper limit alarm", 9},
    };
    for (const Filter& c : filters) {
        f.model.SetTypeFilter(c.type, c.state);
        f.model.SetStateFilter(c.text);
        EXPECT_EQ(c.rows, f.model.rowCount()) << c.type << "/" << c.state << "/" << c.text;
        for (int row = 0; row < f.model.rowCount(); ++row)
            ASSERT_TRUE(IsDynEnvCodeOfType(
                f.model.index(row, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt(), c.type));
    }
    EXPECT_EQ("Upper limit alarm",
              f.model.headerData(DynEnvListModel::COL_STATUS, Qt::Horizontal).toString());
    // A store that goes first leaves an empty list, never a read of freed records.
    f.model.DetachSource();
    f.model.SetTypeFilter(DYN_TYPE_ALL, DYN_FILTER_ANY);
    EXPECT_EQ(0, f.model.rowCount());
}

// The selected row's record carries the one check mark of the store; it
// follows the record when new reports move it and goes with a filter change.
TEST(DynEnvList, OneRecordIsCheckedAndKeepsItsMarkWhenNewRowsComeBeforeIt)
{
    ListFixture f;
    f.model.SetChecked(1, true);
    f.model.SetChecked(3, true);
    EXPECT_EQ(QList<int>{3}, f.model.CheckedRows());
    EXPECT_FALSE(f.model.IsChecked(1));
    const QString strChannel = f.model.index(3, 0).data(DynEnvListModel::ROLE_CHANNEL_ID).toString();
    f.model.SetChecked(3, false);
    EXPECT_TRUE(f.model.CheckedRows().isEmpty());
    EXPECT_FALSE(f.model.IsChecked(-1));
    EXPECT_FALSE(f.model.IsChecked(999));

    f.model.SetChecked(3, true);
    // Two newer reports go in at the top: the checked record is now row 5.
    f.store.AddReports({At(100), At(101)});
    QCoreApplication::processEvents();
    ASSERT_EQ(QList<int>{5}, f.model.CheckedRows());
    EXPECT_EQ(strChannel, f.model.index(5, 0).data(DynEnvListModel::ROLE_CHANNEL_ID).toString());
    f.model.SetTypeFilter(DYN_TYPE_ALL, DYN_FILTER_ANY);
    EXPECT_TRUE(f.model.CheckedRows().isEmpty()) << "a new filter clears the mark";
}

// The data column reads a measured value with its unit; a switch's value is bare.
// The data column writes temperature and humidity with four decimals, or a
// fraction as it is; every other value is a number the view writes.
TEST(DynEnvList, TemperatureAndHumidityAreWrittenOutAndOtherValuesAreNumbers)
{
    DynEnvDataReportSort store;
    DynEnvListModel model;
    model.SetDataSource(&store);
    struct Case {
        int code;
        float value;
        const char* unit;
        const char* text;  // the text, or null for a number
    } cases[] = {{31, 23.5f, "\u2103", "23.5000"}, {32, 0.25f, "%", "0.25"},   {34, 3.2f, "m/s", nullptr},
                 {68, 1.0f, "2", nullptr},         {31, 20.0f, "", "20.0000"}, {32, -0.5f, "%", "-0.5"}};
    QVector<DynEnvDataReport> batch;
    int n = 0;
    for (const Case& c : cases) {
        DynEnvDataReport r = At(100 - n++, c.code);
        r.m_fValue = c.value;
        r.m_strUnit = QString::fromUtf8(c.unit);
        batch.push_back(r);
    }
    store.AddReports(batch);
    QCoreApplication::processEvents();
    ASSERT_EQ(6, model.rowCount());
    for (int i = 0; i < 6; ++i) {
        const QVariant value = model.index(i, DynEnvListModel::COL_DATA).data();
        if (cases[i].text) {
            EXPECT_EQ(QString::fromUtf8(cases[i].text), value.toString()) << cases[i].code;
        } else {
            EXPECT_EQ(QMetaType::Float, int(value.type())) << cases[i].code;
            EXPECT_EQ(cases[i].value, value.toFloat()) << cases[i].code;
        }
    }
}

std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> Report(int code, const std::string& channel, double value,
                                                        const std::string& desc)
{
    std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg(new RWSdk::PowerEnergyDataReportMsg);
    snprintf(msg->m_szDevice, sizeof msg->m_szDevice, "ENV-1");
    msg->m_nValue1 = code;
    RWSdk::PowerEnergyDataRecord row;
    row["id"] = channel;
    row["time"] = "2026-12-28 10:00:00";
    row["isAlarm"] = value > 30 ? "1" : "0";
    row["level"] = "1";
    row["val"] = std::to_string(value);
    row["unit"] = "C";
    row["desc"] = desc;
    msg->m_records.push_back(row);
    return msg;
}

// What the store hands its listeners, kept by channel (the worker's thread writes it).
class ReportRecorder : public IUpdateDynPiePercent {
public:
    void UpdatePercent(DynEnvDataReport report) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latest[report.m_strChannelId] = report;
    }
    bool Latest(const QString& strChannelId, DynEnvDataReport& report)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_latest.find(strChannelId);
        if (it == m_latest.end())
            return false;
        report = it->second;
        return true;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_latest.size();
    }

private:
    std::mutex m_mutex;
    std::map<QString, DynEnvDataReport> m_latest;
};

TEST(DynEnvWorker, UnknownAndOversizedReportsShowAndABurstStaysCountedAndResponsive)
{
    CDeviceInfoOper info;
    DynEnvDataReportAlbum album(nullptr, &info);
    ReportRecorder reports;
    album.Store()->AddPieListener(&reports);
    // The grid holds the one channel of its node; a report for another adds no tile.
    QDynEnvGridView grid;
    QDynEnvGridView::ChannelSeed unknown;
    unknown.strId = "ENV-1$10$0$9";
    grid.SetChannels({unknown});
    album.Store()->AddPieListener(&grid);
    grid.show();
    const std::string big(4096, 'x');
    ASSERT_EQ(0, album.PushMsg(Report(999, "ENV-1$10$0$9", 12.5, big)));
    ASSERT_EQ(0, album.PushMsg(Report(31, std::string(4096, 'c'), 45, "")));
    EXPECT_EQ(-1, album.PushMsg(nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(reports.Count(), size_t(2), 10000);
    DynEnvDataReport shown;
    ASSERT_TRUE(reports.Latest("ENV-1$10$0$9", shown));
    EXPECT_EQ(999, shown.m_nSensorCode);
    EXPECT_EQ(4096, shown.m_strStatusText.size());
    EXPECT_EQ("untitled channel", shown.m_strChannelName);
    DynEnvGridItem item;
    ASSERT_TRUE(grid.Item("ENV-1$10$0$9", item));
    EXPECT_EQ(12.5f, item.m_fValue);
    EXPECT_EQ(1, grid.TileCount());

    // 10,000 reports in a burst from the SDK's side: queued or dropped with a count, never lost unseen.
    const int kBurst = 10000;
    std::thread sdk([&] {
        for (int i = 0; i < kBurst; ++i)
            album.PushMsg(Report(32, "ENV-1$10$0$" + std::to_string(i % 50), i % 100, ""));
    });
    // The window keeps answering while the worker works through the backlog: the GUI thread's
    // work in a turn of its loop, in its own processor time (a busy machine taking the
    // processor away is no freeze).
    const auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    for (int i = 0; i < 20; ++i) {
        const qint64 nBefore = threadMs();
        QTest::qWait(20);
        EXPECT_LT(threadMs() - nBefore, 1000) << "turn " << i;
    }
    sdk.join();
    EXPECT_EQ(kBurst + 2, album.AcceptedMessages());
    EXPECT_LE(album.HandledMessages() + album.Queued() + album.DroppedMessages(), album.AcceptedMessages());
    QTRY_VERIFY_WITH_TIMEOUT(reports.Count() > 2, 10000);
    album.UnInit();
    EXPECT_EQ(0, album.Queued());
    EXPECT_EQ(-1, album.PushMsg(Report(31, "late", 1, "")));
    EXPECT_EQ(1, grid.TileCount());
    album.Store()->RemovePieListener(&grid);
    album.Store()->RemovePieListener(&reports);
}

// The links of the sensors: a full answer replaces the map, a change answer only the channels it names;
// only sensors (type 10) are kept, each with its first 36 links.
TEST(DynEnvWorker, LinkAnswersFillTheMapOfEachSensorsFirstLinks)
{
    CDeviceInfoOper info;
    DynEnvDataReportAlbum album(nullptr, &info);
    auto device = [](const std::string& id, int type, int links, const char* prefix) {
        std::string text = "<Device id=\"" + id + "\" type=\"" + std::to_string(type) + "\">";
        for (int i = 0; i < links; ++i)
            text += "<link id=\"" + std::string(prefix) + std::to_string(i) + "\" type=\"1\"/>";
        return text + "</Device>";
    };
    auto deliver = [&](int type, const std::string& devices) {
        const std::string text = "<ResourceBandInfo>" + devices + "</ResourceBandInfo>";
        if (type == RWSdk::RWSDK_CMD_GET_LINK_RESOURCE) {
            RWSdk::GetLinkResourceMsg msg;
            msg.m_strText = text;
            msg.m_nLength = static_cast<int>(text.size());
            return DynEnvDataReportAlbum::LinkResourceCallback(0, &msg, &album);
        }
        RWSdk::GetLinkChangeResourceMsg msg;
        msg.m_strText = text;
        msg.m_nLength = static_cast<int>(text.size());
        return DynEnvDataReportAlbum::LinkResourceCallback(0, &msg, &album);
    };
    EXPECT_EQ(-1, DynEnvDataReportAlbum::LinkResourceCallback(0, nullptr, &album));
    ASSERT_EQ(0, deliver(RWSdk::RWSDK_CMD_GET_LINK_RESOURCE, device("ENV$10$0$0", 10, 40, "CAM-A") +
                                                                 device("ENV$10$0$1", 10, 2, "CAM-B") +
                                                                 device("DOOR$7$0$0", 7, 3, "CAM-C")));
    QTRY_COMPARE_WITH_TIMEOUT(album.GetLinkedResource("ENV$10$0$0").size(), DynEnvDataReportAlbum::kMaxLinks,
                              60000);
    const QVector<std::string> first = album.GetLinkedResource("ENV$10$0$0");
    EXPECT_EQ("CAM-A0", first.front());
    EXPECT_EQ("CAM-A35", first.back());
    EXPECT_EQ(2, album.GetLinkedResource("ENV$10$0$1").size());
    EXPECT_TRUE(album.GetLinkedResource("DOOR$7$0$0").isEmpty()) << "not a sensor";
    // A change names one channel: the other keeps its links.
    ASSERT_EQ(0, deliver(RWSdk::RWSDK_CMD_GET_LINK_CHANGE_RESOURCE, device("ENV$10$0$1", 10, 1, "CAM-D")));
    QTRY_COMPARE_WITH_TIMEOUT(album.GetLinkedResource("ENV$10$0$1"), QVector<std::string>{"CAM-D0"}, 60000);
    EXPECT_EQ(DynEnvDataReportAlbum::kMaxLinks, album.GetLinkedResource("ENV$10$0$0").size());
    // A full answer starts the map anew.
    ASSERT_EQ(0, deliver(RWSdk::RWSDK_CMD_GET_LINK_RESOURCE, device("ENV$10$0$1", 10, 1, "CAM-E")));
    QTRY_COMPARE_WITH_TIMEOUT(album.GetLinkedResource("ENV$10$0$1"), QVector<std::string>{"CAM-E0"}, 60000);
    EXPECT_TRUE(album.GetLinkedResource("ENV$10$0$0").isEmpty());
    album.UnInit();
    EXPECT_TRUE(album.GetLinkedResource("ENV$10$0$1").isEmpty()) << "released";
}

// One message per pass; from 100 waiting, each pass first sleeps 50 ms.
TEST(DynEnvWorker, ABacklogIsTakenOneMessageAPassEachAfterASleep)
{
    CDeviceInfoOper info;
    DynEnvDataReportAlbum album(nullptr, &info);
    std::mutex mutex;
    std::vector<std::pair<int, long long>> sleeps;  // (waiting, handled) at each sleep
    album.SetSleep([&](int ms) {
        EXPECT_EQ(DynEnvDataReportAlbum::kBacklogSleepMs, ms);
        std::lock_guard<std::mutex> lock(mutex);
        sleeps.emplace_back(album.Queued(), album.HandledMessages());
    });
    album.SetPause(true);
    const int kWaiting = 150;
    for (int i = 0; i < kWaiting; ++i)
        ASSERT_EQ(0, album.PushMsg(Report(31, "ENV-1$10$0$" + std::to_string(i), 20, "")));
    album.SetPause(false);
    QTRY_COMPARE_WITH_TIMEOUT(album.HandledMessages(), (long long)kWaiting, 60000);
    EXPECT_EQ(kWaiting, album.Store()->Count());
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(51u, sleeps.size()) << "from 150 waiting down to 100";
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(std::make_pair(kWaiting - i, (long long)i), sleeps[i]) << "sleep " << i;
    album.UnInit();
}

// A full queue makes room by dropping its oldest report, counted; a link message is kept.
TEST(DynEnvWorker, AFullQueueDropsItsOldestReportAndKeepsLinkMessages)
{
    CDeviceInfoOper info;
    DynEnvDataReportAlbum album(nullptr, &info);
    album.SetSleep([](int) {});
    album.SetPause(true);
    const std::string text =
        R"(<ResourceBandInfo><Device id="ENV$10$0$0" type="10"><link id="CAM-1" type="1"/></Device></ResourceBandInfo>)";
    RWSdk::GetLinkResourceMsg links;
    links.m_strText = text;
    links.m_nLength = static_cast<int>(text.size());
    ASSERT_EQ(0, DynEnvDataReportAlbum::LinkResourceCallback(0, &links, &album));
    for (int i = 0; i < DynEnvDataReportAlbum::kMaxQueued; ++i)
        ASSERT_EQ(0, album.PushMsg(Report(31, "ENV-1$10$0$" + std::to_string(i), 20, "")));
    EXPECT_EQ(1, album.DroppedMessages());
    EXPECT_EQ(DynEnvDataReportAlbum::kMaxQueued, album.Queued());
    album.SetPause(false);
    QTRY_COMPARE_WITH_TIMEOUT(album.GetLinkedResource("ENV$10$0$0").size(), 1, 60000);
    album.UnInit();
    EXPECT_EQ(0, album.Queued());
}

// A report names its device's department: the first one that holds it, depth
// first; the names are read once and kept until the organisation changes.
TEST(DynEnvWorker, ReportsNameTheirDevicesDepartmentUntilTheOrganisationChanges)
{
    auto org = [](const char* where) {
        return std::string(R"(<Organization><Department coding="001" name="Site">)") + where +
               R"(<Department coding="001002" name="North"><Device id="N1"/><Device id="B1"/></Department>
</Department><Devices><Device id="N1" type="589825"/><Device id="S1" type="589825"/>
<Device id="B1" type="589825"/><Device id="R1" type="589825"/><Device id="X1" type="589825"/></Devices></Organization>)";
    };
    std::string first = org(R"(<Department coding="001001" name="South"><Device id="S1"/><Device id="B1"/>
<Department coding="001001001" name="Deep"><Device id="R1"/></Department></Department>)");
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&first[0], first.size(), 0));
    CDeviceInfoOper info;
    info.Worker().Queries().SetGroupParser(&parser);
    DynEnvDataReportAlbum album(nullptr, &info);
    long long nSent = 0;
    auto departmentOf = [&](const char* device) {
        // A channel of its own for every report, so the one just made is found among the others.
        const std::string channel = std::string(device) + "$10$0$" + std::to_string(nSent);
        std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg = Report(31, channel, 20, "");
        snprintf(msg->m_szDevice, sizeof msg->m_szDevice, "%s", device);
        album.PushMsg(std::move(msg));
        ++nSent;
        if (!QTest::qWaitFor([&] { return album.HandledMessages() >= nSent; }, 60000))
            return QString("(not handled)");
        for (const DynEnvDataReport& r : album.Store()->Snapshot())
            if (r.m_strChannelId == QString::fromStdString(channel))
                return r.m_strOrgName;
        return QString("(no report)");
    };
    const struct {
        const char* device;
        const char* department;
    } cases[] = {{"N1", "North"}, {"S1", "South"}, {"B1", "South"}, {"R1", "Deep"}, {"X1", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.department, departmentOf(c.device)) << c.device;
    // The deep device moves: the kept name stays until the page hears of the change.
    std::string second =
        org(R"(<Department coding="001001" name="South"><Device id="S1"/><Device id="R1"/></Department>)");
    DGP::DGroupParser moved;
    ASSERT_EQ(0, moved.LoadBuffer(&second[0], second.size(), 0));
    info.Worker().Queries().SetGroupParser(&moved);
    EXPECT_EQ("Deep", departmentOf("R1"));
    album.ForgetOrgNames();
    EXPECT_EQ("South", departmentOf("R1"));
    album.UnInit();
    info.Worker().Queries().SetGroupParser(nullptr);
}

// A report shows its channel's name from the organisation; a channel it does not hold is untitled.
TEST(DynEnvWorker, ReportsShowTheirChannelsNameFromTheOrganisation)
{
    std::string text = R"(<Organization><Department coding="001" name="Site"><Device id="ENV-1"/></Department>
<Devices><Device id="ENV-1" type="589825" status="1"><UnitNodes type="10" index="0">
<Channel id="ENV-1$10$0$0" name="Battery room" code="31"/></UnitNodes></Device></Devices></Organization>)";
    DGP::DGroupParser parser;
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
    CDeviceInfoOper info;
    info.Worker().Queries().SetGroupParser(&parser);
    DynEnvDataReportAlbum album(nullptr, &info);
    ASSERT_EQ(0, album.PushMsg(Report(31, "ENV-1$10$0$0", 20, "")));
    ASSERT_EQ(0, album.PushMsg(Report(31, "ENV-1$10$0$7", 21, "")));
    QTRY_COMPARE_WITH_TIMEOUT(album.HandledMessages(), 2LL, 60000);
    QMap<QString, QString> names;
    for (const DynEnvDataReport& r : album.Store()->Snapshot())
        names[r.m_strChannelId] = r.m_strChannelName;
    EXPECT_EQ("Battery room", names.value("ENV-1$10$0$0"));
    EXPECT_EQ("untitled channel", names.value("ENV-1$10$0$7"));
    album.UnInit();
    info.Worker().Queries().SetGroupParser(nullptr);
}

// A switch's on/off state follows its switch values, the fraction dropped, and the platform's
// answers; a door's status report changes its value but not its switch state.
TEST(DynEnvGridSwitchState, SwitchValuesAndAnswersSetTheStateAndADoorStatusDoesNot)
{
    QDynEnvGridView grid;
    const QString kDoor = "ENV-1$10$0$3";
    QDynEnvGridView::ChannelSeed door;
    door.strId = kDoor;
    door.nSensorCode = 68;
    grid.SetChannels({door});
    EXPECT_TRUE(grid.SwitchOn(kDoor)) << "on until told";
    struct Case {
        const char* unit;
        float value;
        bool on;
    } cases[] = {{"2", 0.0f, false}, {"2", 1.0f, true},  {"2", 2.0f, false}, {"2", 1.9f, true},
                 {"1", 0.0f, true},  {"2", 0.5f, false}, {"1", 1.0f, false}};
    for (const Case& c : cases) {
        DynEnvDataReport r;
        r.m_strChannelId = kDoor;
        r.m_nSensorCode = 68;
        r.m_strUnit = c.unit;
        r.m_fValue = c.value;
        grid.UpdatePercent(r);
        EXPECT_EQ(c.on, grid.SwitchOn(kDoor)) << c.unit << " " << c.value;
    }
    ASSERT_TRUE(grid.OnSwitchStatus(kDoor.toLower(), true));
    EXPECT_TRUE(grid.SwitchOn(kDoor));
    EXPECT_FALSE(grid.OnSwitchStatus("ENV-9$10$0$3", false)) << "not in the grid";
}

// The platform's answers to switch-state queries: only a successful answer to
// a state query, for a switch the grid shows, changes its tile's switch state.
TEST(DynEnvGridSwitchState, OnlyAGoodAnswerForAShownSwitchSetsItsState)
{
    CDeviceInfoOper info;
    QDynEnvGridView grid;
    grid.SetSdk(&info, nullptr);
    grid.resize(800, 400);
    grid.show();
    QDynEnvGridView::ChannelSeed light;
    light.strId = "ENV-1$10$0$4";
    light.nSensorCode = 61;
    QDynEnvGridView::ChannelSeed temp;
    temp.strId = "ENV-1$10$0$0";
    temp.nSensorCode = 31;
    grid.SetChannels({light, temp});
    ASSERT_TRUE(grid.SwitchOn("ENV-1$10$0$4")) << "on until told";
    EXPECT_EQ(-1, QDynEnvGridView::SdkCallback(0, nullptr, &grid));
    RWSdk::PowerEnergyDataReportMsg other;
    EXPECT_EQ(0, QDynEnvGridView::SdkCallback(0, &other, &grid)) << "a data report is the worker's";
    struct Case {
        const char* why;
        const char* channel;
        int flag;
        int result;
        const char* state;
        bool on;  // the light's state afterwards
    };
    // The refused answers say "off": taking one would turn the light off.
    const Case cases[] = {
        {"a failed request", "ENV-1$10$0$4", 1, -1, "res=0&devType=61&time=&var=0&des=", true},
        {"another query flag", "ENV-1$10$0$4", 0, 0, "res=0&devType=61&time=&var=0&des=", true},
        {"the server refused", "ENV-1$10$0$4", 1, 0, "res=-1&devType=61&time=&var=0&des=", true},
        {"no state in the answer", "ENV-1$10$0$4", 1, 0, "res=0&devType=61&time=&des=", true},
        {"a channel not shown", "ENV-9$10$0$4", 1, 0, "res=0&devType=61&time=&var=0&des=", true},
        {"a look-alike key", "ENV-1$10$0$4", 1, 0, "xres=0&res=0&devType=61&time=&var=0&des=", false},
        {"on, another case", "env-1$10$0$4", 1, 0, "res=0&devType=61&time=&var=1&des=", true},
        {"off again", "ENV-1$10$0$4", 1, 0, "res=0&devType=61&time=&var=0&des=", false},
    };
    for (const Case& c : cases) {
        RWSdk::PowerEnergyGetStatusMsg answer;
        strcpy(answer.m_szText1, c.channel);
        strcpy(answer.m_szText2, "ENV-1");
        answer.m_nValue1 = c.flag;
        answer.m_nResult = c.result;
        answer.m_strState = c.state;
        EXPECT_EQ(0, QDynEnvGridView::SdkCallback(0, &answer, &grid)) << c.why;
        EXPECT_EQ(c.on, grid.SwitchOn("ENV-1$10$0$4")) << c.why;
    }
    // The tile follows the answer, and a reload keeps the state told.
    QTRY_VERIFY(grid.TileOf("ENV-1$10$0$4") && !grid.TileOf("ENV-1$10$0$4")->data().m_bSwitchOn);
    grid.SetChannels({light, temp});
    EXPECT_FALSE(grid.SwitchOn("ENV-1$10$0$4"));
    QTRY_VERIFY(grid.TileOf("ENV-1$10$0$4") && !grid.TileOf("ENV-1$10$0$4")->data().m_bSwitchOn);
    DynEnvGridItem item;
    ASSERT_TRUE(grid.Item("ENV-1$10$0$0", item));
    EXPECT_EQ(4294967296.0f, item.m_fValue) << "an answer carries no value";
}

// 5,000 sensors: tiles exist for the cells in view only, and scrolling hands them on.
TEST(DynEnvGrid, OnlyTheCellsInViewHaveTilesAndAReusedTileActsOnTheChannelItShows)
{
    CDeviceInfoOper info;
    QDynEnvGridView grid;
    grid.SetSdk(&info, nullptr);
    grid.resize(1200, 800);
    grid.show();
    std::vector<QDynEnvGridView::ChannelSeed> seeds;
    for (int i = 0; i < 5000; ++i) {
        QDynEnvGridView::ChannelSeed seed;
        seed.strId = QString("ENV-%1$10$0$0").arg(i);
        seed.strName = QString("Sensor %1").arg(i);
        seed.nSensorCode = i % 2 ? 31 : 32;
        seeds.push_back(seed);
    }
    grid.SetChannels(seeds);
    EXPECT_EQ(5000, grid.TileCount());
    DynEnvThumbnailView* pView = grid.ThumbnailView();
    QTRY_VERIFY(grid.TileOf("ENV-0$10$0$0") != nullptr);
    const QString first = "ENV-0$10$0$0", second = "ENV-1$10$0$0", last = "ENV-4999$10$0$0";
    const int inView = pView->pooledCount();
    const int rowsInView = 800 / (66 + 19) + 2;
    EXPECT_GT(pView->columns(), 1);
    EXPECT_GT(inView, pView->columns());
    EXPECT_LE(inView, pView->columns() * rowsInView);
    ASSERT_TRUE(grid.TileOf(first) && grid.TileOf(second));
    const QPointF at1 = grid.TileOf(first)->graphicsProxyWidget()->pos();
    const QPointF at2 = grid.TileOf(second)->graphicsProxyWidget()->pos();
    EXPECT_EQ(at1.y(), at2.y());
    EXPECT_LT(at1.x(), at2.x());
    EXPECT_EQ(nullptr, grid.TileOf(last));
    // The tree sits right of the tiles, at its fixed width.
    EXPECT_EQ(QDynEnvGridView::kTreeWidth, grid.TreeWnd()->parentWidget()->width());
    EXPECT_GE(grid.TreeWnd()->parentWidget()->x(), pView->x() + pView->width());

    // A report for a channel out of view is in its tile once it scrolls in.
    DynEnvDataReport report;
    report.m_strChannelId = last;
    report.m_strChannelName = "Sensor 4999";
    report.m_nSensorCode = 31;
    report.m_fValue = 42.5f;
    report.m_nAlarmState = 1;
    report.m_strUnit = "C";
    grid.UpdatePercent(report);
    QCoreApplication::processEvents();
    EXPECT_EQ(nullptr, grid.TileOf(last));
    pView->verticalScrollBar()->setValue(pView->verticalScrollBar()->maximum());
    EXPECT_EQ(nullptr, grid.TileOf(first));
    ASSERT_NE(nullptr, grid.TileOf(last));
    EXPECT_EQ("42.5000", grid.TileOf(last)->valueToolTip());
    EXPECT_TRUE(grid.TileOf(last)->findChild<QWidget*>("wgtExceptoin")->isVisibleTo(grid.TileOf(last)));
    EXPECT_EQ("Sensor 4999", grid.TileOf(last)->findChild<QLabel*>("lbChnlName")->toolTip());
    EXPECT_LE(pView->pooledCount(), inView + 2 * pView->columns()) << "scrolling reuses the tiles";

    // The buttons of a reused tile name the channel it shows now.
    QSignalSpy acted(&grid, &QDynEnvGridView::sgnDoActivedOption);
    grid.TileOf(last)->findChild<QPushButton*>("btnPlay")->click();
    ASSERT_EQ(1, acted.count());
    EXPECT_EQ(int(QDynEnvGridView::DYN_ACTION_PLAY), acted.at(0).at(0).toInt());
    EXPECT_EQ(last, acted.at(0).at(1).toString());
    EXPECT_EQ(31, acted.at(0).at(3).toInt());

    // The type shown decides the cells; none leaves the empty text.
    struct Case {
        int type;
        int cells;
    };
    const Case cases[] = {{DYN_TYPE_TEMPERATURE, 2500}, {DYN_TYPE_OTHERS, 0}, {DYN_TYPE_ALL, 5000}};
    for (const Case& c : cases) {
        grid.SetFilter(c.type, DYN_FILTER_ANY);
        EXPECT_EQ(c.cells, grid.TileCount()) << c.type;
        EXPECT_EQ(c.cells == 0, grid.findChild<QLabel*>("DynEnvEmpty")->isVisible()) << c.type;
        EXPECT_EQ(c.cells == 0, pView->shownIndices().isEmpty()) << c.type;
        for (int index : pView->shownIndices())
            if (QWidget* pTile = pView->widgetAt(index)) {
                EXPECT_TRUE(IsDynEnvCodeOfType(
                    static_cast<DynEnvThumbnailViewItem*>(pTile)->data().m_nSensorCode, c.type))
                    << c.type;
            }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:libfontconfig.so\nleak:libQt5Gui\nleak:libQt5Core\n";
}

// Qt's core library is not built for the thread checker, so the locks of its
// queued calls from the worker to the GUI thread are not seen.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\n";
}
