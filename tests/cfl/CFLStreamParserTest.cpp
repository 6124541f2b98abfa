#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cfl/CFLJsonBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLStreamParser.h"
#include "cfl/CFLUnknownPacket.h"

namespace {

struct Delivery {
    bool large;
    uint32_t sequence;
    std::string body;
};

class Recorder : public ICmdListener {
public:
    int32_t OnCmd(int32_t, int32_t, CFLMessage* packet) override
    {
        const HTTPCommon& http = packet->Http();
        m_deliveries.push_back({false, packet->m_nSequence, std::string(http.m_body, http.m_nBodyLength)});
        EXPECT_EQ(http.m_nBodyLength, http.m_nContentLength);
        if (m_bResetInCallback)
            m_pParser->Reset();
        return 0;
    }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
    {
        int32_t length = packet->Http().m_nContentLength;
        EXPECT_EQ(body[length], '\0');
        m_deliveries.push_back({true, packet->m_nSequence, std::string(body, length)});
        return 0;
    }
    int32_t onError(int32_t, int32_t, int32_t code) override
    {
        m_errors.push_back(code);
        return 0;
    }

    std::vector<Delivery> m_deliveries;
    std::vector<int32_t> m_errors;
    bool m_bResetInCallback = false;
    CFLStreamParser* m_pParser = nullptr;
};

std::string Message(uint32_t sequence, const std::string& body, const char* start = "HTTP/1.1 200 OK",
                    const std::string& extra = "")
{
    return std::string(start) + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra +
           "CFL_Asynch:operation=testOnly&session=0&sequence=" + std::to_string(sequence) +
           "&unit=DMS&id=0\r\n\r\n" + body;
}

std::string Pattern(size_t length, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string text(length, '\0');
    for (char& c : text)
        c = static_cast<char>(random());
    return text;
}

// A stream as a session would receive it: small answers, a 20000-byte large
// body and a packed JSON request. Operations of no row keep the packets to
// the unknown classes, which take any body.
struct Recorded {
    std::string bytes;
    std::vector<Delivery> expected;
};

Recorded MakeStream()
{
    Recorded r;
    auto add = [&](uint32_t sequence, const std::string& wire, const std::string& body) {
        r.bytes += wire;
        r.expected.push_back({body.size() >= 8192, sequence, body});
    };
    add(1, Message(1, "<body/>"), "<body/>");
    add(2, Message(2, ""), "");

    CFLLargeMessageRequest large;
    large.m_nOperation = 0;  // the unknown packet: the fixture is about framing only
    large.m_nSequence = 3;
    std::string picture = Pattern(20000 - 200, 3);
    large.SetData(picture.data(), static_cast<uint32_t>(picture.size()));
    EXPECT_EQ(large.EncodeBody(), 0);
    EXPECT_EQ(large.Encode(), 0);
    std::string body(large.GetBody(), large.GetBodyLength());
    std::string head(large.m_szOutput, large.m_nOutputLength - large.GetBodyLength());
    add(3, head + body, body);

    add(4, Message(4, "a=1&b=2", "POST http://h:1/testOnly HTTP/1.1"), "a=1&b=2");

    std::string json = "{\"list\":[";
    for (int i = 0; json.size() < 0x9000; ++i)
        json += "{\"id\":" + std::to_string(i * 7919 % 10007) + ",\"name\":\"n" + std::to_string(i) + "\"},";
    json += "0]}";
    int32_t type = 0, before = 0, before64 = 0;
    EXPECT_EQ(CFLCompressJsonBody(json, type, before, before64), 0);
    std::string extra =
        "Content-Type: application/json\r\nContent-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: " +
        std::to_string(before) + "\r\nContent-BeforeBase64-Length: " + std::to_string(before64) + "\r\n";
    add(5, Message(5, json, "POST http://h:1/testOnly HTTP/1.1", extra), json);
    add(6, Message(6, "tail"), "tail");
    return r;
}

void ExpectSame(const std::vector<Delivery>& got, const std::vector<Delivery>& expected,
                const std::string& where)
{
    ASSERT_EQ(got.size(), expected.size()) << where;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].sequence, expected[i].sequence) << where;
        EXPECT_EQ(got[i].large, expected[i].large) << where << " message " << i;
        EXPECT_TRUE(got[i].body == expected[i].body) << where << " message " << i;
    }
}

