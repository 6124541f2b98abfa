// Loading a 100,000-channel organisation (2,000 devices, 200 departments),
// beside pugixml's in-place parse of the same text alone (the floor). Prints
// the ratio of our load to the floor in three runs (each the median of five
// loads of either, taken in turn) and the heap bytes per channel.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "DGP/DGPChnlPool.h"
#include "DGP/DGroupParser.h"
#include "DGP/OrgDocumentGenerator.h"
#include "wbl/doc/pugi.h"

namespace {

constexpr int kChannels = 100000;

const std::string& Document()
{
    static const std::string text = dgptest::GenerateOrganisation(200, 2000, kChannels / 2000);
    return text;
}

void BM_PugixmlParseAlone(benchmark::State& state)
{
    const std::string& text = Document();
    std::vector<char> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(text.begin(), text.end());
        state.ResumeTiming();
        wbl::pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer_inplace(buffer.data(), buffer.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_GroupParserLoad(benchmark::State& state)
{
    const std::string& text = Document();
    std::vector<char> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(text.begin(), text.end());
        auto* parser = new DGP::DGroupParser;
        state.ResumeTiming();
        benchmark::DoNotOptimize(parser->LoadBuffer(buffer.data(), buffer.size(), 1));
        state.PauseTiming();
        delete parser;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_PugixmlParseAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GroupParserLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The time of one load (of several, the least); the callers interleave ours
// and the floor's so that a busy machine hurts both.
double BestMs(bool ours, int runs)
{
    const std::string& text = Document();
    double best = 1e30;
    std::vector<char> buffer;
    for (int i = 0; i < runs; ++i) {
        buffer.assign(text.begin(), text.end());
        DGP::DGroupParser parser;
        auto start = std::chrono::steady_clock::now();
        if (ours) {
            parser.LoadBuffer(buffer.data(), buffer.size(), 1);
        } else {
            wbl::pugi::xml_document doc;
            doc.load_buffer_inplace(buffer.data(), buffer.size());
        }
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ms);
    }
    return best;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run: the median of five loads of each, interleaved.
double Ratio(double& floor, double& ours)
{
    std::vector<double> floors, ourss;
    for (int i = 0; i < 5; ++i) {
        floors.push_back(BestMs(false, 1));
        ourss.push_back(BestMs(true, 1));
    }
    floor = Median(floors);
    ours = Median(ourss);
    return ours / floor;
}

void PrintSummary()
{
    printf("document %.1f MB, %d channels\n", Document().size() / 1e6, kChannels);
    for (int run = 1; run <= 3; ++run) {
        double floor = 0, ours = 0;
        double ratio = Ratio(floor, ours);
        printf("run %d: pugixml parse alone (floor) %.1f ms, group parser load %.1f ms, ours / floor %.2f\n",
               run, floor, ours, ratio);
    }
    printf("(target: ours / floor at or below 2)\n");
    std::vector<char> buffer(Document().begin(), Document().end());
    struct mallinfo2 before = mallinfo2();
    size_t poolBefore = DGP::DGPChnlPool::BytesInUse();
    auto* parser = new DGP::DGroupParser;
    parser->LoadBuffer(buffer.data(), buffer.size(), 1);
    struct mallinfo2 after = mallinfo2();
    size_t poolAfter = DGP::DGPChnlPool::BytesInUse();
    // The heap and the channel pool together.
    double perChannel = (static_cast<double>(after.uordblks) - static_cast<double>(before.uordblks) +
                         static_cast<double>(poolAfter) - static_cast<double>(poolBefore)) /
                        kChannels;
    delete parser;
    printf("heap per channel: %.0f bytes\n", perChannel);
}

}  // namespace

int main(int argc, char** argv)
{
    // The heap keeps what it is given back, for both sides alike: otherwise
    // whichever runs first pays for the kernel's fresh pages on every load.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary();
    benchmark::Shutdown();
    return 0;
}
