// How long the record page's time line takes to redraw a row of 10,000
// records at 1920 pixels (the top row with its scale, a compact row, the
// whole shown page of four rows), beside the anchor: the same 10,000
// rectangles painted straight into a picture of that size with QPainter.
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/modules/playback/QPlaybackProgressModule.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <vector>

namespace {

constexpr int kSegments = 10000;
constexpr int kWidth = 1920;
constexpr uint32_t kNoon = 1700049600;

// 10,000 records over one day, three types in turn, each with a gap after it.
struct Segment {
    int nType;
    int64_t nBegin;
    int64_t nEnd;
};

std::vector<Segment> DaySegments()
{
    std::vector<Segment> segments;
    const int64_t nDayStart = kNoon - 43200;
    const int64_t nStep = 86400 / kSegments;
    for (int i = 0; i < kSegments; ++i)
        segments.push_back({1 + i % 3, nDayStart + i * nStep, nDayStart + i * nStep + nStep / 2});
    return segments;
}

// The page's time line at 1920 pixels with every shown row full.
class FilledTimeLine {
public:
    FilledTimeLine()
    {
        m_line.resize(kWidth + 225, 130);
        m_line.InitProgressBars(QNoDstDateTime::fromTime_t(kNoon), 36, 4);
        for (int nType = 1; nType <= 3; ++nType) {
            QPixmap picture(25, 12);
            picture.fill(QColor::fromHsv(nType * 100, 200, 200));
            m_line.SetRecordTypePixmap(nType, picture);
        }
        const std::vector<Segment> segments = DaySegments();
        for (int nRow = 0; nRow < 4; ++nRow)
            for (const Segment& segment : segments)
                m_line.AddRecordRange(nRow, segment.nType, segment.nBegin, segment.nEnd);
        m_line.show();
        QApplication::processEvents();
    }
    GXM::QPlaybackProgressModule m_line;
};

// Made on first use and destroyed in main, while the application still lives.
std::unique_ptr<FilledTimeLine> g_line;

FilledTimeLine& Line()
{
    if (!g_line)
        g_line = std::make_unique<FilledTimeLine>();
    return *g_line;
}

void BM_TimeLineTopRowRedraw(benchmark::State& state)
{
    GXM::QPlaybackProgressBar* pBar = Line().m_line.Bar(0);
    for (auto _ : state)
        pBar->DrawProgress();
    state.counters["segments"] = kSegments;
    state.counters["px"] = pBar->ScaleWidth();
}
BENCHMARK(BM_TimeLineTopRowRedraw)->Unit(benchmark::kMillisecond);

void BM_TimeLineCompactRowRedraw(benchmark::State& state)
{
    GXM::QPlaybackProgressBar* pBar = Line().m_line.Bar(1);
    for (auto _ : state)
        pBar->DrawProgress();
    state.counters["segments"] = kSegments;
}
BENCHMARK(BM_TimeLineCompactRowRedraw)->Unit(benchmark::kMillisecond);

// The anchor: the same rectangles straight into a 1920-pixel picture.
void BM_AnchorPaintRects(benchmark::State& state)
{
    QPixmap picture(kWidth, 36);
    const std::vector<Segment> segments = DaySegments();
    const int64_t nDayStart = kNoon - 43200;
    for (auto _ : state) {
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (const Segment& segment : segments) {
            const int x0 = int((segment.nBegin - nDayStart) * kWidth / 86400);
            const int x1 = int((segment.nEnd - nDayStart) * kWidth / 86400);
            painter.fillRect(QRect(x0, 10, std::max(1, x1 - x0), 13),
                             QColor::fromHsv(segment.nType * 100, 200, 200));
        }
    }
    state.counters["segments"] = kSegments;
}
BENCHMARK(BM_AnchorPaintRects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_line.reset();
    return 0;
}