TEST(CFLStreamParser, RecordedStreamSplitAtEveryByte)
{
    Recorded r = MakeStream();
    ASSERT_GT(r.bytes.size(), 30000u);
    for (size_t cut = 0; cut <= r.bytes.size(); ++cut) {
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        parser.InputData(r.bytes.data(), static_cast<int32_t>(cut));
        parser.InputData(r.bytes.data() + cut, static_cast<int32_t>(r.bytes.size() - cut));
        ExpectSame(recorder.m_deliveries, r.expected, "cut at " + std::to_string(cut));
        if (HasFailure())
            return;
    }
}

// The side buffer of large bodies grows with the bodies, past its first
// capacity too, and serves a smaller one after a larger.
TEST(CFLStreamParser, LargeBodiesOfGrowingSizesOnOneParser)
{
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    std::vector<Delivery> expected;
    uint32_t sequence = 0;
    for (size_t size : {20000u, 200000u, 3u << 20, 70000u, 8192u}) {
        std::string body = Pattern(size, ++sequence);
        std::string wire = Message(sequence, body);
        expected.push_back({true, sequence, body});
        for (size_t pos = 0; pos < wire.size(); pos += 50000)
            parser.InputData(wire.data() + pos,
                             static_cast<int32_t>(std::min<size_t>(50000, wire.size() - pos)));
    }
    ExpectSame(recorder.m_deliveries, expected, "growing bodies");
    EXPECT_TRUE(recorder.m_errors.empty());
    EXPECT_EQ(parser.Held(), 0);
}

TEST(CFLStreamParser, RecordedStreamInRandomChunks)
{
    Recorded r = MakeStream();
    std::string twice = r.bytes + r.bytes;
    std::vector<Delivery> expected = r.expected;
    expected.insert(expected.end(), r.expected.begin(), r.expected.end());
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        size_t limit = round % 3 == 0 ? 16 : round % 3 == 1 ? 3000 : 70000;
        for (size_t pos = 0; pos < twice.size();) {
            size_t n = 1 + random() % limit;
            n = std::min(n, twice.size() - pos);
            parser.InputData(twice.data() + pos, static_cast<int32_t>(n));
            pos += n;
        }
        ExpectSame(recorder.m_deliveries, expected, "round " + std::to_string(round));
        EXPECT_EQ(parser.Held(), 0);
        if (HasFailure())
            return;
    }
}

TEST(CFLStreamParser, InputsOfAnySize)
{
    Recorded r = MakeStream();
    std::string many;
    std::vector<Delivery> expected;
    for (int i = 0; i < 40; ++i) {
        many += r.bytes;
        expected.insert(expected.end(), r.expected.begin(), r.expected.end());
    }
    ASSERT_GT(many.size(), 0x100000u);
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    parser.InputData(many.data(), static_cast<int32_t>(many.size()));
    ExpectSame(recorder.m_deliveries, expected, "one input");
    EXPECT_EQ(recorder.m_errors, std::vector<int32_t>{});
}

