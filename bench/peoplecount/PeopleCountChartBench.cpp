// What an operator feels on the people-counting page after a day counted by
// the minute (1,440 rows): turning to a page redraws the bar chart, and moving
// the mouse over it runs the hover test. The last page pads 1,420 empty
// samples before its 20 rows (a sample's index is its row number); the first
// page has none. The first page is the floor: the same 20 bars drawn and
// hovered, so the ratio is what the padding costs. Target: the last page
// within 2x of the first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/QIvsPcPerCntTlbviewModel.h"
#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"

namespace {

using namespace GXM;

constexpr int kMinutes = 1440;

void FillDay(QIvsPcPerCntTlbviewModel& model)
{
    QIvsPcPerCntTlbviewModel::Records records;
    const int32_t start = 1764547200;
    for (int i = 0; i < kMinutes; ++i) {
        QIvsPcPerCntTlbviewModel::Record r;
        r.nStartTime = start + 60 * i;
        r.nEndTime = r.nStartTime + 59;
        r.nEnteredSubTotal = 3 + (i * 7) % 40;
        r.nExitedSubtotal = 2 + (i * 5) % 37;
        records.push_back(r);
    }
    model.AddRecords(records);
    model.UpdatePageCount();
}

// The page's refresh: the page's points into the chart, then the chart drawn.
void ShowPage(QIvsPcPerCntTlbviewModel& model, BarChart& chart, QImage& target)
{
    QVector<QPointF> in;
    QVector<QPointF> out;
    quint64 nMax = 0;
    model.GetPagePoints(in, out, nMax);
    const quint64 xMin = static_cast<quint64>(in.first().x());
    chart.updateData(in, out, xMin, xMin + static_cast<quint64>(in.size()) - 1, true, true);
    QPainter painter(&target);
    chart.canvas()->render(&painter);
}

// A day's result on its first or last page, the chart shown beside it.
struct Page {
    explicit Page(bool bLastPage)
    {
        FillDay(model);
        if (bLastPage)
            model.LastPage();
        chart.resize(900, 400);
        chart.show();
        QApplication::processEvents();
        target = QImage(chart.canvas()->size(), QImage::Format_ARGB32);
    }
    QIvsPcPerCntTlbviewModel model;
    BarChart chart;
    QImage target;
};

void PageTurn(benchmark::State& state, bool bLastPage)
{
    Page page(bLastPage);
    for (auto _ : state) {
        ShowPage(page.model, page.chart, page.target);
        benchmark::DoNotOptimize(page.target.bits());
    }
}

void Hover(benchmark::State& state, bool bLastPage)
{
    Page page(bLastPage);
    ShowPage(page.model, page.chart, page.target);
    auto* pCanvas = static_cast<ZRQwtPlotCanvas4Bar*>(page.chart.canvas());
    const int y = pCanvas->height() - 20;
    int hits = 0;
    // One sweep of the mouse across the chart, a move every 4 pixels.
    for (auto _ : state) {
        for (int x = 0; x < pCanvas->width(); x += 4) {
            int sample = 0;
            qint64 value = 0;
            QString name;
            hits += pCanvas->findBarAt(x, y, sample, value, name);
        }
    }
    benchmark::DoNotOptimize(hits);
}

void BM_FloorFirstPageTurn(benchmark::State& state)
{
    PageTurn(state, false);
}
void BM_LastPageTurn(benchmark::State& state)
{
    PageTurn(state, true);
}
void BM_FloorFirstPageHoverSweep(benchmark::State& state)
{
    Hover(state, false);
}
void BM_LastPageHoverSweep(benchmark::State& state)
{
    Hover(state, true);
}

}  // namespace

BENCHMARK(BM_FloorFirstPageTurn)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LastPageTurn)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FloorFirstPageHoverSweep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LastPageHoverSweep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
