// What an operator waits for after a search: the record result of 36
// channels of 10,000 files each sorted on its way to the GUI, and the
// by-file table of 2,000 files filled, every fourth marked downloaded.
// Each beside the floor: std::sort by begin time over the same records,
// from the same copy of the unsorted input.
#include <benchmark/benchmark.h>

#include "gui/common/query/QQuerySubsscriber.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

const int kChannels = 36;
const int kEntriesPerChannel = 10000;
const int kFiles = 2000;

// Begin times mostly ascending with local disorder and repeats, as files of
// several recorders merged; the order the platform sends is not guaranteed.
std::vector<RWSdk::RecordQueryItem> Records(int nCount, unsigned nSeed)
{
    std::mt19937 random(nSeed);
    std::vector<RWSdk::RecordQueryItem> records(static_cast<size_t>(nCount));
    for (int n = 0; n < nCount; ++n) {
        RWSdk::RecordQueryItem& r = records[size_t(n)];
        r.nBeginTime = 1700000000 + n * 60 + int(random() % 600) - 300;
        r.nEndTime = r.nBeginTime + 60 + int(random() % 30);
        r.nValue1 = 6;
        snprintf(r.szFileName, sizeof r.szFileName, "rec%d.dav", n);
    }
    std::shuffle(records.begin(), records.begin() + nCount / 4, random);
    return records;
}

const GXM::QueryRecFileSet_t& ResultSet()
{
    static const GXM::QueryRecFileSet_t set = [] {
        GXM::QueryRecFileSet_t s;
        s.nChannelCount = kChannels;
        for (int c = 0; c < kChannels; ++c) {
            GXM::QueryRecFileChannel channel;
            channel.strChannelId = "DEV1$1$0$" + std::to_string(c);
            channel.records = Records(kEntriesPerChannel, unsigned(c + 1));
            channel.nCount = kEntriesPerChannel;
            s.channels.push_back(std::move(channel));
        }
        return s;
    }();
    return set;
}

bool EarlierBegin(const RWSdk::RecordQueryItem& a, const RWSdk::RecordQueryItem& b)
{
    return uint32_t(a.nBeginTime) < uint32_t(b.nBeginTime);
}

void BM_ResultSort(benchmark::State& state)
{
    for (auto _ : state) {
        GXM::QueryRecFileSet_t copy = ResultSet();
        GXM::SortRecordFileSet(copy);
        benchmark::DoNotOptimize(copy.channels.back().nValue);
    }
    state.SetItemsProcessed(state.iterations() * kChannels * kEntriesPerChannel);
}
BENCHMARK(BM_ResultSort)->Unit(benchmark::kMillisecond);

void BM_ResultSort_StdSortFloor(benchmark::State& state)
{
    for (auto _ : state) {
        GXM::QueryRecFileSet_t copy = ResultSet();
        for (GXM::QueryRecFileChannel& channel : copy.channels)
            std::sort(channel.records.begin(), channel.records.end(), EarlierBegin);
        benchmark::DoNotOptimize(copy.channels.back().records.data());
    }
    state.SetItemsProcessed(state.iterations() * kChannels * kEntriesPerChannel);
}
BENCHMARK(BM_ResultSort_StdSortFloor)->Unit(benchmark::kMillisecond);

const std::vector<RWSdk::RecordQueryItem>& Files()
{
    static const std::vector<RWSdk::RecordQueryItem> files = Records(kFiles, 99);
    return files;
}

// Every fourth file was downloaded: the states the window reads from the manager's tasks.
const std::vector<int>& States()
{
    static const std::vector<int> states = [] {
        std::vector<int> list(Files().size(), GXM::QDownloadByFileModel::kNone);
        for (size_t n = 0; n < list.size(); n += 4)
            list[n] = GXM::QDownloadByFileModel::kDownloaded;
        return list;
    }();
    return states;
}

void BM_ByFileTableFill(benchmark::State& state)
{
    GXM::QDownloadByFileModel model;
    // The window's pass over the manager's tasks is not in this figure: the table's fill with them is.
    for (auto _ : state) {
        std::vector<RWSdk::RecordQueryItem> copy = Files();
        model.SetFiles(std::move(copy), 2, States());
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ByFileTableFill)->Unit(benchmark::kMicrosecond);

void BM_ByFileTableFill_StdSortFloor(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<RWSdk::RecordQueryItem> copy = Files();
        std::sort(copy.begin(), copy.end(), EarlierBegin);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ByFileTableFill_StdSortFloor)->Unit(benchmark::kMicrosecond);

// Keeps each run's time, so the ratios to the floors can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* pszOurs, const char* pszFloor, const char* pszWhat) const
    {
        const auto ours = m_times.find(pszOurs);
        const auto floor = m_times.find(pszFloor);
        if (ours != m_times.end() && floor != m_times.end() && floor->second > 0)
            printf("ratio ours/floor (%s): %.2f\n", pszWhat, ours->second / floor->second);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintRatio("BM_ResultSort", "BM_ResultSort_StdSortFloor",
                        "result sort, 36 channels x 10,000 / std::sort of the same copies");
    reporter.PrintRatio("BM_ByFileTableFill", "BM_ByFileTableFill_StdSortFloor",
                        "by-file fill, 2,000 files, every fourth downloaded / std::sort of the same files");
    return 0;
}
