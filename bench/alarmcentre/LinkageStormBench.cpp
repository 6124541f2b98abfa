// 100 alarms a second for 5 s from a worker thread into the alarm linkage
// window, over 1,000 alarm sources that are all listed already (each alarm a
// repeat that moves its source to the bottom), the window shown. The GUI
// thread runs a 10 ms timer; how late it fires is the delay an operator feels
// (mean and worst). Beside it, the floor: one QTableView over a plain
// QStandardItemModel of the same 1,000 sources, each alarm queued to the GUI
// thread and its row found through a hash, taken out and appended with a new
// count. The ratio is ours over the floor's mean delay.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <clocale>
#include <thread>

#include "bench/QtBenchMain.h"
#include "client/components/AlarmLinkInfo.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmLinkListShowDlg.h"

namespace {

constexpr int kSources = 1000;
constexpr int kRate = 100;
constexpr int kSeconds = 5;

GXM::AlarmLinkInfo Link(int n)
{
    GXM::AlarmLinkInfo link;
    link.sourceId = "SRC-" + std::to_string(n % kSources);
    link.sourceName = "Source " + std::to_string(n % kSources);
    link.alarmType = 500;
    link.alarmTime = 1767000000 + n;
    link.loopCount = 0;
    link.videos["DEMO-NVR-01$1$0$0"].stayTime = 10;
    return link;
}

struct Delay {
    double meanMs = 0;
    double worstMs = 0;
};

Delay RunWhile(const std::function<void(int)>& send)
{
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kRate * kSeconds; ++n) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(n * 1000 / kRate));
            send(n);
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

void BM_LinkageStorm(benchmark::State& state)
{
    for (auto _ : state) {
        GXM::QAlarmLinkCtrl link;
        link.resize(908, 683);
        for (int n = 0; n < kSources; ++n) {
            GXM::AlarmLinkInfo l = Link(n);
            link.OnHandleAlarmNotify(GXM::AlarmLinkInfoPtr(new GXM::AlarmLinkInfo(l)));
        }
        QApplication::processEvents();
        const Delay ours = RunWhile([&](int n) {
            GXM::AlarmLinkInfo l = Link(n * 7);
            link.OnAlarmNotify(&l);
        });
        QApplication::processEvents();
        const int nListed = link.ListPanel()->SourceCount();

        QStandardItemModel model(0, 4);
        QTableView view;
        view.setModel(&model);
        view.resize(250, 600);
        view.show();
        QHash<QString, int> times;
        for (int n = 0; n < kSources; ++n) {
            const QString id = QString::fromStdString(Link(n).sourceId);
            times.insert(id, 1);
            model.appendRow({new QStandardItem(id), new QStandardItem(id), new QStandardItem("500"),
                             new QStandardItem("1")});
        }
        QApplication::processEvents();
        const Delay floor = RunWhile([&](int n) {
            const QString id = QString::fromStdString(Link(n * 7).sourceId);
            QMetaObject::invokeMethod(
                &model,
                [&model, &times, id] {
                    const QList<QStandardItem*> found = model.findItems(id);
                    if (!found.isEmpty())
                        model.removeRow(found.first()->row());
                    const int nTimes = ++times[id];
                    model.appendRow({new QStandardItem(id), new QStandardItem(id), new QStandardItem("500"),
                                     new QStandardItem(QString::number(nTimes))});
                },
                Qt::QueuedConnection);
        });
        QApplication::processEvents();

        state.SetIterationTime(kSeconds);
        state.counters["ours_delay_mean_ms"] = ours.meanMs;
        state.counters["ours_delay_worst_ms"] = ours.worstMs;
        state.counters["floor_delay_mean_ms"] = floor.meanMs;
        state.counters["floor_delay_worst_ms"] = floor.worstMs;
        state.counters["ratio"] = floor.meanMs > 0 ? ours.meanMs / floor.meanMs : 0;
        state.counters["ours_listed"] = nListed;
    }
}
BENCHMARK(BM_LinkageStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return kva_bench::RunQtBenchmarks(argc, argv);
}
