// Reassembly and decoding of a CFL byte stream, fed in 64 KiB chunks, beside
// Debian's http-parser framing the same bytes (heads parsed, bodies skipped).
// At the end the program prints "ratio ours/anchor": the CPU time of
// BM_CFLStreamParser over that of BM_HttpParserFraming over the same stream,
// and the same with every body read on both sides (BM_HttpParserWithBodies
// gathers each body http-parser hands over and reads it with the readers ours
// uses). The "CFLLargeBody" runs show that a large body costs in proportion
// to its size.
#include <benchmark/benchmark.h>
#include <http_parser.h>
#include <unistd.h>

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cfl/CFLJsonBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLStreamParser.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/CXmlDocument.h"
#include "cfl/XmlHelper.h"
#include "cfl/registry/CFLCatalogues.h"

namespace {

constexpr size_t kChunk = 64 * 1024;
constexpr size_t kStreamBytes = 100u * 1000 * 1000;

std::string Message(const char* start, const char* operation, uint32_t sequence, const std::string& body,
                    const std::string& extra = "")
{
    return std::string(start) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
           "CFL_Asynch:operation=" + operation + "&session=7&sequence=" + std::to_string(sequence) +
           "&unit=DMS&id=0\r\n\r\n" + body;
}

// Operations without a row: every message is framed by the unknown packets
// and its body is read below by the codec, the XML helper or the large body,
// whatever classes the table binds meanwhile.
constexpr char kFormOperation[] = "benchForm";
constexpr char kXmlOperation[] = "benchXml";
constexpr char kLargeOperation[] = "benchLarge";
constexpr char kJsonOperation[] = "benchJson";

struct StatusForm {
    char m_szId[64] = {};
    uint32_t m_nChannel = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nType = 0;
    int64_t m_nTime = 0;
    char m_szMessage[1024] = {};
};
const CFLUrlField kStatusFields[] = {
    CFL_URL_FIELD(StatusForm, "id", m_szId),        CFL_URL_FIELD(StatusForm, "channelno", m_nChannel),
    CFL_URL_FIELD(StatusForm, "status", m_nStatus), CFL_URL_FIELD(StatusForm, "type", m_nType),
    CFL_URL_FIELD(StatusForm, "time", m_nTime),     CFL_URL_FIELD(StatusForm, "message", m_szMessage),
};
const CFLUrlForm kStatusForm = CFLMakeUrlForm(kStatusFields, 2112, 2048);

// One cycle of the mix, about 60 KB: six short URL-form requests, three XML
// answers, a 20000-byte large body (a picture) and a packed JSON request.
std::string Cycle(uint32_t& sequence, std::mt19937& random)
{
    std::string out;
    for (int i = 0; i < 6; ++i) {
        StatusForm form;
        snprintf(form.m_szId, sizeof(form.m_szId), "DEV%08u", static_cast<unsigned>(random() % 100000000));
        form.m_nChannel = random() % 64;
        form.m_nStatus = random() % 2;
        form.m_nTime = 1700000000 + random() % 1000000;
        std::string message(40 + random() % 200, 'm');
        strcpy(form.m_szMessage, message.c_str());
        char body[8192] = {};
        CFLUrlFormWrite(kStatusForm, &form, body, sizeof(body));
        out += Message("POST http://10.0.0.1:9000/benchForm HTTP/1.1", kFormOperation, ++sequence, body);
    }
    for (int i = 0; i < 3; ++i) {
        XmlHelper xml;
        for (int item = 0; item < 20; ++item) {
            xml.SetString("name", ("Channel " + std::to_string(random() % 1000)).c_str());
            xml.SetUInt("status", random() % 3);
        }
        out += Message("HTTP/1.1 200 OK", kXmlOperation, ++sequence, xml.OutputString(),
                       "Content-Type: text/xml\r\n");
    }
    CFLLargeMessageRequest large;
    std::string picture(20000 - 150, '\0');
    for (char& c : picture)
        c = static_cast<char>(random());
    large.SetData(picture.data(), static_cast<uint32_t>(picture.size()));
    large.EncodeBody();
    out += Message("POST http://10.0.0.1:9000/benchLarge HTTP/1.1", kLargeOperation, ++sequence,
                   std::string(large.GetBody(), static_cast<size_t>(large.GetBodyLength())),
                   "Content-Type: application/octet-stream\r\n");

    std::string json = "{\"records\":[";
    while (json.size() < 0x9000)
        json += "{\"id\":" + std::to_string(random() % 100000) +
                ",\"state\":" + std::to_string(random() % 4) + "},";
    json += "{}]}";
    int32_t type = 0, before = 0, before64 = 0;
    CFLCompressJsonBody(json, type, before, before64);
    out += Message(
        "POST http://10.0.0.1:9000/benchJson HTTP/1.1", kJsonOperation, ++sequence, json,
        "Content-Type: application/json\r\nContent-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: " +
            std::to_string(before) + "\r\nContent-BeforeBase64-Length: " + std::to_string(before64) + "\r\n");
    return out;
}

struct Stream {
    std::string bytes;
    size_t messages = 0;
};

const Stream& MixedStream()
{
    static const Stream stream = [] {
        Stream s;
        std::mt19937 random(7);
        uint32_t sequence = 0;
        std::string cycle = Cycle(sequence, random);
        s.bytes.reserve(kStreamBytes + cycle.size());
        while (s.bytes.size() < kStreamBytes) {
            s.bytes += Cycle(sequence, random);
            s.messages += 11;
        }
        return s;
    }();
    return stream;
}

// The body kinds of the mix, told apart by their Content-Type.
enum class BodyKind { Form, Xml, Json, Large };

// How a body is read, as its message's head says.
struct BodyHead {
    BodyKind kind = BodyKind::Form;
    int32_t compressType = 0;
    int32_t beforeCompress = 0;
    int32_t beforeBase64 = 0;
};

// Reads a body the way the receive path's packet classes do; both sides of
// the "with bodies" comparison read theirs through it.
class BodyReader {
public:
    void Read(const BodyHead& head, const char* body, size_t length)
    {
        switch (head.kind) {
            case BodyKind::Xml: {
                std::string text(body, length);
                XmlHelper xml;
                if (xml.Parse(text.c_str()) == 0)
                    m_nChecksum += static_cast<uint32_t>(xml.GetInt("status"));
                break;
            }
            case BodyKind::Json: {
                wbl::Json::Value value;
                if (CFLDecodeJsonBody(value, body, length, head.compressType, head.beforeCompress,
                                      head.beforeBase64) == 0)
                    m_nChecksum += value["records"].size();
                break;
            }
            case BodyKind::Large: {
                CFLLargeBody large;
                large.Decode(body, static_cast<int32_t>(length), nullptr);
                m_nChecksum += large.DataLength();
                break;
            }
            case BodyKind::Form: {
                StatusForm form;
                CFLUrlFormRead(kStatusForm, &form, body, length);
                m_nChecksum += form.m_nChannel;
                break;
            }
        }
    }

