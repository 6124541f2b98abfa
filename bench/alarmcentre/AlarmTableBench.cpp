// 1,000 alarms a second for 5 s from a worker thread into the alarm centre's
// real-time page, its table already holding 5,000 rows, the page shown. The
// GUI thread runs a 10 ms timer; how late it fires is the event-loop delay an
// operator feels (mean and worst), and the alarms shown are those the table
// took by the end. Beside it, the floor: one QTableView over a plain
// QAbstractTableModel of the same records, each alarm queued to the GUI
// thread and inserted on top, the oldest row leaving past 5,000. The ratio is
// ours over the floor's mean delay. The rebuild is a 5,000-row reset of each
// model with the view laid out again.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <clocale>
#include <deque>
#include <thread>

#include "DGP/DGroupParser.h"
#include "bench/QtBenchMain.h"
#include "client/components/AlarmLinkInfo.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace {

using namespace GXM;

constexpr int kRows = 5000;
constexpr int kRate = 1000;
constexpr int kSeconds = 5;

// The recorder the alarms come from: the centre takes only alarms of channels the device data holds.
IDeviceInfoComponent* Recorder()
{
    static const char kOrg[] =
        R"(<Organization><Department coding="001" name="Site"><Device id="DEMO-NVR-01"/></Department><Devices>
<Device id="DEMO-NVR-01" name="Office Recorder" status="1" type="65537"><UnitNodes type="1" index="0">
<Channel id="DEMO-NVR-01$1$0$0" name="Reception" channelType="1" status="1" rights="1"/>
<Channel id="DEMO-NVR-01$1$0$1" name="Corridor" channelType="1" status="1" rights="1"/>
<Channel id="DEMO-NVR-01$1$0$2" name="Meeting Room" channelType="1" status="1" rights="1"/>
<Channel id="DEMO-NVR-01$1$0$3" name="Server Room" channelType="1" status="1" rights="1"/></UnitNodes></Device>
</Devices></Organization>)";
    static DGP::DGroupParser org;
    static CDeviceInfoOper info;
    static const bool bLoaded = [] {
        std::string text = kOrg;
        const bool bRead = org.LoadBuffer(&text[0], text.size(), 0) == 0;
        info.Worker().Queries().SetGroupParser(&org);
        return bRead;
    }();
    return bLoaded ? &info : nullptr;
}

GXM::AlarmLinkInfo Link(int n)
{
    GXM::AlarmLinkInfo link;
    link.alarmId = "B-" + std::to_string(n);
    link.sourceId = "DEMO-NVR-01$1$0$" + std::to_string(n % 4);
    link.sourceName = "Reception";
    link.alarmType = 3;
    link.grade = 1 + n % 5;
    link.alarmTime = 1767000000 + n;
    link.message = "Motion in the reception area";
    link.schemeName = "Demo watch";
    return link;
}

// The floor's model: the records, newest first, nothing else.
class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : 10; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || index.row() >= static_cast<int>(m_rows.size()))
            return QVariant();
        const Alarm_Info& a = m_rows[static_cast<size_t>(index.row())];
        switch (index.column()) {
            case 1:
                return QString::number(a.m_nSN);
            case 2:
                return QString::number(a.m_nAlarmLevel);
            case 3:
                return QString::fromStdString(a.m_strChnName);
            case 4:
                return a.m_nAlarmType;
            case 5:
                return a.m_alarmTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            case 9:
                return QString::fromStdString(a.m_strAlarmDesc);
            default:
                return QVariant();
        }
    }
    void Add(const Alarm_Info& a)
    {
        if (static_cast<int>(m_rows.size()) >= kRows) {
            beginRemoveRows(QModelIndex(), kRows - 1, kRows - 1);
            m_rows.pop_back();
            endRemoveRows();
        }
        beginInsertRows(QModelIndex(), 0, 0);
        m_rows.push_front(a);
        endInsertRows();
        ++m_nAdded;
    }
    void Reset(const std::deque<Alarm_Info>& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    std::deque<Alarm_Info> m_rows;
    long m_nAdded = 0;
};

