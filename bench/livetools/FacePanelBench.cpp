// GUI time per face alarm in the live view's face panel: an alarm with its
// face snapshot and five candidates, six 320 x 240 JPEG pictures in the
// device's blob, handed to the panel as the page does, until the panel's
// strip shows its face and its match list the match with the detected face
// and three candidates, with both lists kept full so each alarm also drops
// the oldest thumbnail and item and their files; the GUI thread's processor
// time is what counts. Beside it, in the same run, the floor: reading the five
// JPEG files shown, decoding them and deleting them once, which no way of
// showing them can skip. The figures are both times per alarm, their ratio
// against the target of at most 1.5 times the floor, and the alarms a second
// the panel keeps up with.
#include <benchmark/benchmark.h>

#include "FaceAlarmBlob.h"

#include "gui/common/face/CFaceListDlg.h"
#include "gui/common/face/CMatchListDlg.h"
#include "gui/modules/liveview/CIvsFDlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <vector>

namespace {

using livetools_bench::FaceAlarm;

const double kTargetPerFloor = 1.5;

// Hands the alarms over, runs the GUI until the writer is done with them and
// moves each into the lists, as their timers do once a second.
void Feed(GXM::CIvsFDlg& panel, const FaceAlarm& alarm, int nAlarms)
{
    for (int i = 0; i < nAlarms; ++i)
        panel.AddFacePic("DEV$1$0$0", GXM::CIvsFDlg::kFaceAlarm, 1, "Gate", "Faces", 1700000000 + i, "face",
                         alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    // Sleeps until the writer's next report: the wait itself costs the GUI thread nothing.
    while (panel.PendingAlarms() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    while (panel.FaceStrip()->QueuedFaces() > 0 || panel.MatchList()->View()->PendingMatches() > 0) {
        panel.FaceStrip()->OnUpdateTimerOut();
        panel.MatchList()->View()->OnUpdateTimerOut();
    }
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
    Feed(panel, alarm, GXM::QMatchView::kMaxShown);
    const double nBegin = ThreadNs();
    Feed(panel, alarm, nAlarms);
    return (ThreadNs() - nBegin) / nAlarms;
}

double FloorNsPerAlarm(const FaceAlarm& alarm, int nAlarms)
{
    // The writer's files, made before the clock starts: the face twice (strip
    // and match), then candidates 0 to 2.
    QTemporaryDir root;
    QStringList paths;
    for (int i = 0; i < nAlarms; ++i)
        for (int k : {0, 0, 1, 2, 3}) {
            paths << root.path() + QString("/%1-%2.jpg").arg(i).arg(paths.size());
            QFile file(paths.last());
            if (file.open(QIODevice::WriteOnly))
                file.write(alarm.pictures.at(size_t(k)));
        }
    const double nBegin = ThreadNs();
    qint64 nPixels = 0;
    // Each file read and decoded once and deleted once, as the lists must.
    for (const QString& strPath : paths) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        file.close();
        QImage image;
        image.loadFromData(bytes, "JPG");
        nPixels += QPixmap::fromImage(image).width();
        QFile::remove(strPath);
    }
    benchmark::DoNotOptimize(nPixels);
    return (ThreadNs() - nBegin) / nAlarms;
}

void BM_FacePanelAlarm(benchmark::State& state)
{
    const FaceAlarm alarm;
    // As many as the lists' queues hold.
    const int nAlarms = GXM::QMatchView::kMaxPending;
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
