// Time from process start to the log-in dialog on screen, for KVAClient and
// for an empty Qt window (the floor), measured alternately in one run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The start-up we aim for, as a multiple of the empty window's: the program
// loads its crypto, sound and settings libraries at start, as programs do
// (FFmpeg, libcurl and the web engine come when first used), and loading
// them alone takes about as long as the empty window's whole start.
// On an X display both also wait for the server, so the multiple is smaller.
constexpr double kTargetPerFloor = 3.0;
constexpr double kTargetPerFloorOnX = 1.5;

QString Platform()
{
    // KVA_BENCH_QPA=xcb runs both on the display DISPLAY names (an X server, Xvfb).
    return qEnvironmentVariable("KVA_BENCH_QPA", "offscreen");
}

// Starts the program and returns the milliseconds until its error output
// holds the marker, or -1.
double TimeToMarker(const QString& strProgram, const QString& strHome, const QByteArray& marker)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", Platform());
    env.insert("KVACLIENT_HOME", strHome);
    env.insert("TMPDIR", strHome);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    // The terminal shows warnings and errors only unless asked for every line, the marker among them.
    process.start(strProgram, strProgram == KVA_CLIENT_EXE ? QStringList{"--verbose"} : QStringList());
    QByteArray seen;
    double ms = -1;
    while (timer.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(20);
        seen += process.readAllStandardError();
        if (seen.contains(marker)) {
            ms = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return ms;
}

void CopySkins(const QString& strHome)
{
    QProcess::execute("cp", {"-r", QString(KVA_CLIENT_DIR) + "/skin", strHome + "/skin"});
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two programs start alternately, so both see the same machine load; on
// a shared machine the medians (of the times and of each pair's ratio) are
// the figures, the means are kept beside them. Both markers come before the
// window's first paint: ours is logged as the dialog is shown, the floor's
// from a zero timer, which the offscreen platform runs before the expose.
void BM_StartToLoginDialog(benchmark::State& state)
{
    QTemporaryDir home;
    CopySkins(home.path());
    std::vector<double> ours;
    std::vector<double> floors;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double a = TimeToMarker(KVA_CLIENT_EXE, home.path(), "log-in dialog shown");
        const double b = TimeToMarker(KVA_EMPTY_WINDOW_EXE, home.path(), "window shown");
        if (a < 0 || b <= 0) {
            state.SkipWithError(a < 0 ? "KVAClient did not show its log-in dialog"
                                      : "the empty window did not show");
            return;
        }
        ours.push_back(a);
        floors.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime(a / 1000.0);
    }
    state.counters["ours_ms"] = Median(ours);
    state.counters["floor_ms"] = Median(floors);
    state.counters["ours_per_floor"] = Median(ratios);
    state.counters["target_per_floor"] = Platform() == "offscreen" ? kTargetPerFloor : kTargetPerFloorOnX;
    state.counters["mean_ours_per_floor"] =
        std::accumulate(ours.begin(), ours.end(), 0.0) / std::accumulate(floors.begin(), floors.end(), 0.0);
}
BENCHMARK(BM_StartToLoginDialog)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
