// LoadSchemeList over 80 schemes of 500 sources (the most the list and the
// wizard allow), every source named from the organisation: each scheme's
// configuration and document copied from the alarm analysis component's
// cache and turned into a record. The floor is the copying alone: the same
// 80 configurations and documents taken from the same cache, nothing
// converted or named. The ratio is ours over the floor.
//
// Beside it, a log-in's notices: the list is open while the platform's list
// arrives (one notice without a name) and then each scheme file (one named
// notice each, the events run after every one). A reload per notice would
// read every document again each time (80 x 80); the list reads each once
// more than its first load, which the reads-per-scheme counter shows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstring>
#include <map>
#include <string>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/GetGroupMsg.h"
#include "bench/QtBenchMain.h"
#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IAlarmListener.h"
#include "client/data/DeviceInfo/CDeviceInfo.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "gui/modules/alarmscheme/AlarmSchemeDocument.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"

namespace {

using namespace GXM;

constexpr int kSchemes = 80;
constexpr int kSources = 500;
// Recorders times channels is 25 x 20 = 500, equal to kSources, so the sources of one scheme cover
// each channel of the site exactly once.
constexpr int kDevices = 25;
constexpr int kChannels = 20;

std::string DeviceId(int d)
{
    return "NVR" + std::to_string(d);
}

// Builds the site as one XML text. Each recorder appears twice under the same id, as a member of
// the department and as a device with its 20 channels, and DeviceId also makes the device codes in
// CachedSchemes::Fill, so the names of the sources can be found here.
std::string Organisation()
{
    std::string members;
    std::string devices;
    for (int d = 0; d < kDevices; ++d) {
        members += "<Device id=\"" + DeviceId(d) + "\"/>";
        devices += "<Device id=\"" + DeviceId(d) + "\" name=\"Recorder " + std::to_string(d) +
                   "\" type=\"65542\" status=\"1\"><UnitNodes type=\"1\" index=\"0\">";
        for (int c = 0; c < kChannels; ++c)
            devices += "<Channel id=\"" + DeviceId(d) + "$1$0$" + std::to_string(c) + "\" name=\"Camera " +
                       std::to_string(c) + "\" channelType=\"1\" rights=\"1\"/>";
        devices += "</UnitNodes></Device>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Organization><Department coding=\"001\" "
           "name=\"Site\">" +
           members + "</Department><Devices>" + devices + "</Devices></Organization>";
}

// The component's cache of schemes, as the list reads it.
class CachedSchemes : public IAlarmAnalyse {
public:
    // One scheme as the cache holds it. Clearing fileIn leaves the row in the scheme list but
    // makes both reads by id and by name fail, which is how a scheme file that has not arrived yet
    // is played.
    struct Entry {
        RWSdk::AlarmSchemeInfo row;
        AlarmSchemeData data;
        AlarmConfigData config;
        bool fileIn = true;
    };
    std::map<std::string, Entry> entries;
    // Counts the documents handed out, not the failed reads and not the configurations.
    std::atomic<long> documentReads{0};
    // Not owned, and one slot only: a second AddListener replaces the first, and RemoveListener
    // clears it whatever it is given. BM_LogInNotices calls through it, so the list has to
    // register first.
    IAlarmListener* listener = nullptr;

    int SetInitCallback(IInitCallback*) override { return 0; }
    int Init(RWSdk::IRWSDKEntity*, IDeviceInfoComponent*) override { return 0; }
    int InitAlarmScheme() override { return 0; }
    int UnInit() override { return 0; }
    int AddListener(IAlarmListener* l) override
    {
        listener = l;
        return 0;
    }
    int RemoveListener(IAlarmListener*) override
    {
        listener = nullptr;
        return 0;
    }
    // The single template has id 1, the id that Fill puts in each row and passes to
    // BuildSchemeDocument.
    int GetTimeTemplates(std::map<int, RWSdk::AlarmSchemeItem>& out) override
    {
        RWSdk::AlarmSchemeItem item;
        item.nTemplateId = 1;
        strcpy(item.szName, "All day");
        out[1] = item;
        return 0;
    }
    // Rows are given out whether or not their file is in, so the list can know a scheme before its
    // document can be read.
    int GetAlarmSchemeList(std::map<std::string, RWSdk::AlarmSchemeInfo>& out) override
    {
        for (const auto& e : entries)
            out[e.first] = e.second.row;
        return 0;
    }
    // The map is keyed by name, so an id is found by walking the entries. The floor reads through
    // this same call, so the walk is in both times and does not count against ours alone.
    int GetAlarmSchemeById(int dbId, AlarmSchemeData* out) override
    {
        for (auto& e : entries)
            if (e.second.row.nDbId == dbId && e.second.fileIn) {
                ++documentReads;
                e.second.data.CopyTo(*out);
                return 0;
            }
        return -1;
    }
    int GetAlarmConfigBySchemeName(const char* name, AlarmConfigData& out) override
    {
        auto it = entries.find(name);
        if (it == entries.end() || !it->second.fileIn)
            return -1;
        out = it->second.config;
        return 0;
    }
    // Saving, deleting and querying fail, so the entries stay as Fill made them except for fileIn.
    int SaveAlarmScheme(const char*, int, int, const char*, int64_t, AlarmSchemeData*) override { return -1; }
    int DeleteAlarmScheme(int) override { return -1; }
    int GetLinkVideoChannels(const char*, int, int64_t, std::vector<std::string>&) override { return -1; }
    int QueryIvsbAlarmPic(int, const char*, const char*, const char*) override { return -1; }
    int QueryAlarm(const RWSdk::AlarmQueryCondition*, int, int, const char*) override { return -1; }
    int ConfirmAlarm(const RWSdk::AlarmConfirmInfo*) override { return -1; }
    int Stop() override { return 0; }
    int SetAnalyseEnable(int) override { return 0; }

    // Spreads the sources over the site: the recorder changes with each source, the channel after
    // every 25, and the alarm type runs 1, 2, 3. Source 26 is NVR1, channel 1, type 3, linked to
    // the video of the next recorder, NVR2$1$0$0; source 24 wraps round to NVR0.
    void Fill()
    {
        for (int s = 0; s < kSchemes; ++s) {
            AlarmScheme_t scheme;
            scheme.schemeId = 1767000000 + s;
            scheme.name = "Scheme-" + std::to_string(s);
            scheme.description = "Bench scheme";
            for (int n = 0; n < kSources; ++n) {
                AlarmSchemeSource_t source;
                source.deviceCode = DeviceId(n % kDevices);
                source.channelNum = (n / kDevices) % kChannels;
                source.alarmType = 1 + (n % 3 == 2 ? 2 : n % 3);
                source.baseType = std::to_string(source.alarmType);
                AlarmConfigVideo video;
                video.deviceId = DeviceId((n + 1) % kDevices) + "$1$0$0";
                video.stayTime = 10;
                source.linkVideos.push_back(video);
                scheme.sources.push_back(source);
            }
            // The map sorts by name, so Scheme-10 comes before Scheme-2, while the database ids
            // follow s from 300 to 379.
            Entry& e = entries[scheme.name];
            e.row.nDbId = 300 + s;
            e.row.nStatus = 0;
            e.row.nTemplateId = 1;
            strcpy(e.row.szSchemeName, scheme.name.c_str());
            // The configuration and the document come from the same scheme, so what is read by
            // name and by id agrees.
            BuildSchemeConfig(scheme, e.config);
            BuildSchemeDocument(scheme, 1, e.data);
        }
    }
};

// The entity is declared before the device data that points to it, so it is destroyed after it.
struct Site {
    std::unique_ptr<RWSdk::RWSDKEntityImpl> entity;
    CDeviceInfoOper info;
    CachedSchemes cache;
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
        // The answer is handed straight to the device data's callback, with no server involved.
        // The wait comes before the cache is filled and ok is set, so no benchmark starts while
        // the worker is still busy with the organisation.
        CDeviceInfo::RWSDKCallback(0, &answer, &info.Worker());
        info.Worker().WaitIdle();
        cache.Fill();
        ok = true;
    }
};

// Built at the first call and shared by both benchmarks. A failed load is not tried again, so each
// benchmark tests ok for itself.
Site& TheSite()
{
    static Site s_site;
    return s_site;
}

void BM_LoadSchemeList(benchmark::State& state)
{
    Site& site = TheSite();
    if (!site.ok) {
        state.SkipWithError("the organisation did not load");
        return;
    }
    // The book lives across the iterations, so from the second one on the reload replaces a list
    // that is already filled.
    CAlarmSchemeBook book;
    book.SetComponents(&site.cache, &site.info);
    double ours = 0;
    double floor = 0;
    size_t sources = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        book.ReloadSchemeList();
        ours = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The floor: the cache's copies alone.
        start = std::chrono::steady_clock::now();
        // The copies are made into fresh objects for each scheme and dropped at once.
        for (const auto& e : site.cache.entries) {
            AlarmConfigData config;
            AlarmSchemeData data;
            site.cache.GetAlarmConfigBySchemeName(e.first.c_str(), config);
            site.cache.GetAlarmSchemeById(e.second.row.nDbId, &data);
            benchmark::DoNotOptimize(data.enables.size());
        }
        floor = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Only our reload is reported as the iteration's time, in seconds. The counters below keep
        // the last iteration's values, so the ratio is that of one run, not a mean.
        state.SetIterationTime(ours / 1000.0);
        // Counted after both clocks have stopped, and from zero each time, so the counter is for
        // one reload: 80 x 500 = 40,000 when every source is converted.
        sources = 0;
        for (const auto& record : book.Schemes())
            sources += record.second.sources.size();
    }
    state.counters["ours_ms"] = ours;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.counters["schemes"] = static_cast<double>(book.Schemes().size());
    state.counters["sources"] = static_cast<double>(sources);
}
BENCHMARK(BM_LoadSchemeList)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LogInNotices(benchmark::State& state)
{
    Site& site = TheSite();
    if (!site.ok) {
        state.SkipWithError("the organisation did not load");
        return;
    }
    double reads = 0;
    for (auto _ : state) {
        // Files are taken away before the list is opened, so it starts with rows but no readable
        // document. The loop below brings each one back, which leaves the shared cache complete
        // again.
        for (auto& e : site.cache.entries)
            e.second.fileIn = false;
        QAlarmSchemeListDlg list(nullptr);
        list.SetComponents(&site.info, &site.cache);
        // Reset after the list is attached, so reads made while opening it are not counted.
        site.cache.documentReads = 0;
        auto start = std::chrono::steady_clock::now();
        site.cache.listener->OnUpdateAlarmScheme(AlarmCtrl_Notify_SchemeLoad, 0, "", "");
        QCoreApplication::processEvents();
        for (auto& e : site.cache.entries) {
            // The file has to be in before its notice goes out, or a read made in answer to the
            // notice would fail.
            e.second.fileIn = true;
            site.cache.listener->OnUpdateAlarmScheme(AlarmCtrl_Notify_SchemeLoad, 1767000000, e.first.c_str(),
                                                     "");
            // Running the events after each notice keeps the 80 notices from piling up into one
            // batch, which would make the count of reads look better than in a real log-in.
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        // Total reads over 80 schemes: 80 reads give 1, 160 give 2.
        reads = static_cast<double>(site.cache.documentReads.load()) / kSchemes;
        state.counters["schemes_listed"] = static_cast<double>(list.Book()->Schemes().size());
        // The cache outlives this list, so the list lets go of it before it is destroyed, and only
        // after its schemes have been counted.
        list.ReleaseComponents();
    }
    state.counters["reads_per_scheme"] = reads;
    state.counters["reads_per_scheme_without_coalescing"] = kSchemes;
}
BENCHMARK(BM_LogInNotices)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return kva_bench::RunQtBenchmarks(argc, argv);
}