    uint32_t m_nChecksum = 0;
};

// large: the body came on its own (OnLargeCmd).
BodyHead HeadOf(const HTTPCommon& http, bool large)
{
    BodyHead head;
    head.compressType = http.m_nCompressType;
    head.beforeCompress = http.m_nBeforeCompressLength;
    head.beforeBase64 = http.m_nBeforeBase64Length;
    if (http.m_nContentType == HTTP_CONTENT_JSON)
        head.kind = BodyKind::Json;
    else if (large)
        head.kind = BodyKind::Large;
    else if (http.m_nContentType == HTTP_CONTENT_TEXT_XML)
        head.kind = BodyKind::Xml;
    return head;
}

// Counts the messages and, with bodies, reads each one's.
class DecodingListener : public ICmdListener {
public:
    explicit DecodingListener(bool bodies) : m_bBodies(bodies) {}

    int32_t OnCmd(int32_t, int32_t, CFLMessage* packet) override
    {
        ++m_nMessages;
        if (!m_bBodies)
            return 0;
        const HTTPCommon& http = packet->Http();
        m_reader.Read(HeadOf(http, false), http.m_body, static_cast<size_t>(http.m_nBodyLength));
        return 0;
    }

    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
    {
        ++m_nMessages;
        if (!m_bBodies)
            return 0;
        const HTTPCommon& http = packet->Http();
        m_reader.Read(HeadOf(http, true), body, static_cast<size_t>(http.m_nContentLength));
        return 0;
    }

