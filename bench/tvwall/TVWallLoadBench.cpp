// The task editor's wall model over a wall of 64 screens in eight rows of
// eight, each screen's decoder opening windows: the wall loaded (a screen
// widget per screen) and 16 windows opened on every screen, then one online
// edit (a channel bound to a window and that window's layout handed to the
// component for the wall). Ours runs with the program's skin folder, where
// the screen, window and title sheets are read and applied; the floor is the
// same code over a program folder without sheets. The ratio is ours over the
// floor. Each figure is the median of six runs, the two taken in turn, with
// the range of the ratio over the runs beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <memory>
#include <vector>

#include "bench/QtBenchMain.h"
#include "client/components/TVMatrixTask.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"

namespace {

using namespace GXM;

constexpr int kSide = 8;
constexpr int kScreens = kSide * kSide;
constexpr int kWindows = 16;

// The wall's screens as the component holds them; no wall document is downloaded here.
class HeldWall : public TVMatrixTask {
public:
    int BuildScreens() override { return 0; }
};

TVWallScreenMap Screens()
{
    TVWallScreenMap screens;
    for (int i = 0; i < kScreens; ++i) {
        TVWallScreen s;
        s.enabled = s.online = 1;
        s.screenId = i + 1;
        s.decoderChannelId = "DEC-01$2$0$" + std::to_string(i);
        s.channelType = 301;
        s.name = "Screen " + std::to_string(i + 1);
        s.left = float(i % kSide) * 100.0f / kSide;
        s.top = float(i / kSide) * 100.0f / kSide;
        s.width = s.height = 100.0f / kSide;
        s.outputIndex = i;
        s.maxSplit = kWindows;
        s.maxWindows = kWindows;
        screens[s.screenId] = s;
    }
    return screens;
}

struct Timings {
    double load = 0;
    double edit = 0;
    int windows = 0;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Timings LoadAndEdit(HeldWall& wall, const QString& strProgramDir)
{
    QAppPaths::SetProgramDir(strProgramDir);
    Timings t;
    QWidget area;
    area.resize(1600, 1000);
    area.show();
    auto start = std::chrono::steady_clock::now();
    {
        QGraphicConfigWnd model(&area, WallPictureMode::EditTasks);
        model.resize(area.size());
        model.InitComponents(&wall, nullptr, nullptr);
        model.SetTVWallId(1);
        model.LoadTVWall();
        for (int i = 1; i <= kScreens; ++i) {
            model.SetPendingGrid(4, 4);
            model.CreateNewWindow(kWindows, i, true);
        }
        QCoreApplication::processEvents();
        t.load = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (int i = 1; i <= kScreens; ++i)
            t.windows += model.FindScreenDlg(i) != nullptr ? model.FindScreenDlg(i)->GetChildWndCount() : 0;

        model.SetOnlineMode(true);
        model.SelectScreenWnd(kScreens / 2, 5);
        MatrixWndSource source;
        source.name = "Gate";
        source.channelId = "ENC-01$1$0$0";
        source.deviceId = "ENC-01";
        start = std::chrono::steady_clock::now();
        model.Draft().AddStep(source);
        model.SendWndToWall(kScreens / 2, 5);
        QCoreApplication::processEvents();
        t.edit = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return t;
}

void BM_WallOf64ScreensBy16Windows(benchmark::State& state)
{
    QTemporaryDir bare;
    HeldWall wall;
    const TVWallScreenMap screens = Screens();
    wall.SetScreenMap(&screens);
    std::vector<double> oursLoad, oursEdit, floorLoad, floorEdit, loadRatio, editRatio;
    int oursWindows = 0, floorWindows = 0;
    int n = 0;
    for (auto _ : state) {
        Timings a, b;
        if (n++ % 2 == 0) {
            a = LoadAndEdit(wall, QString::fromUtf8(kSkinProgramDir));
            b = LoadAndEdit(wall, bare.path());
        } else {
            b = LoadAndEdit(wall, bare.path());
            a = LoadAndEdit(wall, QString::fromUtf8(kSkinProgramDir));
        }
        oursLoad.push_back(a.load);
        oursEdit.push_back(a.edit);
        floorLoad.push_back(b.load);
        floorEdit.push_back(b.edit);
        loadRatio.push_back(b.load > 0 ? a.load / b.load : 0);
        editRatio.push_back(b.edit > 0 ? a.edit / b.edit : 0);
        oursWindows = a.windows;
        floorWindows = b.windows;
        state.SetIterationTime((a.load + a.edit) / 1000.0);
    }
    if (loadRatio.empty())
        return;
    state.counters["load_ms"] = Median(oursLoad);
    state.counters["load_floor_ms"] = Median(floorLoad);
    state.counters["load_ratio"] = Median(loadRatio);
    state.counters["load_ratio_min"] = *std::min_element(loadRatio.begin(), loadRatio.end());
    state.counters["load_ratio_max"] = *std::max_element(loadRatio.begin(), loadRatio.end());
    state.counters["edit_ms"] = Median(oursEdit);
    state.counters["edit_floor_ms"] = Median(floorEdit);
    state.counters["edit_ratio"] = Median(editRatio);
    state.counters["windows"] = oursWindows;
    state.counters["windows_floor"] = floorWindows;
}
BENCHMARK(BM_WallOf64ScreensBy16Windows)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The decoders' abilities from a settings file of the bench's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    return kva_bench::RunQtBenchmarks(argc, argv, [] {
        QDir().mkpath(QFileInfo(QAppPaths::SettingsFile()).path());
        QFile ini(QAppPaths::SettingsFile());
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[OpenWindows]\nDeviceConfig=\"301$0$16$1,4,9,16\"\n[AddFrame]\nDeviceType=\"301\"\n");
        ini.close();
        LoadTVWallAbilityCfg();
    });
}
