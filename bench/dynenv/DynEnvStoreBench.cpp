// Three costs of the power-and-environment page, each beside a floor:
// - the store at its limit: a 100-row batch into 9,999 stored reports, with
//   and without the list's state-text filter, up to the list model's reset;
//   the floor keeps the same records in a std::deque (newest first, trimmed
//   to the limit) and filters the batch by the same text.
// - the department name of a report on 2,000 departments of 10 devices each,
//   warm (the names read by an earlier report) and cold (just after a change
//   of the organisation); the floor is a hash from device to department name,
//   looked up on the bench's thread and on a worker the report is handed to.
// - the grid over 5,000 chosen channels: the cells laid out and the tiles of
//   the rows in view built; the floor is a QListWidget given the same 5,000
//   names and values.
// - a report into that grid up to its tile (Arg 0: a tile in view, Arg 1: a
//   channel scrolled out of view); the floor sets one item's text in the
//   QListWidget of the same 5,000 items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"

namespace {

using namespace GXM;

constexpr int kStored = 9999;
constexpr int kBatch = 100;
const char kFilterText[] = "Upper limit alarm";

DynEnvDataReport Report(int n)
{
    DynEnvDataReport r;
    r.m_strDevId = "ENV-1";
    r.m_strChannelId = QString("ENV-1$10$0$%1").arg(n % 500);
    r.m_strChannelName = QString("Sensor %1").arg(n % 500);
    r.m_nSensorCode = 31 + n % 3;
    r.m_nAlarmState = n % 7 ? 0 : 1;
    r.m_nLimitType = 1;
    r.m_fValue = float(20 + n % 15);
    r.m_strUnit = "C";
    r.m_time = QNoDstDateTime::fromTime_t(1800000000u + uint(n));
    return r;
}

QVector<DynEnvDataReport> Batch(int first)
{
    QVector<DynEnvDataReport> batch;
    for (int i = 0; i < kBatch; ++i)
        batch.push_back(Report(first + i));
    return batch;
}

void BM_StoreAtLimit(benchmark::State& state)
{
    const bool bFilter = state.range(0) != 0;
    DynEnvDataReportSort store;
    DynEnvListModel model;
    model.SetPageSize(50);
    model.SetDataSource(&store);
    int n = 0;
    for (int i = 0; i < kStored / kBatch + 1; ++i, n += kBatch)
        store.AddReports(Batch(n));
    if (bFilter)
        model.SetStateFilter(kFilterText);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        store.AddReports(Batch(n));
        n += kBatch;
        QCoreApplication::processEvents();
    }
    state.counters["stored"] = store.Count();
    state.counters["shown"] = model.rowCount();
    model.DetachSource();
}