TEST(CFLStreamParser, EdgeCases)
{
    std::string a = Message(1, "x=1"), b = Message(2, "y=2");
    {
        // Two messages in one input, in order.
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        std::string both = a + b;
        parser.InputData(both.data(), static_cast<int32_t>(both.size()));
        ASSERT_EQ(recorder.m_deliveries.size(), 2u);
        EXPECT_EQ(recorder.m_deliveries[0].sequence, 1u);
        EXPECT_EQ(recorder.m_deliveries[1].sequence, 2u);
        EXPECT_TRUE(recorder.m_errors.empty());
    }
    {
        // Split in the head: code 3, then delivered.
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        parser.InputData(a.data(), 20);
        EXPECT_EQ(recorder.m_errors, std::vector<int32_t>{3});
        parser.InputData(a.data() + 20, static_cast<int32_t>(a.size() - 20));
        EXPECT_EQ(recorder.m_deliveries.size(), 1u);
    }
    {
        // A message and half a head: one OnCmd, then code 1.
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        std::string text = a + b.substr(0, 30);
        parser.InputData(text.data(), static_cast<int32_t>(text.size()));
        EXPECT_EQ(recorder.m_deliveries.size(), 1u);
        EXPECT_EQ(recorder.m_errors, std::vector<int32_t>{1});
        EXPECT_EQ(parser.Held(), 30);
    }
    {
        // 20000 body bytes in three inputs: one OnLargeCmd after the third.
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        std::string body = Pattern(20000, 9);
        std::string text = Message(3, body);
        size_t third = text.size() / 3;
        parser.InputData(text.data(), static_cast<int32_t>(third));
        parser.InputData(text.data() + third, static_cast<int32_t>(third));
        EXPECT_TRUE(recorder.m_deliveries.empty());
        parser.InputData(text.data() + 2 * third, static_cast<int32_t>(text.size() - 2 * third));
        ASSERT_EQ(recorder.m_deliveries.size(), 1u);
        EXPECT_TRUE(recorder.m_deliveries[0].large);
        EXPECT_TRUE(recorder.m_deliveries[0].body == body);
        // A large body ending mid-input: the rest is parsed.
        std::string next = text + a;
        parser.InputData(next.data(), static_cast<int32_t>(next.size()));
        ASSERT_EQ(recorder.m_deliveries.size(), 3u);
        EXPECT_EQ(recorder.m_deliveries[2].sequence, 1u);
    }
}

TEST(CFLStreamParser, HeldLimitDropsHeldBytes)
{
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    std::string junk(0x10000, 'j');  // never a head end: held
    parser.InputData(junk.data(), static_cast<int32_t>(junk.size()));
    parser.InputData(junk.data(), 0x10000 - 200);
    EXPECT_EQ(parser.Held(), 0x20000 - 200);
    recorder.m_errors.clear();
    // Held and new bytes make exactly 0x20000: held dropped, the input alone parsed.
    std::string message = Message(1, "ok");
    std::string input = message + std::string(200 - message.size(), 'j');
    parser.InputData(input.data(), static_cast<int32_t>(input.size()));
    EXPECT_EQ(recorder.m_errors, (std::vector<int32_t>{2, 1}));
    ASSERT_EQ(recorder.m_deliveries.size(), 1u);
    EXPECT_EQ(recorder.m_deliveries[0].body, "ok");
    EXPECT_EQ(parser.Held(), static_cast<int32_t>(200 - message.size()));
}

uint32_t g_now = 0;
uint32_t FakeClock()
{
    return g_now;
}

TEST(CFLStreamParser, BufferShrinksAfterElevenQuietInputs)
{
    g_now = 1000;
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    parser.SetClock(FakeClock);
    std::string big(0xC000, 'j');  // no head: held
    parser.InputData(big.data(), static_cast<int32_t>(big.size()));
    EXPECT_EQ(parser.Capacity(), 0x10000);
    parser.Reset();
    std::string small = Message(1, "x");
    for (int i = 1; i <= 10; ++i) {
        parser.InputData(small.data(), static_cast<int32_t>(small.size()));
        EXPECT_EQ(parser.Capacity(), 0x10000) << i;
    }
    parser.InputData(small.data(), static_cast<int32_t>(small.size()));
    EXPECT_EQ(parser.Capacity(), 0x4000);
    EXPECT_EQ(recorder.m_deliveries.size(), 11u);

    // More than 60 s since the last resize also shrinks.
    parser.InputData(big.data(), static_cast<int32_t>(big.size()));
    parser.Reset();
    EXPECT_EQ(parser.Capacity(), 0x10000);
    g_now += 60001;
    parser.InputData(small.data(), static_cast<int32_t>(small.size()));
    EXPECT_EQ(parser.Capacity(), 0x4000);
}

