// What an operator waits for on the diagnosis page of a large site: 5,000
// channels' latest verdicts go into the channel list, whose rows carry the
// channel and device names from the organisation the simulator sent through
// the SDK; then the wrapper narrows the server's last answer by a keyword,
// without asking the server again, and the list shows the narrowed copy.
//
// The fill row is each answer a new round, every row's time and most
// verdicts changed, as the page meets the server's answers; the refill of
// the very same answer is shown beside it, not as the headline. The first
// fill's names, one look-up after the other beside one batch read.
//
// Floor, in the same run: the same 5,000 rows of texts appended to a plain
// model with nothing looked up, the least a list of them costs. Ratios are
// each step over the floor. Target: filling and filtering within 3x of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"

namespace {

using namespace GXM;

constexpr int kDevices = 50;
constexpr int kChannelsEach = 100;
constexpr int kRows = kDevices * kChannelsEach;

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

std::string DeviceId(int d)
{
    return "BENCH-NVR-" + std::to_string(d);
}

std::string ChannelId(int d, int c)
{
    return DeviceId(d) + "$1$0$" + std::to_string(c);
}

std::string Site()
{
    std::string xml = "<Organization><Department coding=\"001\" name=\"site\">";
    for (int d = 0; d < kDevices; ++d)
        xml += "<Device id=\"" + DeviceId(d) + "\"/>";
    xml += "</Department><Devices>";
    for (int d = 0; d < kDevices; ++d) {
        xml += "<Device id=\"" + DeviceId(d) + "\" type=\"65537\" name=\"Recorder " + std::to_string(d) +
               "\" manufacturer=\"1\" ip=\"127.0.0.1\" port=\"37777\" user=\"admin\" status=\"1\" "
               "rights=\"111\">"
               "<UnitNodes type=\"1\" index=\"0\" channelnum=\"" +
               std::to_string(kChannelsEach) + "\" subType=\"0\">";
        for (int c = 0; c < kChannelsEach; ++c)
            xml += "<Channel id=\"" + ChannelId(d, c) + "\" name=\"Camera " + std::to_string(d) + "-" +
                   std::to_string(c) + "\" channelType=\"1\" status=\"1\" rights=\"1111\" cameraType=\"1\"/>";
        xml += "</UnitNodes></Device>";
    }
    return xml + "</Devices></Organization>";
}

// nRound shifts every channel's time and values, as the next diagnosis round would.
LASTCOUNTRES Verdicts(int nRound = 0)
{
    LASTCOUNTRES result;
    for (int d = 0; d < kDevices; ++d)
        for (int c = 0; c < kChannelsEach; ++c) {
            ChnVerdict v;
            v.strCameraId = QString::fromStdString(ChannelId(d, c));
            v.nDiagTime = 1767000000 + 3600 * nRound + 37 * (d * kChannelsEach + c);
            v.values.highLight = (c + nRound) % 3;
            v.values.resolution = (c + d + nRound) % 4;
            result.push_back(v);
        }
    return result;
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

// The site logged in once for every benchmark.
struct Platform {
    Platform()
    {
        bOk = sim.Start() == 0 && sim.SetOrganisation(Site());
        {
            // The server's latest verdicts of the site, as the filter starts from them.
            std::lock_guard<std::mutex> guard(sim.Groups().mutex);
            for (const ChnVerdict& v : Verdicts())
                sim.Groups().diagChannels.push_back(
                    v.strCameraId.toStdString() + ":" + std::to_string(v.nDiagTime) + ":" +
                    std::to_string(v.values.videoLost) + ":" + std::to_string(v.values.highLight) + ":" +
                    std::to_string(v.values.lowLight) + ":" + std::to_string(v.values.resolution) + ":" +
                    std::to_string(v.values.contrast) + ":" + std::to_string(v.values.colourCast));
        }
        entity = std::make_unique<RWSdk::RWSDKEntityImpl>(1, &RWSdk::GetDefaultModuleFactory());
        pInit = static_cast<CLoginOperation*>(initHolder.GetComponent());
        pInit->Machine()->SetVersionFile("/nonexistent/no-such-Version.xml");
        bOk = bOk && entity->Init() == 0 && pInit->SetIRWSDKEntity(entity.get()) == 0 &&
              pInit->SetListener(&steps) == 0 &&
              pInit->Login("127.0.0.1", sim.Port(), "admin", "admin") == 0 &&
              Wait([this] { return steps.m_bDone.load(); }, 60000);
        // The organisation is read once the log-in is done.
        bOk = bOk &&
              Wait(
                  [this] {
                      std::string channel, device;
                      return pInit->OwnDeviceInfo()->GetChannelAndDeviceName(
                                 ChannelId(kDevices - 1, kChannelsEach - 1).c_str(), channel, device) == 0;
                  },
                  60000);
    }
    ~Platform()
    {
        pInit->DetachComponent();
        entity.reset();
        sim.Stop();
    }
    platformsim::PlatformSim sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> entity;
    CClientInitInstance initHolder;
    CLoginOperation* pInit = nullptr;
    InitDone steps;
    bool bOk = false;
};

// Logged out before the application goes.
std::unique_ptr<Platform> g_platform;

Platform& Site5000()
{
    if (!g_platform)
        g_platform = std::make_unique<Platform>();
    return *g_platform;
}

void BM_FloorPlainRows(benchmark::State& state)
{
    const LASTCOUNTRES verdicts = Verdicts();
    for (auto _ : state) {
        QStandardItemModel model(0, 5);
        for (const ChnVerdict& v : verdicts)
            model.appendRow({new QStandardItem(v.strCameraId), new QStandardItem(v.strCameraId),
                             new QStandardItem(QStringLiteral("2026-12-29 10:00:00")),
                             new QStandardItem(QStringLiteral("Normal")), new QStandardItem});
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_FillFiveThousandChannels(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    QVideoDiagnose wrapper;
    wrapper.Init(platform.entity.get());
    wrapper.SetIDeviceInfoComponent(platform.pInit->OwnDeviceInfo());
    QDiagnoseChnList list;
    list.Init(platform.pInit->OwnDeviceInfo(), &wrapper);
    list.resize(1000, 700);
    list.show();
    // Rounds made before the measurement; each answer differs from the one before it.
    constexpr int kRounds = 4;
    std::vector<LASTCOUNTRES> rounds;
    for (int i = 0; i < kRounds; ++i)
        rounds.push_back(Verdicts(i));
    int nRound = 0;
    for (auto _ : state) {
        list.OnQueryDiagnoseChnDate(rounds[size_t(nRound)]);
        QApplication::processEvents();
        nRound = (nRound + 1) % kRounds;
    }
    state.counters["rows"] = list.Model()->rowCount();
    list.UnInit();
    wrapper.UnInit();
}

// Beside the fill: the very same answer again, nothing in the rows changed.
void BM_RefillSameAnswer(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    QVideoDiagnose wrapper;
    wrapper.Init(platform.entity.get());
    wrapper.SetIDeviceInfoComponent(platform.pInit->OwnDeviceInfo());
    QDiagnoseChnList list;
    list.Init(platform.pInit->OwnDeviceInfo(), &wrapper);
    list.resize(1000, 700);
    list.show();
    const LASTCOUNTRES verdicts = Verdicts();
    for (auto _ : state) {
        list.OnQueryDiagnoseChnDate(verdicts);
        QApplication::processEvents();
    }
    state.counters["rows"] = list.Model()->rowCount();
    list.UnInit();
    wrapper.UnInit();
}

// The first answer into an empty list, its names not yet looked up: every row made anew.
void BM_FirstFillFiveThousandChannels(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    QVideoDiagnose wrapper;
    wrapper.Init(platform.entity.get());
    wrapper.SetIDeviceInfoComponent(platform.pInit->OwnDeviceInfo());
    QDiagnoseChnList list;
    list.Init(platform.pInit->OwnDeviceInfo(), &wrapper);
    list.resize(1000, 700);
    list.show();
    const LASTCOUNTRES verdicts = Verdicts();
    for (auto _ : state) {
        state.PauseTiming();
        list.OnQueryDiagnoseChnDate(LASTCOUNTRES());
        list.ForgetNames();
        QApplication::processEvents();
        state.ResumeTiming();
        list.OnQueryDiagnoseChnDate(verdicts);
        QApplication::processEvents();
    }
    state.counters["rows"] = list.Model()->rowCount();
    list.UnInit();
    wrapper.UnInit();
}

// The names of an answer's 5,000 channels, as the first fill reads them, one
// look-up after the other and in one batch read of the organisation.
void BM_NamesOneByOne(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    IDeviceInfoComponent* pInfo = platform.pInit->OwnDeviceInfo();
    const LASTCOUNTRES verdicts = Verdicts();
    for (auto _ : state) {
        int nKnown = 0;
        for (const ChnVerdict& v : verdicts) {
            std::string channel, device;
            nKnown +=
                pInfo->GetChannelAndDeviceName(v.strCameraId.toStdString().c_str(), channel, device) == 0;
        }
        benchmark::DoNotOptimize(nKnown);
    }
}

void BM_NamesInOneBatch(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    IDeviceInfoComponent* pInfo = platform.pInit->OwnDeviceInfo();
    const LASTCOUNTRES verdicts = Verdicts();
    for (auto _ : state) {
        std::vector<std::string> ids;
        ids.reserve(verdicts.size());
        for (const ChnVerdict& v : verdicts)
            ids.push_back(v.strCameraId.toStdString());
        std::vector<ChannelAndDeviceName> names;
        benchmark::DoNotOptimize(pInfo->GetChannelAndDeviceNames(ids, names));
    }
}

void BM_FilterFiveThousandChannelsByKeyword(benchmark::State& state)
{
    Platform& platform = Site5000();
    if (!platform.bOk) {
        state.SkipWithError("no log-in");
        return;
    }
    QVideoDiagnose wrapper;
    wrapper.Init(platform.entity.get());
    wrapper.SetIDeviceInfoComponent(platform.pInit->OwnDeviceInfo());
    QDiagnoseChnList list;
    list.Init(platform.pInit->OwnDeviceInfo(), &wrapper);
    list.resize(1000, 700);
    list.show();
    // The filtered copies come back as the module routes them.
    QObject::connect(&wrapper, &QVideoDiagnose::sgnQueryDiagnoseChnDate, &list,
                     &QDiagnoseChnList::OnQueryDiagnoseChnDate);
    wrapper.QueryDiagnoseDateByChn("001");
    if (!Wait([&] { return list.Model()->rowCount() == kRows; }, 60000)) {
        state.SkipWithError("no verdicts from the server");
        return;
    }
    // "Camera 1" matches a tenth and a bit of the channels.
    list.KeyEdit()->setText(QStringLiteral("Camera 1"));
    for (auto _ : state) {
        list.OnBtnQueryClick();
        QApplication::processEvents();
    }
    state.counters["rows"] = list.Model()->rowCount();
    list.UnInit();
    wrapper.UnInit();
}

}  // namespace

BENCHMARK(BM_FloorPlainRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FillFiveThousandChannels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RefillSameAnswer)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FirstFillFiveThousandChannels)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_NamesOneByOne)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_NamesInOneBatch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FilterFiveThousandChannelsByKeyword)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_platform.reset();
    return 0;
}
