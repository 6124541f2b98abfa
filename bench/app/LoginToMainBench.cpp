// Time from the start of the log-in to the main window on screen, in process
// against the platform simulator, for a 100,000-channel organisation (2,000
// devices, 200 departments) beside a small one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <string>

#include "DGP/DGroupParser.h"
#include "OrgDocumentGenerator.h"
#include "Src/IRWSDKGeneral.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "platformsim/PlatformSim.h"

namespace {

const char kPassword[] = "Bench-pass1";

void LoginToMainWindow(benchmark::State& state, int devices, int channelsPerDevice)
{
    QTemporaryDir home;
    QDir::setCurrent(home.path());
    GXM::QAppPaths::SetProgramDir(home.path());
    platformsim::PlatformSim sim;
    if (sim.Start() != 0) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    sim.SetUser("admin", kPassword);
    if (!sim.SetOrganisation(
            dgptest::GenerateOrganisation(devices < 200 ? 1 : 200, devices, channelsPerDevice))) {
        state.SkipWithError("the organisation did not parse");
        return;
    }
    double afterLogin = 0;
    int n = 0;
    for (auto _ : state) {
        GXM::QKVAClientApp app;
        // A start-up module that fails says so in a box; here it answers itself.
        app.PageServices().SetAnswerer([](::QMessageBoxEx&) { return GXM::Answer::Ok; });
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", kPassword});
        QElapsedTimer timer;
        // The shell's progress: 1 when the log-in with the organisation is
        // done, 100 when the main window shows.
        double loggedInMs = -1;
        double shownMs = -1;
        QObject::connect(&app, &GXM::QKVAClientApp::sgnLoadProgress, [&](int nPercent, const QString&) {
            if (nPercent == 1)
                loggedInMs = timer.nsecsElapsed() / 1e6;
            else if (nPercent == 100)
                shownMs = timer.nsecsElapsed() / 1e6;
        });
        timer.start();
        const bool bStarted = app.InitInstance();
        const double ms = timer.nsecsElapsed() / 1e6;
        afterLogin += shownMs - loggedInMs;
        ++n;
        if (!bStarted || !app.MainWindow() || !app.MainWindow()->isVisible()) {
            state.SkipWithError("the main window did not show");
            break;
        }
        // The whole organisation is there before the main window shows.
        DGP::DGroupParser* pParser = app.General() ? app.General()->GetGroupParser() : nullptr;
        if (!pParser || pParser->GetDeviceCount() != devices) {
            state.SkipWithError("the organisation did not load whole");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        app.ExitInstance();
    }
    state.counters["channels"] = devices * channelsPerDevice;
    // The whole time holds the SDK's start and the direct log-in's one-second delay.
    if (n > 0)
        state.counters["logged_in_to_shown_ms"] = afterLogin / n;
    sim.Stop();
    GXM::QAppPaths::SetProgramDir(QString());
}

void BM_LoginToMainWindow100kChannels(benchmark::State& state)
{
    LoginToMainWindow(state, 2000, 50);
}
void BM_LoginToMainWindowSmallOrganisation(benchmark::State& state)
{
    LoginToMainWindow(state, 4, 5);
}
BENCHMARK(BM_LoginToMainWindowSmallOrganisation)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginToMainWindow100kChannels)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GXM::RegisterBuiltInModules();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
