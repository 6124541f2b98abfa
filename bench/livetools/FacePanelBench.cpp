// GUI time per face alarm in the live view's face panel: an alarm with its
// face snapshot and five candidates, six 320 x 240 JPEG pictures in the
// device's blob, handed to the panel as the page does, with the panel kept at
// its full 200 rows so each alarm also drops the oldest. Beside it, in the
// same run, the floor: Qt reading and scaling the same six JPEG pictures to
// the panel's icon size, which no way of showing them can skip. The figures
// are both times per alarm, their ratio against the target of at most 1.5
// times the floor, and the alarms a second the panel keeps up with.
#include <benchmark/benchmark.h>

#include "gui/modules/liveview/CIvsFDlg.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstring>
#include <vector>

namespace {

const double kTargetPerFloor = 1.5;
const int kCandidates = 5;
const int kIconSize = 96;

// A picture with some detail, so the JPEG is of a real size.
QByteArray Jpeg(int nSeed)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < 240; y += 8)
        for (int x = 0; x < 320; x += 8)
            painter.fillRect(x, y, 8, 8,
                             QColor((x * 7 + nSeed * 40) % 256, (y * 5 + nSeed * 20) % 256, (x + y) % 256));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void PutInt(QByteArray& bytes, int nAt, int32_t nValue)
{
    memcpy(bytes.data() + nAt, &nValue, 4);
}

// The device's face event record and its picture blob.
struct FaceAlarm {
    QByteArray event = QByteArray(105480, '\0');
    QByteArray blob = QByteArray("IVSPIC") + QByteArray(122, '\0');
    std::vector<QByteArray> pictures;
    FaceAlarm()
    {
        for (int i = 0; i <= kCandidates; ++i)
            pictures.push_back(Jpeg(i));
        int nOffset = 0;
        PutInt(event, 600, nOffset);
        PutInt(event, 604, pictures[0].size());
        blob += pictures[0];
        nOffset += pictures[0].size();
        PutInt(event, 852, kCandidates);
        for (int i = 0; i < kCandidates; ++i) {
            const int nAt = 856 + i * 2072;
            memcpy(event.data() + nAt, "Candidate", 9);
            PutInt(event, nAt + 56, nOffset);
            PutInt(event, nAt + 60, pictures[size_t(i) + 1].size());
            event[nAt + 1656] = char(80 + i);
            blob += pictures[size_t(i) + 1];
            nOffset += pictures[size_t(i) + 1].size();
        }
    }
};

double PanelNsPerAlarm(const FaceAlarm& alarm, int nAlarms)
{
    GXM::CIvsFDlg panel(nullptr);
    for (int i = 0; i < GXM::CIvsFDlg::kMaxRows; ++i)
        panel.HandleIvsAlarm("DEV$1$0$0", GXM::CIvsFDlg::kFaceAlarm, 1, "Gate", "Faces", 1700000000 + i,
                             "face", alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < nAlarms; ++i)
        panel.HandleIvsAlarm("DEV$1$0$0", GXM::CIvsFDlg::kFaceAlarm, 1, "Gate", "Faces", 1700000000 + i,
                             "face", alarm.event, alarm.event.size(), alarm.blob, alarm.blob.size());
    return double(timer.nsecsElapsed()) / nAlarms;
}

double FloorNsPerAlarm(const FaceAlarm& alarm, int nAlarms)
{
    QElapsedTimer timer;
    timer.start();
    qint64 nPixels = 0;
    for (int i = 0; i < nAlarms; ++i)
        for (const QByteArray& picture : alarm.pictures) {
            QImage image;
            image.loadFromData(reinterpret_cast<const uchar*>(picture.constData()), picture.size(), "JPG");
            nPixels += QPixmap::fromImage(image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio)).width();
        }
    benchmark::DoNotOptimize(nPixels);
    return double(timer.nsecsElapsed()) / nAlarms;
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
