// What an operator watching 36 busy bays gets: the ANPR page logged in to the
// platform simulator through the SDK and the real ANPR component, its grid
// split into 36 windows, each bay sending two cars a second. Measured over a
// few seconds of that load: how many cars were shown, how long a car took
// from the server to its window, and the process's CPU time per car.
//
// Floor, in the same run: decoding one car's two pictures and drawing them
// into a window of the grid's size, the least work that shows a car. The
// ratio is the CPU time per car end to end over the floor. Target: every car
// shown within a second, and the ratio under 3.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULogin.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimAnprServer.h"

namespace {

using namespace GXM;
using Clock = std::chrono::steady_clock;

constexpr int kBays = 36;
constexpr int kCarsPerSecond = 2;
constexpr int kSeconds = 8;

class InitDone : public IClientInitListener {
public:
    int OnInitStatus(IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

std::string BayId(int n)
{
    return "BENCH-BAY$1$0$" + std::to_string(n);
}

// One checkpoint device with 36 bays the operator may watch.
std::string Site()
{
    std::string xml =
        "<Organization><Department coding=\"001\" name=\"site\"><Device id=\"BENCH-BAY\"/></Department>"
        "<Devices><Device id=\"BENCH-BAY\" type=\"327681\" name=\"Bays\" manufacturer=\"1\" ip=\"127.0.0.1\" "
        "port=\"37795\" user=\"admin\" status=\"1\" rights=\"111\"><UnitNodes type=\"1\" index=\"0\" "
        "channelnum=\"" +
        std::to_string(kBays) + "\" subType=\"0\">";
    for (int n = 0; n < kBays; ++n)
        xml += "<Channel id=\"" + BayId(n) + "\" name=\"Bay " + std::to_string(n + 1) +
               "\" channelType=\"2\" status=\"1\" rights=\"10000000001111\" cameraType=\"1\" CtrlId=\"" +
               std::to_string(n) + "\"/>";
    return xml + "</UnitNodes></Device></Devices></Organization>";
}

double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs the event loop until done() holds, sleeping between events so the
// wait itself costs no CPU time; a timer wakes it to look again.
bool Wait(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The floor's work for one car: both pictures decoded, drawn into a window.
void ShowCarFloor(const std::vector<QByteArray>& jpegs, QImage& cell)
{
    QPainter painter(&cell);
    const QRect main(0, 0, cell.width(), cell.height() * 3 / 4);
    const QRect strip(0, main.bottom() + 1, cell.width(), cell.height() - main.height());
    for (size_t i = 0; i < jpegs.size(); ++i) {
        const QImage image = QImage::fromData(jpegs[i], "JPEG");
        painter.drawImage(i == 0 ? main : strip, image);
    }
}

double FloorMsPerCar(const std::vector<QByteArray>& jpegs, const QSize& cellSize)
{
    QImage cell(cellSize, QImage::Format_ARGB32_Premultiplied);
    const double before = ProcessCpuMs();
    constexpr int kCars = 300;
    for (int i = 0; i < kCars; ++i)
        ShowCarFloor(jpegs, cell);
    return (ProcessCpuMs() - before) / kCars;
}

void BM_ThirtySixBaysTwoCarsASecondEndToEnd(benchmark::State& state)
{
    platformsim::PlatformSim sim;
    platformsim::SimAnprServer pcs;
    pcs.SetPeriodMs(0);
    if (sim.Start() != 0 || pcs.Start() != 0 || !sim.SetOrganisation(Site())) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    auto entity = std::make_unique<RWSdk::RWSDKEntityImpl>(1, &RWSdk::GetDefaultModuleFactory());
    CClientInitInstance initHolder;
    auto* pInit = static_cast<CLoginOperation*>(initHolder.GetComponent());
    InitDone steps;
    pInit->Machine()->SetVersionFile("/nonexistent/no-such-Version.xml");
    if (entity->Init() != 0 || pInit->SetIRWSDKEntity(entity.get()) != 0 || pInit->SetListener(&steps) != 0 ||
        pInit->Login("127.0.0.1", sim.Port(), "admin", "admin") != 0 ||
        !Wait([&] { return steps.m_bDone.load(); }, 30000) ||
        !pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1)) {
        state.SkipWithError("no log-in");
        return;
    }
    auto page = std::make_unique<QANPRMonitorCtrl>();
    page->Init(entity.get(), pInit->OwnDeviceInfo());
    page->resize(1280, 960);
    page->show();
    QPicPlayWnd* pGrid = page->Grid();
    pGrid->SetSplit(kBays);
    for (int n = 0; n < kBays; ++n)
        pGrid->OpenBay(QString::fromStdString(BayId(n)));
    if (!Wait([&] { return pcs.OpenStreams() == kBays; }, 60000)) {
        state.SkipWithError("not every bay streams");
        return;
    }
    QApplication::processEvents();

    // Each bay's car, drawn once: the pictures a camera sends are alike.
    std::vector<platformsim::SimAnprServer::Pass> cars;
    for (int n = 0; n < kBays; ++n)
        cars.push_back(platformsim::SimAnprServer::MakePass(BayId(n), n + 1));
    std::vector<QByteArray> jpegs;
    for (const std::string& picture : cars.front().pictures)
        jpegs.push_back(QByteArray::fromStdString(picture));
    const double floorMs = FloorMsPerCar(jpegs, pGrid->Window(0)->size());

    std::mutex lock;
    std::map<std::string, Clock::time_point> sentAt;
    std::vector<double> latencies;
    QObject::connect(pGrid, &QPicPlayWnd::sgnCarShown, pGrid, [&](GXM::QImageNotifyPtr car, const QString&) {
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> guard(lock);
        auto it = sentAt.find(car->strPlate.toStdString());
        if (it != sentAt.end()) {
            latencies.push_back(std::chrono::duration<double, std::milli>(now - it->second).count());
            sentAt.erase(it);
        }
    });

    int nSent = 0;
    for (auto _ : state) {
        latencies.clear();
        const double cpuBefore = ProcessCpuMs();
        std::atomic<bool> bDone{false};
        // The server side: every bay a car each half second, in step.
        std::thread server([&] {
            const Clock::time_point start = Clock::now();
            const int nRounds = kSeconds * kCarsPerSecond;
            for (int round = 0; round < nRounds; ++round) {
                std::this_thread::sleep_until(start +
                                              std::chrono::milliseconds(1000 / kCarsPerSecond * round));
                for (int n = 0; n < kBays; ++n) {
                    platformsim::SimAnprServer::Pass car = cars[size_t(n)];
                    car.plate = "B" + std::to_string(round) + "-" + std::to_string(n);
                    {
                        std::lock_guard<std::mutex> guard(lock);
                        sentAt[car.plate] = Clock::now();
                    }
                    pcs.Push(car);
                    ++nSent;
                }
            }
            bDone = true;
        });
        Wait([&] { return bDone.load(); }, (kSeconds + 30) * 1000);
        server.join();
        // The last cars get a second to arrive.
        Wait(
            [&] {
                std::lock_guard<std::mutex> guard(lock);
                return sentAt.empty();
            },
            1000);
        const double cpuMs = ProcessCpuMs() - cpuBefore;
        std::lock_guard<std::mutex> guard(lock);
        std::vector<double> sorted = latencies;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) {
            return sorted.empty() ? 0.0 : sorted[size_t(q * (sorted.size() - 1))];
        };
        const double shown = double(sorted.size());
        state.counters["cars_sent"] = nSent;
        state.counters["cars_shown"] = shown;
        state.counters["latency_p50_ms"] = at(0.5);
        state.counters["latency_p99_ms"] = at(0.99);
        state.counters["latency_max_ms"] = sorted.empty() ? 0.0 : sorted.back();
        state.counters["cpu_ms_per_car"] = shown > 0 ? cpuMs / shown : 0.0;
        state.counters["floor_ms_per_car"] = floorMs;
        state.counters["ratio_to_floor"] = shown > 0 && floorMs > 0 ? cpuMs / shown / floorMs : 0.0;
    }
    page->Grid()->CloseAllBays();
    page.reset();
    pInit->DetachComponent();
    entity.reset();
    pcs.Stop();
    sim.Stop();
}

}  // namespace

BENCHMARK(BM_ThirtySixBaysTwoCarsASecondEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
