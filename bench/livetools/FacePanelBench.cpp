// GUI time per face alarm in the live view's face panel: an alarm with its
// face snapshot and five candidates, six 320 x 240 JPEG pictures in the
// device's blob, handed to the panel as the page does, until the panel has
// shown the pictures its writer wrote, with the panel kept at its full 200
// rows so each alarm also drops the oldest; the GUI thread's processor time is
// what counts. Beside it, in the
// same run, the floor: Qt reading and scaling the same six JPEG pictures to
// the panel's icon size, which no way of showing them can skip. The figures
// are both times per alarm, their ratio against the target of at most 1.5
// times the floor, and the alarms a second the panel keeps up with.
#include <benchmark/benchmark.h>

#include "FaceAlarmBlob.h"

#include "gui/modules/liveview/CIvsFDlg.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <vector>

namespace {

using livetools_bench::FaceAlarm;

const double kTargetPerFloor = 1.5;
const int kIconSize = 96;

// Hands the alarms over and runs the GUI until the panel has shown the writer's pictures.
void Feed(GXM::CIvsFDlg& panel, const FaceAlarm& alarm, int nAlarms)
{
    for (int i = 0; i < nAlarms; ++i)
        panel.HandleIvsAlarm("DEV$1$0$0", GXM::CIvsFDlg::kFaceAlarm, 1, "Gate", "Faces", 1700000000 + i,
                             "face", alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    while (panel.PendingAlarms() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The GUI thread's own processor time: the writer's thread and the waits for it are not counted.
double ThreadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double PanelNsPerAlarm(const FaceAlarm& alarm, int nAlarms)
{
    QTemporaryDir root;
    GXM::CIvsFDlg panel(nullptr, root.path());
    Feed(panel, alarm, GXM::CIvsFDlg::kMaxRows);
    const double nBegin = ThreadNs();
    Feed(panel, alarm, nAlarms);
    return (ThreadNs() - nBegin) / nAlarms;
}

double FloorNsPerAlarm(const FaceAlarm& alarm, int nAlarms)
{
    const double nBegin = ThreadNs();
    qint64 nPixels = 0;
    for (int i = 0; i < nAlarms; ++i)
        for (const QByteArray& picture : alarm.pictures) {
            QImage image;
            image.loadFromData(reinterpret_cast<const uchar*>(picture.constData()), picture.size(), "JPG");
            nPixels += QPixmap::fromImage(image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio)).width();
        }
    benchmark::DoNotOptimize(nPixels);
    return (ThreadNs() - nBegin) / nAlarms;
}

void BM_FacePanelAlarm(benchmark::State& state)
{
    const FaceAlarm alarm;
    const int nAlarms = 200;
    double ours = 0;
    double floor = 0;
    int n = 0;
    for (auto _ : state) {
        const double nsOurs = PanelNsPerAlarm(alarm, nAlarms);
        const double nsFloor = FloorNsPerAlarm(alarm, nAlarms);
        ours += nsOurs;
        floor += nsFloor;
        ++n;
        state.SetIterationTime(nsOurs * nAlarms / 1e9);
    }
    ours /= n;
    floor /= n;
    state.counters["ours_ms_per_alarm"] = ours / 1e6;
    state.counters["floor_ms_per_alarm"] = floor / 1e6;
    state.counters["ours_per_floor"] = ours / floor;
    state.counters["target_per_floor"] = kTargetPerFloor;
    state.counters["alarms_per_s"] = 1e9 / ours;
}
BENCHMARK(BM_FacePanelAlarm)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