void BM_FloorDequeAtLimit(benchmark::State& state)
{
    const bool bFilter = state.range(0) != 0;
    std::deque<DynEnvDataReport> rows;
    std::vector<const DynEnvDataReport*> shown;
    int n = 0;
    for (int i = 0; i < kStored; ++i)
        rows.push_front(Report(n++));
    const QString strFilter = QString::fromLatin1(kFilterText);
    const QString strNormal = QStringLiteral("Normal");
    for (auto _ : state) {
        const QVector<DynEnvDataReport> batch = Batch(n);
        n += kBatch;
        for (const DynEnvDataReport& r : batch)
            rows.push_front(r);
        while (rows.size() > size_t(kStored))
            rows.pop_back();
        shown.clear();
        for (const DynEnvDataReport& r : rows)
            if (!bFilter || (r.m_nAlarmState == 1 ? strFilter : strNormal) == strFilter)
                shown.push_back(&r);
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["stored"] = double(rows.size());
}

// 2,000 departments under the root, each holding 10 of the 20,000 devices.
constexpr int kDepartments = 2000;
constexpr int kDevicesPerDep = 10;

std::string BigOrganisation()
{
    std::string text = "<Organization><Department coding=\"001\" name=\"root\">";
    for (int d = 0; d < kDepartments; ++d) {
        text += "<Department coding=\"001" + std::to_string(100000 + d) + "\" name=\"Area " +
                std::to_string(d) + "\">";
        for (int v = 0; v < kDevicesPerDep; ++v)
            text += "<Device id=\"ENV-" + std::to_string(d * kDevicesPerDep + v) + "\"/>";
        text += "</Department>";
    }
    text += "</Department><Devices>";
    for (int i = 0; i < kDepartments * kDevicesPerDep; ++i)
        text += "<Device id=\"ENV-" + std::to_string(i) +
                "\" type=\"589825\" status=\"1\"><UnitNodes type=\"10\" index=\"0\"><Channel id=\"ENV-" +
                std::to_string(i) + "$10$0$0\" name=\"t\" code=\"31\"/></UnitNodes></Device>";
    text += "</Devices></Organization>";
    return text;
}

std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> OneRow(const std::string& device)
{
    std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg(new RWSdk::PowerEnergyDataReportMsg);
    snprintf(msg->m_szDevice, sizeof msg->m_szDevice, "%s", device.c_str());
    msg->m_nValue1 = 31;
    RWSdk::PowerEnergyDataRecord row;
    row["id"] = device + "$10$0$0";
    row["time"] = "2026-12-28 10:10:00";
    row["isAlarm"] = "0";
    row["val"] = "21";
    row["unit"] = "C";
    msg->m_records.push_back(row);
    return msg;
}

struct LoadedOrganisation {
    LoadedOrganisation()
    {
        std::string text = BigOrganisation();
        parser.LoadBuffer(&text[0], text.size(), 0);
        info.Worker().Queries().SetGroupParser(&parser);
    }
    ~LoadedOrganisation() { info.Worker().Queries().SetGroupParser(nullptr); }
    DGP::DGroupParser parser;
    CDeviceInfoOper info;
};

// The last department's device: a walk of the whole tree finds it. Warm, the
// walk was made by an earlier report; cold (argument 1), the organisation has
// just changed and every report walks it again.
void BM_ReportDepartmentName(benchmark::State& state)
{
    const bool bCold = state.range(0) != 0;
    LoadedOrganisation org;
    DynEnvDataReportAlbum album(nullptr, &org.info);
    const std::string device = "ENV-" + std::to_string(kDepartments * kDevicesPerDep - 1);
    long long nSent = 1;
    album.PushMsg(OneRow(device));
    while (album.HandledMessages() < nSent)
        std::this_thread::yield();
    for (auto _ : state) {
        if (bCold)
            album.ForgetOrgNames();
        album.PushMsg(OneRow(device));
        ++nSent;
        while (album.HandledMessages() < nSent)
            std::this_thread::yield();
    }
    DynEnvDataReport last;
    album.Store()->At(0, last);
    state.counters["found"] = last.m_strOrgName == QString("Area %1").arg(kDepartments - 1) ? 1 : 0;
    album.UnInit();
}

void BM_FloorDepartmentHash(benchmark::State& state)
{
    std::unordered_map<std::string, QString> departments;
    for (int i = 0; i < kDepartments * kDevicesPerDep; ++i)
        departments["ENV-" + std::to_string(i)] = QString("Area %1").arg(i / kDevicesPerDep);
    const std::string device = "ENV-" + std::to_string(kDepartments * kDevicesPerDep - 1);
    for (auto _ : state) {
        std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg = OneRow(device);
        auto it = departments.find(msg->m_szDevice);
        benchmark::DoNotOptimize(it);
    }
}

// The same hash, looked up on a plain worker thread the report is handed to
// (a queue under one lock, a wake-up for each report): the hand-over alone,
// which a report from the SDK's thread to the page's worker cannot skip.
void BM_FloorDepartmentHashOverThread(benchmark::State& state)
{
    std::unordered_map<std::string, QString> departments;
    for (int i = 0; i < kDepartments * kDevicesPerDep; ++i)
        departments["ENV-" + std::to_string(i)] = QString("Area %1").arg(i / kDevicesPerDep);
    const std::string device = "ENV-" + std::to_string(kDepartments * kDevicesPerDep - 1);
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::unique_ptr<RWSdk::PowerEnergyDataReportMsg>> queue;
    bool bStop = false;
    std::atomic<long long> nHandled{0};
    QString found;
    std::thread worker([&] {
        for (;;) {
            std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return bStop || !queue.empty(); });
                if (bStop)
                    return;
                msg = std::move(queue.front());
                queue.pop_front();
            }
            auto it = departments.find(msg->m_szDevice);
            found = it == departments.end() ? QString() : it->second;
            ++nHandled;
        }
    });
    long long nSent = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(OneRow(device));
        }
        wake.notify_one();
        ++nSent;
        while (nHandled.load() < nSent)
            std::this_thread::yield();
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        bStop = true;
    }
    wake.notify_all();
    worker.join();
    state.counters["found"] = found == QString("Area %1").arg(kDepartments - 1) ? 1 : 0;
}

