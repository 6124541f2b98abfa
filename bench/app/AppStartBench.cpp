// Time from process start to the log-in dialog on screen, for KVAClient and
// for an empty Qt window (the floor), measured alternately in one run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Starts the program and returns the milliseconds until its error output
// holds the marker, or -1.
double TimeToMarker(const QString& strProgram, const QString& strHome, const QByteArray& marker)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KVACLIENT_HOME", strHome);
    env.insert("TMPDIR", strHome);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(strProgram, QStringList());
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
    QProcess::execute("cp", {"-r", QStringLiteral(KVA_CLIENT_DIR "/skin"), strHome + "/skin"});
}

void BM_StartToLoginDialog(benchmark::State& state)
{
    QTemporaryDir home;
    CopySkins(home.path());
    double ours = 0;
    double floor = 0;
    int n = 0;
    for (auto _ : state) {
        const double a = TimeToMarker(KVA_CLIENT_EXE, home.path(), "log-in dialog shown");
        const double b = TimeToMarker(KVA_EMPTY_WINDOW_EXE, home.path(), "window shown");
        if (a < 0 || b <= 0) {
            state.SkipWithError("a program did not show its window");
            return;
        }
        ours += a;
        floor += b;
        ++n;
        state.SetIterationTime(a / 1000.0);
    }
    state.counters["ours_ms"] = ours / n;
    state.counters["floor_ms"] = floor / n;
    state.counters["ours_per_floor"] = ours / floor;
}
BENCHMARK(BM_StartToLoginDialog)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