    size_t m_nMessages = 0;
    BodyReader m_reader;

private:
    bool m_bBodies;
};

void Report(benchmark::State& state, size_t bytes, size_t messages)
{
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    state.counters["messages"] = static_cast<double>(messages);
}

// What one pass of ours read from the bodies, for the anchor to match.
uint32_t g_nBodiesChecksum = 0;

// Feeds the mixed stream to one parser for the whole run, as one connection
// keeps its own; bodies also reads every body.
void RunStream(benchmark::State& state, bool bodies)
{
    const Stream& stream = MixedStream();
    size_t messages = 0;
    DecodingListener listener(bodies);
    CFLStreamParser parser(&listener);
    for (auto _ : state) {
        listener.m_nMessages = 0;
        listener.m_reader.m_nChecksum = 0;
        for (size_t pos = 0; pos < stream.bytes.size(); pos += kChunk) {
            size_t n = std::min(kChunk, stream.bytes.size() - pos);
            parser.InputData(stream.bytes.data() + pos, static_cast<int32_t>(n));
        }
        messages = listener.m_nMessages;
        if (bodies)
            benchmark::DoNotOptimize(listener.m_reader.m_nChecksum);
    }
    if (messages != stream.messages)
        state.SkipWithError("messages lost");
    if (bodies)
        g_nBodiesChecksum = listener.m_reader.m_nChecksum;
    Report(state, stream.bytes.size(), messages);
}

// Reassembly with the packet Decode of every message (what a session does
// before it hands a packet on).
void BM_CFLStreamParser(benchmark::State& state)
{
    RunStream(state, false);
}

// The same, and every body read: URL-form fields, XML answers, the large
// body's envelope and Params document, and the packed JSON (Base64, zlib,
// jsoncpp).
void BM_CFLStreamParserWithBodies(benchmark::State& state)
{
    RunStream(state, true);
}

struct HttpCount {
    size_t messages = 0;
    size_t fields = 0;
    size_t headBytes = 0;

    void Reset() { *this = HttpCount(); }
};

// The head's pieces as http-parser hands them over (URL, status, header
// names and values); bodies are skipped.
int OnHeadPiece(http_parser* parser, const char*, size_t length)
{
    static_cast<HttpCount*>(parser->data)->headBytes += length;
    return 0;
}

int OnHeaderField(http_parser* parser, const char*, size_t length)
{
    ++static_cast<HttpCount*>(parser->data)->fields;
    return OnHeadPiece(parser, nullptr, length);
}

// A connection carries requests and answers in any order, and http-parser
// keeps the kind of the first message: it pauses at each message's end and
// starts again for either kind.
int OnMessageComplete(http_parser* parser)
{
    ++static_cast<HttpCount*>(parser->data)->messages;
    http_parser_pause(parser, 1);
    return 0;
}

// Feeds the mixed stream to http-parser in 64 KiB chunks for every
// iteration; count is parser->data and is reset before each pass.
template <class Count>
void RunHttpParser(benchmark::State& state, const http_parser_settings& settings, Count& count)
{
    const Stream& stream = MixedStream();
    size_t messages = 0;
    for (auto _ : state) {
        count.Reset();
        http_parser parser;
        http_parser_init(&parser, HTTP_BOTH);
        parser.data = static_cast<HttpCount*>(&count);
        for (size_t pos = 0; pos < stream.bytes.size(); pos += kChunk) {
            const char* chunk = stream.bytes.data() + pos;
            size_t n = std::min(kChunk, stream.bytes.size() - pos);
            while (n > 0) {
                size_t used = http_parser_execute(&parser, &settings, chunk, n);
                if (HTTP_PARSER_ERRNO(&parser) == HPE_PAUSED) {
                    http_parser_init(&parser, HTTP_BOTH);
                    parser.data = static_cast<HttpCount*>(&count);
                } else if (used != n) {
                    state.SkipWithError(http_errno_name(HTTP_PARSER_ERRNO(&parser)));
                    return;
                }
                chunk += used;
                n -= used;
            }
        }
        messages = count.messages;
        benchmark::DoNotOptimize(count.fields);
        benchmark::DoNotOptimize(count.headBytes);
    }
    if (messages != stream.messages)
        state.SkipWithError("http-parser counted other messages");
    Report(state, stream.bytes.size(), messages);
}

// The callbacks of the framing alone.
http_parser_settings FramingSettings()
{
    http_parser_settings settings;
    http_parser_settings_init(&settings);
    settings.on_url = OnHeadPiece;
    settings.on_status = OnHeadPiece;
    settings.on_header_field = OnHeaderField;
    settings.on_header_value = OnHeadPiece;
    settings.on_message_complete = OnMessageComplete;
    return settings;
}

void BM_HttpParserFraming(benchmark::State& state)
{
    HttpCount count;
    RunHttpParser(state, FramingSettings(), count);
}

// What the anchor with bodies keeps of a message: the headers that say how
// to read its body, and the body gathered across chunks, as a connection's
// reader must before it can decode it.
struct HttpBodies : HttpCount {
    std::string name;
    std::string value;
    bool inValue = false;
    BodyHead head;
    std::string body;
    BodyReader* reader = nullptr;

