// Reading a packed 5 MiB JSON transport body into its value, beside the
// floor: zlib's inflate plus the JSON parse of the same bytes alone. The
// "ratio" counter of the first benchmark is ours over the floor (target:
// at most 1.3).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBase64.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

namespace {

// base64 feeds Ours; raw holds the same compressed bytes with the base64 layer already off and
// feeds Floor; plain serves only for the reported size.
struct Packed {
    std::string plain;
    std::string base64;
    std::vector<unsigned char> raw;
    int32_t beforeCompress = 0;
    int32_t beforeBase64 = 0;
};

// An answer of about 5 MiB: a list of records as the servers send them.
const Packed& Body()
{
    // Built on the first call and shared after that. The benchmarks call Body() ahead of their
    // loops, so generating and packing stay out of the timings.
    static const Packed packed = [] {
        CFLGeneralJsonTransportRequest request;
        wbl::Json::Value& list = request.m_jsonValue["params"]["list"];
        request.m_jsonValue["method"] = "org.QueryDevices";
        request.m_jsonValue["id"] = 1;
        // The fixed seed gives the same body on every run; the unsigned product wraps modulo 2^32.
        // The first step turns 7 into 3429651764, which gives id dev651764, gate 66, online false
        // and lat 30.1764.
        uint32_t state = 7;
        for (int i = 0; i < 37500; ++i) {
            wbl::Json::Value record;
            state = state * 1103515245u + 12345u;
            record["id"] = "dev" + std::to_string(state % 1000000);
            record["name"] = "Camera " + std::to_string(i) + " at gate " + std::to_string(state % 97);
            record["channel"] = i % 64;
            record["online"] = (state & 1) != 0;
            record["lat"] = 30.0 + (state % 10000) / 10000.0;
            list.append(record);
        }
        Packed out;
        wbl::Json::StreamWriterBuilder builder;
        out.plain = wbl::Json::writeString(builder, request.m_jsonValue);
        request.SerializeJson();
        out.base64 = request.m_strJsonText;
        out.beforeCompress = request.Http().m_nBeforeCompressLength;
        out.beforeBase64 = request.Http().m_nBeforeBase64Length;
        // Four base64 characters carry three bytes, padding included: 10 packed bytes become 16
        // characters and a 12-byte buffer, which the resize below cuts back to 10.
        out.raw.resize(out.base64.size() / 4 * 3);
        int32_t n = CFLBase64Decode(out.base64.data(), out.base64.size(), out.raw.data(), out.raw.size());
        out.raw.resize(static_cast<size_t>(n > out.beforeBase64 ? out.beforeBase64 : n));
        return out;
    }();
    return packed;
}

double Ours(const Packed& body)
{
    auto start = std::chrono::steady_clock::now();
    CFLGeneralJsonTransportResponse answer;
    // DecodeJson is handed only the base64 text, so the compression type and both lengths are put
    // into Http() before the call.
    answer.Http().m_nCompressType = 1;
    answer.Http().m_nBeforeCompressLength = body.beforeCompress;
    answer.Http().m_nBeforeBase64Length = body.beforeBase64;
    if (answer.DecodeJson(body.base64) != 0)
        return -1;
    benchmark::DoNotOptimize(answer.m_jsonValue);
    // The clock is read before answer is destroyed, so freeing the value tree is not in the
    // returned seconds; Floor does the same.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Floor(const Packed& body)
{
    auto start = std::chrono::steady_clock::now();
    std::string inflated(static_cast<size_t>(body.beforeCompress), '\0');
    // uncompress takes the room in length and leaves the byte count there, which then bounds the
    // parse.
    uLongf length = static_cast<uLongf>(inflated.size());
    if (uncompress(reinterpret_cast<Bytef*>(&inflated[0]), &length, body.raw.data(), body.raw.size()) != Z_OK)
        return -1;
    wbl::Json::CharReaderBuilder builder;
    std::unique_ptr<wbl::Json::CharReader> reader(builder.newCharReader());
    wbl::Json::Value value;
    std::string errors;
    if (!reader->parse(inflated.data(), inflated.data() + length, &value, &errors))
        return -1;
    benchmark::DoNotOptimize(value);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in the same run, alternating, so that the machine's load falls on
// both alike.
void BM_PackedJsonOursOverFloor(benchmark::State& state)
{
    const Packed& body = Body();
    double ours = 0;
    double floor = 0;
    for (auto _ : state) {
        ours += Ours(body);
        floor += Floor(body);
    }
    // A ratio of sums needs no division by the iteration count, while kAvgIterations divides the
    // two times: 0.4 s summed over 10 rounds shows as 40 ms.
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    state.counters["plain_MiB"] = body.plain.size() / 1048576.0;
    state.counters["ours_ms"] = benchmark::Counter(ours * 1000, benchmark::Counter::kAvgIterations);
    state.counters["floor_ms"] = benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PackedJsonOursOverFloor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The framework's clock runs around the whole call here, so destroying the parsed value counts as
// well, unlike in ours_ms above.
void BM_PackedJsonDecode(benchmark::State& state)
{
    const Packed& body = Body();
    for (auto _ : state)
        benchmark::DoNotOptimize(Ours(body));
}
BENCHMARK(BM_PackedJsonDecode)->Unit(benchmark::kMillisecond);

void BM_InflateAndParseFloor(benchmark::State& state)
{
    const Packed& body = Body();
    for (auto _ : state)
        benchmark::DoNotOptimize(Floor(body));
}
BENCHMARK(BM_InflateAndParseFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