TEST(CFLStreamParser, SideBufferReleasedAfterElevenSmallMessages)
{
    g_now = 5000;
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    parser.SetClock(FakeClock);
    std::string large = Message(1, std::string(9000, 'L'));
    std::string small = Message(2, "s");
    parser.InputData(large.data(), static_cast<int32_t>(large.size()));
    EXPECT_TRUE(parser.HasSideBuffer());
    for (int i = 0; i < 10; ++i)
        parser.InputData(small.data(), static_cast<int32_t>(small.size()));
    EXPECT_TRUE(parser.HasSideBuffer());
    parser.InputData(small.data(), static_cast<int32_t>(small.size()));
    EXPECT_FALSE(parser.HasSideBuffer());

    parser.InputData(large.data(), static_cast<int32_t>(large.size()));
    g_now += 60001;
    parser.InputData(small.data(), static_cast<int32_t>(small.size()));
    EXPECT_FALSE(parser.HasSideBuffer());
    EXPECT_EQ(recorder.m_deliveries.size(), 14u);
}

TEST(CFLStreamParser, BadMessagesAreConsumedAndTheNextIsDelivered)
{
    struct Case {
        const char* what;
        std::string bad;
        int32_t code;
    } cases[] = {
        {"unknown first word", Message(9, "abc", "PUT / HTTP/1.1"), 3},
        {"lower-case method", Message(9, "abc", "post / HTTP/1.1"), 3},
        {"large, unknown word", Message(9, std::string(12000, 'z'), "DELETE / HTTP/1.1"), 3},
        {"garbage with a head end", std::string("\x01\x02garbage\r\n\r\n"), 3},
    };
    for (const Case& c : cases) {
        std::string good = Message(10, "fine");
        std::string text = c.bad + good;
        for (size_t chunk : {text.size(), size_t(7), size_t(1000)}) {
            Recorder recorder;
            CFLStreamParser parser(&recorder);
            for (size_t pos = 0; pos < text.size(); pos += chunk)
                parser.InputData(text.data() + pos, static_cast<int32_t>(std::min(chunk, text.size() - pos)));
            ASSERT_EQ(recorder.m_deliveries.size(), 1u) << c.what << " chunk " << chunk;
            EXPECT_EQ(recorder.m_deliveries[0].body, "fine") << c.what;
            EXPECT_NE(std::find(recorder.m_errors.begin(), recorder.m_errors.end(), c.code),
                      recorder.m_errors.end())
                << c.what;
        }
    }
}

// Whatever class an operation has, a message it cannot decode never holds up
// the one after it.
TEST(CFLStreamParser, NoClassStallsTheStream)
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    const std::string good = Message(77, "after");
    for (int32_t i = 0; i < count; ++i) {
        for (bool response : {true, false}) {
            for (size_t size : {size_t(40), size_t(12000)}) {
                std::string body = "<body><" + std::string(size, '<') + "&&==";
                std::string start = response ? "HTTP/1.1 200 OK"
                                             : std::string("POST http://h:1/") + rows[i].name + " HTTP/1.1";
                std::string bad = start + "\r\nContent-Length: " + std::to_string(body.size()) +
                                  "\r\nContent-Type: text/xml\r\nCFL_Asynch:operation=" + rows[i].name +
                                  "&session=0&sequence=5&unit=UnKnown&id=0\r\n\r\n" + body;
                std::string text = bad + good;
                for (size_t chunk : {text.size(), size_t(1000)}) {
                    Recorder recorder;
                    CFLStreamParser parser(&recorder);
                    for (size_t pos = 0; pos < text.size(); pos += chunk)
                        parser.InputData(text.data() + pos,
                                         static_cast<int32_t>(std::min(chunk, text.size() - pos)));
                    ASSERT_FALSE(recorder.m_deliveries.empty()) << rows[i].name;
                    EXPECT_LE(recorder.m_deliveries.size(), 2u) << rows[i].name;
                    EXPECT_EQ(recorder.m_deliveries.back().sequence, 77u) << rows[i].name << " size " << size;
                    EXPECT_EQ(recorder.m_deliveries.back().body, "after") << rows[i].name;
                    EXPECT_EQ(parser.Held(), 0) << rows[i].name;
                }
            }
        }
    }
}