    // The buffers and the reader stay, as ours keeps its parser's.
    void Reset()
    {
        HttpCount::Reset();
        reader->m_nChecksum = 0;
        name.clear();
        value.clear();
        inValue = false;
        head = BodyHead();
        body.clear();
    }
};

HttpBodies& BodiesOf(http_parser* parser)
{
    return *static_cast<HttpBodies*>(static_cast<HttpCount*>(parser->data));
}

void TakeHeader(HttpBodies& m)
{
    const char* name = m.name.c_str();
    const char* value = m.value.c_str();
    if (strcasecmp(name, "Content-Type") == 0) {
        if (strcasecmp(value, "text/xml") == 0)
            m.head.kind = BodyKind::Xml;
        else if (strcasecmp(value, "application/json") == 0)
            m.head.kind = BodyKind::Json;
        else if (strcasecmp(value, "application/octet-stream") == 0)
            m.head.kind = BodyKind::Large;
    } else if (strcasecmp(name, "Content-Compress-TYPE") == 0) {
        m.head.compressType = std::atoi(value);
    } else if (strcasecmp(name, "Content-BeforeCompress-Length") == 0) {
        m.head.beforeCompress = std::atoi(value);
    } else if (strcasecmp(name, "Content-BeforeBase64-Length") == 0) {
        m.head.beforeBase64 = std::atoi(value);
    }
    m.name.clear();
    m.value.clear();
    m.inValue = false;
}

int OnBodiesHeaderField(http_parser* parser, const char* at, size_t length)
{
    HttpBodies& m = BodiesOf(parser);
    if (m.inValue)
        TakeHeader(m);
    ++m.fields;
    m.headBytes += length;
    m.name.append(at, length);
    return 0;
}

int OnBodiesHeaderValue(http_parser* parser, const char* at, size_t length)
{
    HttpBodies& m = BodiesOf(parser);
    m.inValue = true;
    m.headBytes += length;
    m.value.append(at, length);
    return 0;
}

int OnBodiesHeadersComplete(http_parser* parser)
{
    HttpBodies& m = BodiesOf(parser);
    if (m.inValue)
        TakeHeader(m);
    return 0;
}

int OnBody(http_parser* parser, const char* at, size_t length)
{
    BodiesOf(parser).body.append(at, length);
    return 0;
}

int OnBodiesMessageComplete(http_parser* parser)
{
    HttpBodies& m = BodiesOf(parser);
    m.reader->Read(m.head, m.body.data(), m.body.size());
    m.head = BodyHead();
    m.body.clear();
    return OnMessageComplete(parser);
}

// The same framing, and every body read as ours reads it.
void BM_HttpParserWithBodies(benchmark::State& state)
{
    http_parser_settings settings = FramingSettings();
    settings.on_header_field = OnBodiesHeaderField;
    settings.on_header_value = OnBodiesHeaderValue;
    settings.on_headers_complete = OnBodiesHeadersComplete;
    settings.on_body = OnBody;
    settings.on_message_complete = OnBodiesMessageComplete;
    BodyReader reader;
    HttpBodies count;
    count.reader = &reader;
    RunHttpParser(state, settings, count);
    if (g_nBodiesChecksum != 0 && reader.m_nChecksum != g_nBodiesChecksum)
        state.SkipWithError("the bodies read other values than ours read");
}

// The first row whose request class carries a large body, or null.
const CFLOperationRow* LargeRequestRow()
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 1; i < count; ++i) {
        CFLPacketFactory factory = nullptr;
        CFLGetPacketFactories(i, &factory, nullptr);
        if (!factory)
            continue;
        std::unique_ptr<CFLMessage> made(factory());
        if (dynamic_cast<CFLLargeMessageRequest*>(made.get()))
            return &rows[i];
    }
    return nullptr;
}

