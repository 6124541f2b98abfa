// Parsing and serialising a CFL-sized message, beside Debian's http-parser
// reading the same bytes with callbacks that keep what a real user keeps.
// Prints at the end the ratio of a new message object and its ParseMessage,
// as the receive path pays for each message, to http-parser's time (the
// headline), then the reused object's and Serialize's ratios.
#include <benchmark/benchmark.h>
#include <http_parser.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "net/HTTPCommon.h"

namespace {

std::string FormBody()
{
    std::string body =
        "loginType=1&userName=operator01&password=0123456789abcdef0123456789abcdef&clientType=3"
        "&version=2.1.0.12&macAddr=00-1A-2B-3C-4D-5E&ip=192.168.10.25&port=9000";
    // The fixed part is 156 bytes. The loop appends param0 to param23 and stops at the first
    // length of 600 or more, here 608, so the body is the same on each run.
    for (int i = 0; body.size() < 600; ++i)
        body += "&param" + std::to_string(i) + "=value" + std::to_string(i * 7919);
    return body;
}

// What a CFL message sends: a POST, a few headers, the private line last.
class AsynchRequest : public HTTPRequest {
public:
    int32_t ParseExtraHeader(const char* line) override
    {
        // Keeps the whole line, name included, cut to 255 characters. strncpy zero-fills the rest
        // of that range, so a reused object keeps no tail of a longer earlier line, and the last
        // byte stays zero from the initialiser as the terminator.
        if (strncmp(line, "CFL_Asynch", 10) == 0)
            strncpy(m_szAsynch, line, sizeof(m_szAsynch) - 1);
        return 0;
    }
    int32_t WriteExtraHeaders() override
    {
        // Fixed text rather than m_szAsynch: a request filled in by hand and one that was parsed
        // first send the same line, which the comparison in BM_Serialize relies on.
        return AppendOutput("CFL_Asynch:operation=cuLogin&session=3&sequence=1024&unit=CMS&id=0\r\n");
    }
    char m_szAsynch[256] = {};
};

const std::string& Message()
{
    // Built once, on the first call. The benchmarks call this before their loops, so building the
    // message is not timed.
    static const std::string wire = [] {
        AsynchRequest m;
        m.m_nMethod = HTTP_METHOD_POST;
        strcpy(m.m_szRequestURI, "/cuLogin");
        strcpy(m.m_szHost, "192.168.10.2:9000");
        strcpy(m.m_szConnection, "keep-alive");
        strcpy(m.m_szUserAgent, "KVAClient/1.0");
        strcpy(m.m_szContentType, "application/x-www-form-urlencoded");
        strcpy(m.m_body, FormBody().c_str());
        char* out = m.Serialize();
        // Copied by length while m is still alive, so the result does not depend on the object's
        // own buffer.
        return std::string(out, static_cast<size_t>(m.m_nOutputLength));
    }();
    return wire;
}

void BM_ParseMessage(benchmark::State& state)
{
    const std::string& wire = Message();
    AsynchRequest m;
    for (auto _ : state) {
        int32_t n = m.ParseMessage(wire.data(), static_cast<int32_t>(wire.size()));
        benchmark::DoNotOptimize(n);
        // Makes the compiler treat the stores into m as observed, so it cannot drop the field
        // copies and keep only the return value.
        benchmark::ClobberMemory();
    }
    if (m.m_nBodyLength != m.m_nContentLength || m.m_szAsynch[0] == '\0')
        state.SkipWithError("message not parsed whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_ParseMessage);

// As the receive factory does it: a new message object per message.
void BM_CreateAndParse(benchmark::State& state)
{
    const std::string& wire = Message();
    bool whole = true;
    for (auto _ : state) {
        // Construction and deletion are both inside the timed loop, unlike in BM_ParseMessage.
        AsynchRequest* m = new AsynchRequest();
        int32_t n = m->ParseMessage(wire.data(), static_cast<int32_t>(wire.size()));
        benchmark::DoNotOptimize(n);
        // Has to be checked before the delete, so these comparisons are part of the measured time.
        // One bad message keeps whole false for the rest of the run.
        whole = whole && m->m_nBodyLength == m->m_nContentLength && m->m_szAsynch[0] != '\0';
        delete m;
    }
    if (!whole)
        state.SkipWithError("message not parsed whole");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_CreateAndParse);

void BM_Serialize(benchmark::State& state)
{
    AsynchRequest m;
    // Fills the fields from the wire bytes, which makes the comparison after the loop a round
    // trip: parse, serialise, same bytes.
    m.ParseMessage(Message().data(), static_cast<int32_t>(Message().size()));
    for (auto _ : state) {
        char* out = m.Serialize();
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    if (std::string(m.m_szOutput, static_cast<size_t>(m.m_nOutputLength)) != Message())
        state.SkipWithError("serialised bytes differ");
}
BENCHMARK(BM_Serialize);

// What an http-parser user keeps: the URL, each header pair and the body,
// copied out of the input like our fields are.
struct Collected {
    char url[1024];
    size_t urlLength;
    char names[32][128];
    char values[32][256];
    // Headers started so far; the one being filled is at index pairs - 1.
    size_t pairs;
    // Lengths for the current pair only, restarted by OnHeaderField.
    size_t nameUsed;
    size_t valueUsed;
    bool inValue;
    // Points into the input at the first body byte, so it is valid only as long as the input
    // buffer.
    const char* body;
    size_t bodyLength;
    bool complete;
};

void Append(char* to, size_t capacity, size_t* used, const char* at, size_t length)
{
    // Cuts what does not fit and keeps one byte for the terminator. With capacity 128, 120 used
    // and 20 arriving, 7 are copied and used becomes 127. Since used stays at or below capacity -
    // 1, the unsigned subtraction cannot wrap.
    size_t n = length < capacity - 1 - *used ? length : capacity - 1 - *used;
    memcpy(to + *used, at, n);
    *used += n;
    to[*used] = '\0';
}

int OnUrl(http_parser* p, const char* at, size_t length)
{
    Collected* c = static_cast<Collected*>(p->data);
    Append(c->url, sizeof(c->url), &c->urlLength, at, length);
    return 0;
}

int OnHeaderField(http_parser* p, const char* at, size_t length)
{
    Collected* c = static_cast<Collected*>(p->data);
    // http-parser may deliver a name or value in several pieces. A name piece after a value, or
    // the very first one, opens a new pair; any other continues the current name.
    if (c->inValue || c->pairs == 0) {
        // A 33rd header has no slot. The non-zero return stops the parser, so complete stays false
        // and the benchmark reports an error.
        if (c->pairs == 32)
            return 1;
        ++c->pairs;
        c->inValue = false;
        c->nameUsed = 0;
        c->valueUsed = 0;
    }
    Append(c->names[c->pairs - 1], sizeof(c->names[0]), &c->nameUsed, at, length);
    return 0;
}

int OnHeaderValue(http_parser* p, const char* at, size_t length)
{
    Collected* c = static_cast<Collected*>(p->data);
    c->inValue = true;
    // A name piece comes before its value, so pairs is at least 1 here.
    Append(c->values[c->pairs - 1], sizeof(c->values[0]), &c->valueUsed, at, length);
    return 0;
}

int OnBody(http_parser* p, const char* at, size_t length)
{
    Collected* c = static_cast<Collected*>(p->data);
    if (!c->body)
        c->body = at;
    c->bodyLength += length;
    return 0;
}

int OnComplete(http_parser* p)
{
    static_cast<Collected*>(p->data)->complete = true;
    return 0;
}

void BM_HttpParser(benchmark::State& state)
{
    const std::string& wire = Message();
    http_parser_settings settings;
    // Clears all callbacks, so the parser skips those not set below.
    http_parser_settings_init(&settings);
    settings.on_url = OnUrl;
    settings.on_header_field = OnHeaderField;
    settings.on_header_value = OnHeaderValue;
    settings.on_body = OnBody;
    settings.on_message_complete = OnComplete;
    Collected c;
    for (auto _ : state) {
        http_parser parser;
        http_parser_init(&parser, HTTP_REQUEST);
        // Only lengths and flags are reset; old text is overwritten and terminated by Append.
        // nameUsed and valueUsed are left out because OnHeaderField resets them when pairs is 0.
        c.urlLength = 0;
        c.pairs = 0;
        c.inValue = false;
        c.body = nullptr;
        c.bodyLength = 0;
        c.complete = false;
        parser.data = &c;
        size_t n = http_parser_execute(&parser, &settings, wire.data(), wire.size());
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    if (!c.complete || c.pairs < 5)
        state.SkipWithError("http-parser did not read the message");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_HttpParser);

// Keeps each benchmark's CPU time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Leaves out aggregate rows such as means, and failed runs, which therefore have no
            // entry for main to find. With repetitions the last one's time stays.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        // Still prints the usual console table.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is an unknown argument.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.m_times;
    // A filter may leave out either of these; then no ratio is printed and the exit code is 0.
    if (t.count("BM_CreateAndParse") && t.count("BM_HttpParser")) {
        double ratio = t.at("BM_CreateAndParse") / t.at("BM_HttpParser");
        printf("message: %zu bytes\n", Message().size());
        printf("ratio new object + ParseMessage / http-parser: %.2f (limit 3)\n", ratio);
        if (t.count("BM_ParseMessage"))
            printf("ratio reused object ParseMessage / http-parser: %.2f\n",
                   t.at("BM_ParseMessage") / t.at("BM_HttpParser"));
        if (t.count("BM_Serialize"))
            printf("ratio Serialize / http-parser parse: %.2f\n",
                   t.at("BM_Serialize") / t.at("BM_HttpParser"));
        // The exit code carries the result: 900 ns against 400 ns is 2.25 and gives 0, 1400 ns
        // gives 3.5 and 2. The limit is also written in the printed text above, so change both
        // together.
        return ratio <= 3.0 ? 0 : 2;
    }
    return 0;
}
