// How long a sensor report takes from the SDK's thread to the list page: the
// worker turns the message into records, the store sorts them in, the list
// model resets on the GUI thread. Messages carry 1 to 100 rows (the n-th has
// n % 100 + 1); 0, 100 or 1,000 messages wait ahead of the one measured.
// Beside it, the floor: a plain worker thread that turns the same rows into
// texts and resets a list model on the GUI thread, with no sorting or paging.
// Our worker takes every waiting message in one pass and resets the list once
// for them; the floor handles and resets one message at a time.
#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvListModel.h"

namespace {

using namespace GXM;

std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> Message(int n)
{
    std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg(new RWSdk::PowerEnergyDataReportMsg);
    snprintf(msg->m_szDevice, sizeof msg->m_szDevice, "ENV-1");
    msg->m_nValue1 = 31 + n % 3;
    const int rows = n % 100 + 1;
    for (int r = 0; r < rows; ++r) {
        RWSdk::PowerEnergyDataRecord row;
        row["id"] = "ENV-1$10$0$" + std::to_string(r);
        row["time"] = "2026-12-28 10:" + std::to_string(10 + r % 50) + ":00";
        row["isAlarm"] = r % 7 ? "0" : "1";
        row["level"] = "1";
        row["val"] = std::to_string(20 + r % 15);
        row["unit"] = "C";
        row["desc"] = "";
        msg->m_records.push_back(row);
    }
    return msg;
}

// Runs the GUI thread's queue until the worker has handled nTarget messages
// and the resets it queued reached the model.
template <class Handled>
void WaitForView(Handled handled, long long nTarget)
{
    while (handled() < nTarget)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void BM_WorkerToList(benchmark::State& state)
{
    const int nQueued = int(state.range(0));
    CDeviceInfoOper info;
    DynEnvDataReportAlbum album(nullptr, &info);
    DynEnvListModel model;
    model.SetPageSize(50);
    model.SetDataSource(album.Store());
    int n = 0;
    long long nSent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        album.SetPause(true);
        for (int i = 0; i < nQueued; ++i, ++nSent)
            album.PushMsg(Message(n++));
        state.ResumeTiming();
        album.SetPause(false);
        album.PushMsg(Message(n++));
        ++nSent;
        WaitForView([&] { return album.HandledMessages(); }, nSent);
    }
    state.counters["rows"] = model.rowCount();
    state.counters["stored"] = album.Store()->Count();
    model.DetachSource();
    album.UnInit();
}

// The floor: one thread, one queue, rows into texts, a reset on the GUI thread.
class PlainModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_rows.size() > 50 ? 50 : m_rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (role != Qt::DisplayRole || index.row() >= int(m_rows.size()))
            return QVariant();
        return m_rows[size_t(index.row())].join(' ');
    }
    void Add(std::vector<QStringList> rows)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (QStringList& row : rows)
                m_rows.push_back(std::move(row));
            while (m_rows.size() > 9999)
                m_rows.pop_front();
        }
        QMetaObject::invokeMethod(this, [this] {
            beginResetModel();
            endResetModel();
        });
    }

private:
    mutable std::mutex m_mutex;
    std::deque<QStringList> m_rows;
};

class PlainWorker {
public:
    explicit PlainWorker(PlainModel& model) : m_model(model), m_thread([this] { Run(); }) {}
    ~PlainWorker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Push(std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::move(msg));
        }
        m_wake.notify_one();
    }
    void SetPause(bool bPause)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bPause = bPause;
        }
        m_wake.notify_all();
    }
    long long Handled() const { return m_nHandled.load(); }

private:
    void Run()
    {
        for (;;) {
            std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_bStop || (!m_queue.empty() && !m_bPause); });
                if (m_bStop)
                    return;
                msg = std::move(m_queue.front());
                m_queue.pop_front();
            }
            std::vector<QStringList> rows;
            for (const RWSdk::PowerEnergyDataRecord& row : msg->m_records) {
                QStringList texts;
                for (const auto& field : row)
                    texts << QString::fromStdString(field.second);
                rows.push_back(texts);
            }
            m_model.Add(std::move(rows));
            ++m_nHandled;
        }
    }

    PlainModel& m_model;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<RWSdk::PowerEnergyDataReportMsg>> m_queue;
    bool m_bStop = false;
    bool m_bPause = false;
    std::atomic<long long> m_nHandled{0};
    std::thread m_thread;
};

void BM_FloorPlainWorker(benchmark::State& state)
{
    const int nQueued = int(state.range(0));
    PlainModel model;
    PlainWorker worker(model);
    int n = 0;
    long long nSent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        worker.SetPause(true);
        for (int i = 0; i < nQueued; ++i, ++nSent)
            worker.Push(Message(n++));
        state.ResumeTiming();
        worker.SetPause(false);
        worker.Push(Message(n++));
        ++nSent;
        WaitForView([&] { return worker.Handled(); }, nSent);
    }
    state.counters["rows"] = model.rowCount();
}

}  // namespace

// 2,001 messages one after another with none waiting; one message behind 100 and behind 1,000.
BENCHMARK(BM_FloorPlainWorker)->Arg(0)->Iterations(2001)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WorkerToList)->Arg(0)->Iterations(2001)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FloorPlainWorker)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WorkerToList)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