// Messages with a large body of the given size, of a large request class of
// the operation table, reassembled from 64 KiB chunks by one parser (as on
// one connection) and split by the packet's DecodeBody, as a session does.
// The messages are taken in turn from copies that together exceed the
// caches, so that every size reads its bytes from memory, as bytes from the
// network are new to the cache: the runs compare the work per byte, not the
// cache size.
void BM_CFLLargeBody(benchmark::State& state)
{
    const CFLOperationRow* row = LargeRequestRow();
    if (!row) {
        state.SkipWithError("no large request class in the operation table");
        return;
    }
    size_t size = static_cast<size_t>(state.range(0));
    CFLPacketFactory factory = nullptr;
    CFLGetPacketFactories(CFLGetOperationIndex(row), &factory, nullptr);
    std::unique_ptr<CFLMessage> made(factory());
    auto* out = dynamic_cast<CFLLargeMessageRequest*>(made.get());
    std::string data(size, '\0');
    std::mt19937 random(3);
    for (char& c : data)
        c = static_cast<char>(random());
    out->SetData(data.data(), static_cast<uint32_t>(data.size()));
    out->EncodeBody();
    out->Encode();
    std::string wire(out->m_szOutput, static_cast<size_t>(out->m_nOutputLength - out->GetBodyLength()));
    wire.append(out->GetBody(), static_cast<size_t>(out->GetBodyLength()));
    std::vector<std::string> copies(std::max<size_t>(2, (256u << 20) / wire.size()), wire);

    class Splitter : public ICmdListener {
    public:
        int32_t OnCmd(int32_t, int32_t, CFLMessage*) override { return 0; }
        int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
        {
            if (auto* large = dynamic_cast<CFLLargeMessageRequest*>(packet)) {
                large->DecodeBody(body, large->m_nContentLength);
                m_nData = large->GetDataLength();
            }
            return 0;
        }
        uint32_t m_nData = 0;
    } splitter;
    CFLStreamParser parser(&splitter);
    size_t turn = 0;
    for (auto _ : state) {
        const std::string& bytes = copies[turn++ % copies.size()];
        for (size_t pos = 0; pos < bytes.size(); pos += kChunk) {
            size_t n = std::min(kChunk, bytes.size() - pos);
            parser.InputData(bytes.data() + pos, static_cast<int32_t>(n));
        }
    }
    if (splitter.m_nData != size)
        state.SkipWithError("large body lost");
    state.SetBytesProcessed(static_cast<int64_t>(wire.size()) * state.iterations());
    state.SetLabel(row->name);
}

BENCHMARK(BM_CFLStreamParser)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CFLStreamParserWithBodies)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HttpParserFraming)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HttpParserWithBodies)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CFLLargeBody)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each benchmark's CPU time per iteration for the ratios; colours only
// on a terminal, as the library's own reporter does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // The large-body runs take a large request class from the operation table.
    if (CFLRegisterCatalogues() != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.m_times;
    if (t.count("BM_CFLStreamParser") && t.count("BM_HttpParserFraming")) {
        printf("ratio ours/anchor: %.2f\n", t.at("BM_CFLStreamParser") / t.at("BM_HttpParserFraming"));
    }
    if (t.count("BM_CFLStreamParserWithBodies") && t.count("BM_HttpParserWithBodies"))
        printf("ratio ours with bodies/anchor with bodies: %.2f\n",
               t.at("BM_CFLStreamParserWithBodies") / t.at("BM_HttpParserWithBodies"));
    return 0;
}