constexpr int kChannels = 5000;

void BM_GridOf5000(benchmark::State& state)
{
    std::vector<QDynEnvGridView::ChannelSeed> seeds;
    for (int i = 0; i < kChannels; ++i) {
        QDynEnvGridView::ChannelSeed seed;
        seed.strId = QString("ENV-%1$10$0$0").arg(i);
        seed.strName = QString("Sensor %1").arg(i);
        seed.nSensorCode = 31 + i % 3;
        seeds.push_back(seed);
    }
    for (auto _ : state) {
        QDynEnvGridView grid;
        grid.resize(1200, 800);
        grid.show();
        grid.SetChannels(seeds);
        while (grid.TileCount() < kChannels)
            QCoreApplication::processEvents();
        state.counters["tiles"] = grid.TileCount();
        state.counters["in_view"] = grid.ThumbnailView()->shownIndices().size();
    }
}

void BM_FloorListOf5000(benchmark::State& state)
{
    for (auto _ : state) {
        QListWidget list;
        list.resize(1200, 800);
        list.setViewMode(QListView::IconMode);
        list.show();
        for (int i = 0; i < kChannels; ++i)
            list.addItem(QString("Sensor %1\nNo value").arg(i));
        QCoreApplication::processEvents();
        state.counters["tiles"] = list.count();
    }
}

std::vector<QDynEnvGridView::ChannelSeed> GridSeeds()
{
    std::vector<QDynEnvGridView::ChannelSeed> seeds;
    for (int i = 0; i < kChannels; ++i) {
        QDynEnvGridView::ChannelSeed seed;
        seed.strId = QString("ENV-%1$10$0$0").arg(i);
        seed.strName = QString("Sensor %1").arg(i);
        seed.nSensorCode = 31;
        seeds.push_back(seed);
    }
    return seeds;
}

void BM_GridReportOf5000(benchmark::State& state)
{
    QDynEnvGridView grid;
    grid.resize(1200, 800);
    grid.show();
    grid.SetChannels(GridSeeds());
    while (grid.TileCount() < kChannels)
        QCoreApplication::processEvents();
    const bool outOfView = state.range(0) != 0;
    DynEnvDataReport report;
    report.m_nSensorCode = 31;
    report.m_strUnit = "C";
    int n = 0;
    for (auto _ : state) {
        report.m_strChannelId = QString("ENV-%1$10$0$0").arg(outOfView ? kChannels - 1 - n % 10 : n % 10);
        report.m_fValue = float(20 + n % 15);
        // The tile refresh the report queued runs in this turn of the loop.
        grid.UpdatePercent(report);
        QCoreApplication::processEvents();
        ++n;
    }
    state.counters["in_view"] = grid.ThumbnailView()->shownIndices().size();
}

void BM_FloorListItemOf5000(benchmark::State& state)
{
    QListWidget list;
    list.resize(1200, 800);
    list.setViewMode(QListView::IconMode);
    list.show();
    for (int i = 0; i < kChannels; ++i)
        list.addItem(QString("Sensor %1\nNo value").arg(i));
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        list.item(n % 10)->setText(QString("Sensor %1\n%2 C").arg(n % 10).arg(20 + n % 15));
        QCoreApplication::processEvents();
        ++n;
    }
}

}  // namespace

BENCHMARK(BM_FloorDequeAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreAtLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorDepartmentHash)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorDepartmentHashOverThread)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ReportDepartmentName)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ReportDepartmentName)->Arg(1)->Iterations(3)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FloorListOf5000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridOf5000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorListItemOf5000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GridReportOf5000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
