// The burst the map page gets once it says it is ready, on a site of 500
// NVRs of 64 cameras (32,000 channels): the e-map's state walk over the real
// device-information component, its batches of twelve gathered into scripts
// as the module sends them into a real web page, and the page updating a
// marker per channel. Beside it, the floor: the same 32,000 states, built
// beforehand, handed to the same page in a single call, so only the page's own work remains; and the state
// walk alone, with no page, to show which half the time goes to. The figures
// are the wall time of each (the GUI thread is busy all of it: it is the stall
// an operator sees), the page calls and scripts made, and the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/GetGroupMsg.h"
#include "client/data/DeviceInfo/CDeviceInfo.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/emap/EmapPageText.h"
#include "gui/modules/emap/EmapStates.h"
#include "wbl/log/DPrintLog.h"

namespace {

constexpr int kNvrs = 500;
constexpr int kChannels = 64;

std::string Channel(int d, int c)
{
    return "NVR" + std::to_string(d) + "$1$0$" + std::to_string(c);
}

std::string Organisation()
{
    std::string members;
    std::string devices;
    for (int d = 0; d < kNvrs; ++d) {
        const std::string id = "NVR" + std::to_string(d);
        members += "<Device id=\"" + id + "\"/>";
        devices += "<Device id=\"" + id + "\" name=\"" + id +
                   "\" type=\"65542\" status=\"1\">"
                   "<UnitNodes type=\"1\" index=\"0\">";
        for (int c = 0; c < kChannels; ++c)
            devices += "<Channel id=\"" + Channel(d, c) + "\" name=\"c" + std::to_string(c) +
                       "\" channelType=\"1\" rights=\"1\"/>";
        devices += "</UnitNodes></Device>";
    }
    return "<Organization><Department coding=\"001\" name=\"site\">" + members + "</Department><Devices>" +
           devices + "</Devices></Organization>";
}

// A page like the demo's: a marker per channel, whose class follows its state.
QString PageHtml()
{
    return QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><style>
.dev{position:absolute;width:8px;height:8px;background:#30a46c}.dev.off{background:#6b6f76}</style></head>
<body><div id="plan"></div><script>
var marks = {}; var updates = 0;
function build(n, m) {
  var plan = document.getElementById('plan');
  for (var d = 0; d < n; ++d) for (var c = 0; c < m; ++c) {
    var el = document.createElement('div'); el.className = 'dev';
    el.style.left = (c * 10) + 'px'; el.style.top = (d * 10) + 'px';
    plan.appendChild(el); marks['NVR' + d + '$1$0$' + c] = el;
  }
}
function setState(text) {
  var a = JSON.parse(text).array;
  for (var i = 0; i < a.length; ++i) {
    var el = marks[a[i].devId]; if (!el) continue;
    el.className = a[i].state == 2 ? 'dev off' : 'dev'; ++updates;
  }
}
function NVRstateChange(text) { setState(text); }
function devStateChange(text) { setState(text); }
</script></body></html>)");
}

struct Site {
    std::unique_ptr<RWSdk::RWSDKEntityImpl> entity;
    GXM::CDeviceInfoOper info;
    std::unique_ptr<GXM::QWebHost> host;
    bool ok = false;

    Site()
    {
        entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        std::string org = Organisation();
        if (entity->Init() != 0 || entity->GetGroupParser(2)->LoadBuffer(&org[0], org.size(), 0) != 0 ||
            info.SetIRWSDKEntity(entity.get()) != 0)
            return;
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        GXM::CDeviceInfo::RWSDKCallback(0, &answer, &info.Worker());
        info.Worker().WaitIdle();
        host.reset(new GXM::QWebHost);
        host->resize(1280, 800);
        qobject_cast<QWebView*>(host->View())->setHtml(PageHtml(), QUrl("http://127.0.0.1:1/"));
        host->CallJavaScritp(QStringLiteral("build(%1, %2)").arg(kNvrs).arg(kChannels));
        ok = host->CallJavaScritp("Object.keys(marks).length").toInt() == kNvrs * kChannels;
    }
    ~Site()
    {
        host.reset();
        info.UnInit();
        entity.reset();
    }
    int Updates() { return host->CallJavaScritp("var n = updates; updates = 0; n").toInt(); }
};

Site* g_site = nullptr;

void BM_PageReadyBurst(benchmark::State& state)
{
    int nCalls = 0;
    int nScripts = 0;
    for (auto _ : state) {
        // As the module sends it: the batches gathered into a few scripts.
        GXM::EmapPageText::PageCallBatch batch(
            [](const QString& strScript) { g_site->host->CallJavaScritp(strScript); });
        GXM::EmapStates states(&g_site->info,
                               [&batch](const QString& strFunction, const std::string& strText) {
                                   batch.Add(strFunction, strText);
                               });
        nCalls = states.SendAll();
        nScripts = batch.Flush();
    }
    const int nUpdates = g_site->Updates() / static_cast<int>(state.iterations());
    if (nUpdates != kNvrs * kChannels)
        state.SkipWithError("the page did not get every state");
    state.counters["calls"] = nCalls;
    state.counters["scripts"] = nScripts;
    state.counters["states"] = nUpdates;
}
BENCHMARK(BM_PageReadyBurst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_WalkOnly(benchmark::State& state)
{
    for (auto _ : state) {
        GXM::EmapStates states(&g_site->info, [](const QString&, const std::string&) {});
        benchmark::DoNotOptimize(states.SendAll());
    }
}
BENCHMARK(BM_WalkOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OneCallFloor(benchmark::State& state)
{
    std::vector<GXM::EMapDevState> all;
    for (int d = 0; d < kNvrs; ++d)
        for (int c = 0; c < kChannels; ++c)
            all.push_back({Channel(d, c), 2, 1});
    // Built beforehand and unbounded: only the page's work is timed.
    std::string text = "{\"array\":[";
    for (size_t i = 0; i < all.size(); ++i)
        text += std::string(i ? "," : "") + "{\"devId\":\"" + all[i].strId + "\",\"state\":1,\"type\":2}";
    text += "]}";
    const QString script = GXM::EmapPageText::PageCall("NVRstateChange", QString::fromStdString(text));
    for (auto _ : state)
        g_site->host->CallJavaScritp(script);
    const int nUpdates = g_site->Updates() / static_cast<int>(state.iterations());
    if (nUpdates != kNvrs * kChannels)
        state.SkipWithError("the page did not get every state");
    state.counters["calls"] = 1;
    state.counters["states"] = nUpdates;
}
BENCHMARK(BM_OneCallFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Site site;
    if (!site.ok) {
        fprintf(stderr, "emap_bench: the site or the page did not load\n");
        return 1;
    }
    g_site = &site;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& t = reporter.m_times;
    if (t.count("BM_PageReadyBurst") && t.count("BM_OneCallFloor"))
        printf("page-ready burst of %d states: %.1f ms, one-call floor %.1f ms, ratio %.2f\n",
               kNvrs * kChannels, t.at("BM_PageReadyBurst"), t.at("BM_OneCallFloor"),
               t.at("BM_PageReadyBurst") / t.at("BM_OneCallFloor"));
    g_site = nullptr;
    return 0;
}