TEST(CFLStreamParser, UnframeableHeadsDropTheHeldBytes)
{
    for (const char* length : {"12x", "-1", "99999999999", "67108865"}) {  // the last is above the 64 MiB cap
        Recorder recorder;
        CFLStreamParser parser(&recorder);
        std::string text = std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + length + "\r\n\r\nbody";
        parser.InputData(text.data(), static_cast<int32_t>(text.size()));
        EXPECT_EQ(recorder.m_errors, std::vector<int32_t>{4}) << length;
        EXPECT_EQ(parser.Held(), 0);
        std::string good = Message(1, "ok");
        parser.InputData(good.data(), static_cast<int32_t>(good.size()));
        EXPECT_EQ(recorder.m_deliveries.size(), 1u);
    }
}

// The request factory installed for row i, or null.
CFLPacketFactory RequestFactory(int32_t i)
{
    CFLPacketFactory factory = nullptr;
    CFLGetPacketFactories(i, &factory, nullptr);
    return factory;
}

// The first row whose request class is a large request class.
const CFLOperationRow* LargeRequestRow()
{
    int32_t count = 0;
    const CFLOperationRow* rows = CFLGetOperationTable(&count);
    for (int32_t i = 1; i < count; ++i) {
        if (!RequestFactory(i))
            continue;
        std::unique_ptr<CFLMessage> made(RequestFactory(i)());
        if (dynamic_cast<CFLLargeMessageRequest*>(made.get()))
            return &rows[i];
    }
    return nullptr;
}

TEST(CFLStreamParser, LargeClassesCollectIntoTheirOwnBody)
{
    const CFLOperationRow* row = LargeRequestRow();
    if (!row)
        GTEST_SKIP() << "no large request class is bound yet";
    std::unique_ptr<CFLMessage> made(RequestFactory(CFLGetOperationIndex(row))());
    auto* out = dynamic_cast<CFLLargeMessageRequest*>(made.get());
    std::string data = Pattern(30000, 5);
    out->SetData(data.data(), static_cast<uint32_t>(data.size()));
    ASSERT_EQ(out->EncodeBody(), 0);
    ASSERT_EQ(out->Encode(), 0);
    std::string wire(out->m_szOutput, static_cast<size_t>(out->m_nOutputLength - out->GetBodyLength()));
    wire.append(out->GetBody(), static_cast<size_t>(out->GetBodyLength()));

    class Splitter : public ICmdListener {
    public:
        int32_t OnCmd(int32_t, int32_t, CFLMessage*) override { return 0; }
        int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char* body) override
        {
            auto* large = dynamic_cast<CFLLargeMessageRequest*>(packet);
            if (!large)
                return 0;
            m_nResult = large->DecodeBody(body, large->m_nContentLength);
            m_bInPlace = large->GetBody() == body;
            m_data.assign(large->GetData(), large->GetDataLength());
            return 0;
        }
        int32_t m_nResult = 99;
        bool m_bInPlace = false;
        std::string m_data;
    } splitter;
    CFLStreamParser parser(&splitter);
    for (size_t pos = 0; pos < wire.size(); pos += 1000)
        parser.InputData(wire.data() + pos, static_cast<int32_t>(std::min<size_t>(1000, wire.size() - pos)));
    EXPECT_EQ(splitter.m_nResult, 0) << row->name;
    EXPECT_TRUE(splitter.m_bInPlace);
    EXPECT_TRUE(splitter.m_data == data);
    EXPECT_FALSE(parser.HasSideBuffer());
}

TEST(CFLStreamParser, ResetFromInsideTheListener)
{
    Recorder recorder;
    CFLStreamParser parser(&recorder);
    recorder.m_pParser = &parser;
    recorder.m_bResetInCallback = true;
    std::string text = Message(1, "a") + Message(2, "b");
    parser.InputData(text.data(), static_cast<int32_t>(text.size()));
    EXPECT_EQ(recorder.m_deliveries.size(), 1u);
    EXPECT_EQ(parser.Held(), 0);
    recorder.m_bResetInCallback = false;
    parser.InputData(text.data(), static_cast<int32_t>(text.size()));
    EXPECT_EQ(recorder.m_deliveries.size(), 3u);
}

}  // namespace