struct Delay {
    double meanMs = 0;
    double worstMs = 0;
};

// Runs the event loop while the worker sends; the 10 ms timer's lateness.
Delay RunWhile(const std::function<void(int)>& send)
{
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kRate * kSeconds; n += 10) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(n));
            for (int k = 0; k < 10; ++k)
                send(n + k);
        }
        bDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    qint64 nExpected = 10;
    double total = 0;
    double worst = 0;
    int samples = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double late = std::max<qint64>(0, clock.elapsed() - nExpected);
        total += late;
        worst = std::max(worst, late);
        ++samples;
        nExpected = clock.elapsed() + 10;
        if (bDone && clock.elapsed() > kSeconds * 1000 + 500)
            loop.quit();
    });
    tick.start(10);
    loop.exec();
    worker.join();
    return {samples ? total / samples : 0, worst};
}

void BM_AlarmFlow(benchmark::State& state)
{
    for (auto _ : state) {
        // Ours, filled to 5,000 rows first.
        QAlarmManageCtrl centre;
        centre.SetHistoryDeviceInfo(Recorder());
        centre.resize(1200, 700);
        centre.show();
        for (int n = 0; n < kRows; ++n) {
            GXM::AlarmLinkInfo l = Link(-n - 1);
            centre.OnAlarmNotify(&l);
        }
        QApplication::processEvents();
        const qint64 nBefore = centre.RealTime()->Added();
        const Delay ours = RunWhile([&](int n) {
            GXM::AlarmLinkInfo l = Link(n);
            centre.OnAlarmNotify(&l);
        });
        QApplication::processEvents();
        const qint64 nShown = centre.RealTime()->Added() - nBefore;
        // Rebuild: every row of the All tab replaced at once, then laid out.
        std::vector<AlarmInfoPtr> rows;
        for (int n = 0; n < kRows; ++n)
            rows.push_back(centre.RealTime()->Model(0)->At(n));
        QElapsedTimer rebuild;
        rebuild.start();
        centre.RealTime()->Model(0)->Reset(rows);
        QApplication::processEvents();
        const double oursRebuildMs = rebuild.nsecsElapsed() / 1e6;
        centre.hide();

        // The floor.
        PlainModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(1200, 700);
        view.show();
        for (int n = 0; n < kRows; ++n)
            model.Add(MakeAlarmInfo(Link(-n - 1)));
        QApplication::processEvents();
        model.m_nAdded = 0;
        const Delay floor = RunWhile([&](int n) {
            Alarm_Info a = MakeAlarmInfo(Link(n));
            QMetaObject::invokeMethod(
                &model, [&model, a] { model.Add(a); }, Qt::QueuedConnection);
        });
        QApplication::processEvents();
        const long nFloorShown = model.m_nAdded;
        const std::deque<Alarm_Info> copy = model.m_rows;
        rebuild.restart();
        model.Reset(copy);
        QApplication::processEvents();
        const double floorRebuildMs = rebuild.nsecsElapsed() / 1e6;

        state.SetIterationTime(kSeconds);
        state.counters["ours_delay_mean_ms"] = ours.meanMs;
        state.counters["ours_delay_worst_ms"] = ours.worstMs;
        state.counters["floor_delay_mean_ms"] = floor.meanMs;
        state.counters["floor_delay_worst_ms"] = floor.worstMs;
        state.counters["ratio"] = floor.meanMs > 0 ? ours.meanMs / floor.meanMs : 0;
        state.counters["ours_shown"] = static_cast<double>(nShown);
        state.counters["floor_shown"] = static_cast<double>(nFloorShown);
        state.counters["ours_rebuild_ms"] = oursRebuildMs;
        state.counters["floor_rebuild_ms"] = floorRebuildMs;
    }
}
BENCHMARK(BM_AlarmFlow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return kva_bench::RunQtBenchmarks(argc, argv);
}
