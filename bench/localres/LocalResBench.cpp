// A page of the local resources: 32 snapshots, half 1080p and half 4K JPEGs
// (made by ffmpeg once, at the first run), from the page's show to its last
// thumbnail drawn, and the longest the GUI thread was kept from its events
// meanwhile (a 1 ms timer's longest gap). Beside it, the floor: the same 32
// files decoded by QImageReader at the size the page decodes them to, on as many threads
// as the page's loader uses, with no GUI. The target is ours <= 1.5 x floor.
#include <benchmark/benchmark.h>

#include "gui/modules/localres/QLocalResMgrCtrl.h"
#include "gui/modules/localres/QResThumbLoader.h"
#include "gui/modules/localres/QResWnd.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr double kTarget = 1.5;

QStringList MakePictures()
{
    const QString strDir = QString(KVA_BENCH_MEDIA_DIR) + "/pictures";
    QDir().mkpath(strDir);
    QStringList files;
    for (int n = 0; n < 32; ++n) {
        const bool b4k = n % 2 == 1;
        const QString strFile =
            QString("%1/snap_%2_%3.jpg").arg(strDir, b4k ? "4k" : "1080p").arg(n, 2, 10, QChar('0'));
        if (!QFileInfo::exists(strFile)) {
            QProcess ffmpeg;
            ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                    QString("testsrc2=size=%1:rate=1").arg(b4k ? "3840x2160" : "1920x1080"),
                                    "-ss", QString::number(n), "-frames:v", "1", "-q:v", "3", strFile});
            ffmpeg.waitForFinished(60000);
        }
        if (QFileInfo::exists(strFile))
            files << strFile;
    }
    return files;
}

int LoaderThreads()
{
    return GXM::QResThumbLoader::ThreadCount();
}

double FloorMs(const QStringList& files, const QSize& bound)
{
    QElapsedTimer timer;
    timer.start();
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < LoaderThreads(); ++t)
        threads.emplace_back([&] {
            for (int i = next++; i < files.size(); i = next++) {
                // Plain scaled decoding, as any viewer would ask for it.
                QImageReader reader(files[i]);
                reader.setAutoTransform(true);
                const QSize size = reader.size();
                if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
                    reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
                benchmark::DoNotOptimize(reader.read());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    return timer.nsecsElapsed() / 1e6;
}

void BM_ThumbnailPage(benchmark::State& state)
{
    const QStringList files = MakePictures();
    if (files.size() != 32) {
        state.SkipWithError("ffmpeg did not make the pictures");
        return;
    }
    QTemporaryDir home;
    QDir().mkpath(home.filePath("Pictures"));
    for (const QString& strFile : files)
        QFile::copy(strFile, home.filePath("Pictures/" + QFileInfo(strFile).fileName()));
    // The database read and the page shown (the decoding runs meanwhile),
    // and the paint of what the last thumbnails changed.
    std::vector<double> ours, floors, stalls, before, lastPaint, inits, firsts;
    QSize bound;
    for (auto _ : state) {
        GXM::QLocalResMgrCtrl page;
        page.resize(1600, 900);
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        page.Init("bench", home.filePath("Pictures"), home.filePath("Videos"), home.path());
        qint64 nLastTick = 0;
        qint64 nLongest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            nLongest = std::max(nLongest, now - nLastTick);
            nLastTick = now;
        });
        bool bDone = false;
        QObject::connect(&page, &GXM::QLocalResMgrCtrl::sgnPageLoaded, [&] {
            bDone = true;
            loop.quit();
        });
        double dFirstThumb = -1;
        if (auto* pLoader = page.findChild<GXM::QResThumbLoader*>())
            QObject::connect(pLoader, &GXM::QResThumbLoader::sgnThumbReady, [&] {
                if (dFirstThumb < 0)
                    dFirstThumb = clock.nsecsElapsed() / 1e6;
            });
        const double dInit = clock.nsecsElapsed() / 1e6;
        ticker.start();
        page.show();
        before.push_back(clock.nsecsElapsed() / 1e6);
        if (!bDone)
            loop.exec();
        const double dIn = clock.nsecsElapsed() / 1e6;
        inits.push_back(dInit);
        firsts.push_back(dFirstThumb);
        // The cells the last thumbnails dirtied are painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        const double dOurs = clock.nsecsElapsed() / 1e6;
        lastPaint.push_back(dOurs - dIn);
        ticker.stop();
        nLongest = std::max(nLongest, clock.nsecsElapsed() - nLastTick);
        state.SetIterationTime(dOurs / 1000);
        ours.push_back(dOurs);
        stalls.push_back(nLongest / 1e6);
        bound = page.ThumbBound();
        floors.push_back(FloorMs(files, bound));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["ours_ms"] = median(ours);
    state.counters["floor_ms"] = median(floors);
    state.counters["ours_per_floor"] = median(ours) / std::max(1e-9, median(floors));
    state.counters["target_per_floor"] = kTarget;
    // The first page also makes the database and enters the pictures.
    state.counters["longest_gui_stall_ms"] = *std::max_element(stalls.begin(), stalls.end());
    state.counters["median_gui_stall_ms"] = median(stalls);
    // The stall counts from before the page's Init, whose database work runs on the GUI thread.
    state.counters["first_page_stall_ms"] = stalls.empty() ? 0.0 : stalls.front();
    state.counters["later_pages_longest_stall_ms"] =
        stalls.size() < 2 ? 0.0 : *std::max_element(stalls.begin() + 1, stalls.end());
    state.counters["init_and_show_ms"] = median(before);
    state.counters["last_paint_ms"] = median(lastPaint);
    state.counters["init_ms"] = median(inits);
    state.counters["first_thumb_ms"] = median(firsts);
    state.counters["thumb_w"] = bound.width();
    state.counters["thumb_h"] = bound.height();
    state.counters["loader_threads"] = LoaderThreads();
}
BENCHMARK(BM_ThumbnailPage)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
