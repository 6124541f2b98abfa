// Face alarms a second through the face writer: each alarm's blob (face
// snapshot and five candidates, six 320 x 240 JPEG pictures) stored in the
// block pool on the caller's thread and posted, the writer's thread writing
// the snapshot, the detected face and five candidate files and telling its
// listener; timed from the first store to the last report. Beside it, in the
// same run, the floor: the same seven files of the same bytes written whole
// (temporary file renamed over the name, as every file of the program is) on
// one thread, which no writer can skip. The figures are both rates, their
// ratio against the target of at most 1.5 times the floor's time, and the
// caller's time per alarm (what the GUI thread pays).
#include <benchmark/benchmark.h>

#include "FaceAlarmBlob.h"

#include "gui/common/face/CIVSAlarmPicThread.h"

#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

using livetools_bench::FaceAlarm;

const double kTargetPerFloor = 1.5;
const int kAlarms = 200;

class Count : public GXM::CIvsAlarmListen {
public:
    int IvsFaceNotify(const char*, const char*) override { return 0; }
    int IvsMatchNotify(GXM::MatchPicInfo*) override
    {
        ++m_nMatches;
        return 0;
    }
    std::atomic<int> m_nMatches{0};
};

struct Measured {
    double nsPerAlarm = 0;
    double nsCallerPerAlarm = 0;
};

Measured Writer(const FaceAlarm& alarm, const QString& strRoot)
{
    Count count;
    auto* pWriter = new GXM::CIVSAlarmPicThread(strRoot);
    pWriter->addref();
    pWriter->SetListener(&count);
    pWriter->Start();
    QElapsedTimer timer;
    timer.start();
    qint64 nCaller = 0;
    for (int i = 0; i < kAlarms; ++i) {
        QElapsedTimer caller;
        caller.start();
        auto* pInfo = new GXM::AddIvsPicInfo;
        pInfo->addref();
        pInfo->strChannelId = "DEV$1$0$" + std::to_string(i % 4);
        pInfo->nAlarmType = GXM::FaceEvent::kFaceAlarm;
        pInfo->nAlarmTime = 1700000000 + i;
        std::memcpy(pInfo->eventArea.data(), alarm.event.constData(), size_t(alarm.event.size()));
        pInfo->nHandle = pWriter->AddPicData(alarm.blob.constData(), alarm.blob.size());
        pWriter->PushMsg(pInfo);
        pInfo->release();
        nCaller += caller.nsecsElapsed();
    }
    while (count.m_nMatches < kAlarms)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    Measured m;
    m.nsPerAlarm = double(timer.nsecsElapsed()) / kAlarms;
    m.nsCallerPerAlarm = double(nCaller) / kAlarms;
    pWriter->Shutdown();
    pWriter->release();
    return m;
}

double Floor(const FaceAlarm& alarm, const QString& strRoot)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kAlarms; ++i)
        for (size_t p = 0; p < alarm.pictures.size() + 1; ++p) {
            const QByteArray& bytes = alarm.pictures[p == 0 ? 0 : p - 1];
            QSaveFile file(QString("%1/floor_%2_%3.jpg").arg(strRoot).arg(i).arg(p));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.commit();
        }
    return double(timer.nsecsElapsed()) / kAlarms;
}

void BM_FaceWriterAlarms(benchmark::State& state)
{
    const FaceAlarm alarm;
    double ours = 0;
    double caller = 0;
    double floor = 0;
    int n = 0;
    for (auto _ : state) {
        QTemporaryDir dirOurs;
        QTemporaryDir dirFloor;
        const Measured m = Writer(alarm, dirOurs.path());
        const double nsFloor = Floor(alarm, dirFloor.path());
        ours += m.nsPerAlarm;
        caller += m.nsCallerPerAlarm;
        floor += nsFloor;
        ++n;
        state.SetIterationTime(m.nsPerAlarm * kAlarms / 1e9);
    }
    ours /= n;
    caller /= n;
    floor /= n;
    state.counters["ours_alarms_per_s"] = 1e9 / ours;
    state.counters["floor_alarms_per_s"] = 1e9 / floor;
    state.counters["ours_per_floor"] = ours / floor;
    state.counters["target_per_floor"] = kTargetPerFloor;
    state.counters["caller_us_per_alarm"] = caller / 1e3;
}
BENCHMARK(BM_FaceWriterAlarms)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
