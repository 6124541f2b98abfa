#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUnknownPacket.h"
#include "wbl/str/DStr.h"

namespace {

std::string ClassOf(const CFLMessage& m)
{
    return typeid(m).name();
}

struct Released {
    void operator()(CFLMessage* m) const { delete m; }
};
using PacketPtr = std::unique_ptr<CFLMessage, Released>;

std::string Head(const char* startLine, const char* asynch, const char* body = "")
{
    std::string text =
        std::string(startLine) + "\r\nContent-Length: " + std::to_string(strlen(body)) + "\r\n";
    if (asynch)
        text += std::string("CFL_Asynch:") + asynch + "\r\n";
    return text + "\r\n" + body;
}

TEST(CFLAsynch, ReadTable)
{
    struct Case {
        const char* line;
        int32_t result;
        uint32_t operation, session, sequence, unit, id;
    } cases[] = {
        {"CFL_Asynch:operation=cuLogin&session=7&sequence=12&unit=APP_SMS&id=3", 0, 41, 7, 12, 18, 3},
        {"CFL_Asynch: operation = cuLogin & session = 8 ", 0, 41, 8, 99, 99, 99},  // trimmed
        {"CFL_Asynch:unit=app_sms&Session=5", 0, 99, 99, 99, 0, 99},               // letter case matters
        {"CFL_Asynch:session=12abc&sequence=&id=x", 0, 99, 12, 0, 99, 0},
        {"CFL_Asynch:session=1&&sequence=5", 0, 99, 1, 99, 99, 99},  // "&&" ends the splitting
        {"CFL_Asynch:session&sequence=4", 0, 99, 99, 4, 99, 99},     // no "=": skipped
        {"CFL_Asynch:operation=invalidOperation", 0, 0, 99, 99, 99, 99},
        {"CFL_Asynch:operation=noSuchThing&unit=NOPE", 0, 0, 99, 99, 0, 99},
        {"CFL_Asynch:session=4294967296", 0, 99, 4294967295u, 99, 99, 99},
        {"CFL_Asynch=session=1", -1, 99, 99, 99, 99, 99},   // no colon
        {":CFL_Asynch session=1", -1, 99, 99, 99, 99, 99},  // colon at 0
        {"X-Other:session=1", -1, 99, 99, 99, 99, 99},
        {"XCFL_Asynch:session=2", 0, 99, 2, 99, 99, 99},  // contains the name
        {"CFL_Asynch :session=3", 0, 99, 3, 99, 99, 99},  // the first colon, not right after the name
        {"CFL_AsynchX:session=4", 0, 99, 4, 99, 99, 99},
        {"CFL_Asynch", -1, 99, 99, 99, 99, 99},
        {"CFL_Asynch:", 0, 99, 99, 99, 99, 99},
        {"CFL_Asynch:CFL_Asynch:session=5", 0, 99, 99, 99, 99, 99},  // key "CFL_Asynch:session"
    };
    // A piece is cut to 127 bytes before it is split: the last byte kept
    // decides whether the value is read.
    const std::string pad(118, ' ');
    const std::string sequence5 = "CFL_Asynch:" + pad + "sequence=5";
    const std::string sequenceCut = "CFL_Asynch:" + pad + " sequence=5";
    const std::string sequenceAfterLong = "CFL_Asynch:id=" + std::string(300, '1') + "&sequence=6";
    const Case cut[] = {
        {sequence5.c_str(), 0, 99, 99, 0, 99, 99},
        {sequenceCut.c_str(), 0, 99, 99, 99, 99, 99},
        {sequenceAfterLong.c_str(), 0, 99, 99, 6, 99, 4294967295u},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(cut), std::end(cut));
    for (const Case& c : all) {
        CFLUnknownPacketRequest m;
        m.m_nOperation = m.m_nSession = m.m_nSequence = m.m_nUnit = m.m_nId = 99;
        EXPECT_EQ(m.ReadAsynchHeader(c.line), c.result) << c.line;
        EXPECT_EQ(m.m_nOperation, c.operation) << c.line;
        EXPECT_EQ(m.m_nSession, c.session) << c.line;
        EXPECT_EQ(m.m_nSequence, c.sequence) << c.line;
        EXPECT_EQ(m.m_nUnit, c.unit) << c.line;
        EXPECT_EQ(m.m_nId, c.id) << c.line;
    }
}

// The header values as the general pair reader cuts the text after the colon.
struct AsynchValues {
    uint32_t operation = 99, session = 99, sequence = 99, unit = 99, id = 99;
    bool operator==(const AsynchValues& o) const
    {
        return operation == o.operation && session == o.session && sequence == o.sequence && unit == o.unit &&
               id == o.id;
    }
};

AsynchValues ReadByPairReader(const std::string& text)
{
    AsynchValues v;
    CFLForEachPair(
        text.data(), text.size(), 128,
        [](void* context, const char* key, size_t keyLength, const char* value, size_t valueLength) {
            auto* v = static_cast<AsynchValues*>(context);
            const std::string k(key, keyLength);
            if (k == "id")
                v->id = CFLSpanToU32(value, valueLength);
            else if (k == "unit")
                v->unit = CFLFindUnitByName(value, valueLength);
            else if (k == "session")
                v->session = CFLSpanToU32(value, valueLength);
            else if (k == "sequence")
                v->sequence = CFLSpanToU32(value, valueLength);
            else if (k == "operation") {
                const CFLOperationRow* row = CFLFindOperationByName(value, valueLength);
                v->operation = row ? row->id : 0;
            }
        },
        &v);
    return v;
}

// Lines made of the pieces that matter, of every length up to well past a
// 127-byte piece, read as the general pair reader reads them.
TEST(CFLAsynch, ReadsAsThePairReaderCuts)
{
    const char* const parts[] = {"session=",
                                 "id=",
                                 "sequence=",
                                 "unit=",
                                 "operation=",
                                 "cuLogin",
                                 "APP_SMS",
                                 "12",
                                 "7 ",
                                 "&",
                                 "&&",
                                 "=",
                                 " ",
                                 "\t",
                                 "xxxxxxxx",
                                 "x=y&",
                                 "operation=cuLogin&",
                                 "                "};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const size_t wanted = next() % 420;
        while (text.size() < wanted)
            text += parts[next() % (sizeof(parts) / sizeof(parts[0]))];
        if (next() % 2)
            text.resize(wanted);
        SCOPED_TRACE(text);
        CFLUnknownPacketRequest m;
        m.m_nOperation = m.m_nSession = m.m_nSequence = m.m_nUnit = m.m_nId = 99;
        ASSERT_EQ(m.ReadAsynchHeader(("CFL_Asynch:" + text).c_str()), 0);
        AsynchValues got;
        got.operation = m.m_nOperation;
        got.session = m.m_nSession;
        got.sequence = m.m_nSequence;
        got.unit = m.m_nUnit;
        got.id = m.m_nId;
        ASSERT_TRUE(got == ReadByPairReader(text));
    }
}

TEST(CFLAsynch, WriteLine)
{
    CFLUnknownPacketRequest m;
    m.m_nOperation = 41;
    m.m_nSequence = 12;
    char buffer[256] = "X: 1\r\n";
    EXPECT_EQ(m.WriteAsynchHeader(buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "X: 1\r\nCFL_Asynch:operation=cuLogin&session=0&sequence=12&unit=UnKnown&id=0\r\n");

    m.m_nOperation = 5000;  // no row
    m.m_nUnit = 200;
    m.m_nSession = 4294967295u;
    buffer[0] = '\0';
    m.WriteAsynchHeader(buffer, sizeof(buffer));
    EXPECT_STREQ(
        buffer, "CFL_Asynch:operation=invalidOperation&session=4294967295&sequence=12&unit=UnKnown&id=0\r\n");
    char small[16] = {};
    m.WriteAsynchHeader(small, sizeof(small));
    EXPECT_EQ(strlen(small), 15u);
}

// The factory installed for the row in that direction, or null.
CFLPacketFactory FactoryOf(const CFLOperationRow* row, bool response)
{
    CFLPacketFactory request = nullptr;
    CFLPacketFactory answer = nullptr;
    if (row)
        CFLGetPacketFactories(CFLGetOperationIndex(row), &request, &answer);
    return response ? answer : request;
}

// The class the row would make, or the unknown packet of that direction.
std::string ExpectedClass(const char* name, bool response)
{
    CFLPacketFactory factory = FactoryOf(CFLFindOperationByName(name), response);
    if (!factory)
        return response ? typeid(CFLUnknownPacketResponse).name() : typeid(CFLUnknownPacketRequest).name();
    PacketPtr made(factory());
    return ClassOf(*made);
}

TEST(CFLCreatePacket, UnknownOperationsByHead)
{
    struct Case {
        const char* startLine;
        const char* asynch;
        bool made;
        bool response;
        uint32_t operation;
    } cases[] = {
        {"HTTP/1.1 200 OK", "operation=invalidOperation&session=1", true, true, 0},
        {"POST / HTTP/1.1", "operation=noSuchOperation&session=1", true, false, 0},
        {"GET / HTTP/1.1", "operation=noSuchOperation&session=1", true, false, 0},
        {"PUT / HTTP/1.1", "operation=noSuchOperation&session=1", false, false, 0},
        {"HTTP/1.1 200 OK", nullptr, true, true, 0},                       // no "operation="
        {"POST / HTTP/1.1", "operation=noSuchOperation", true, false, 0},  // no "&"
    };
    for (const Case& c : cases) {
        std::string text = Head(c.startLine, c.asynch);
        int32_t consumed = 12345;
        PacketPtr packet(CFLMessage::CreatePacket(text.data(), static_cast<int32_t>(text.size()), &consumed));
        ASSERT_EQ(packet != nullptr, c.made) << text;
        if (!c.made) {
            EXPECT_EQ(consumed, 12345);
            continue;
        }
        EXPECT_EQ(consumed, static_cast<int32_t>(text.size()));
        EXPECT_EQ(packet->GetDirection(), c.response ? 2 : 1);
        EXPECT_EQ(packet->m_nOperation, c.operation) << text;
        EXPECT_EQ(ClassOf(*packet), c.response ? typeid(CFLUnknownPacketResponse).name()
                                               : typeid(CFLUnknownPacketRequest).name());
    }
}

// The CFL_Asynch line of a received packet, in the writer's order of pairs or
// not, read alike, whichever operation the head names before it.
TEST(CFLCreatePacket, ReadsTheAsynchLineInAnyOrder)
{
    struct Case {
        const char* name;
        std::string note;  // an earlier line naming an operation first, or empty
        std::string asynch;
        uint32_t operation, session, sequence, unit, id;
    };
    const std::string inOrder = "operation=cuHeartbeat&session=7&sequence=12&unit=APP_SMS&id=3";
    // The line is cut to 255 characters: a pair after the writer's ones
    // ends at the cut or just before it.
    const std::string padded = inOrder + "&note=";
    const std::string endsAtCut = padded + std::string(255 - 11 - padded.size() - 11, 'n') + "&session=42";
    const std::string cutInside = padded + std::string(255 - 11 - padded.size() - 10, 'n') + "&session=42";
    const Case cases[] = {
        {"writer's order", "", inOrder, 43, 7, 12, 18, 3},
        {"reversed", "", "id=3&unit=APP_SMS&sequence=12&session=7&operation=cuHeartbeat", 43, 7, 12, 18, 3},
        {"operation last", "", "session=7&sequence=12&unit=APP_SMS&id=3&operation=cuHeartbeat", 43, 7, 12, 18,
         3},
        {"missing pairs", "", "operation=cuHeartbeat&sequence=12&id=3", 43, 0, 12, 0, 3},
        {"only the operation", "", "operation=cuHeartbeat&", 43, 0, 0, 0, 0},
        {"repeated pairs", "", inOrder + "&session=8&id=4", 43, 8, 12, 18, 4},
        {"repeated in place", "", "operation=cuHeartbeat&session=7&session=8&sequence=12", 43, 8, 12, 0, 0},
        {"near-miss keys", "", "operation=cuHeartbeat&sessions=7&sequenc=12&units=APP_SMS&ids=3", 43, 0, 0, 0,
         0},
        {"keys in another case", "", "operation=cuHeartbeat&Session=7&SEQUENCE=12&Unit=APP_SMS&Id=3", 43, 0,
         0, 0, 0},
        {"blanks round keys", "", "operation=cuHeartbeat& session =7&sequence= 12 &unit=APP_SMS&id=3", 43, 7,
         12, 18, 3},
        {"empty values", "", "operation=cuHeartbeat&session=&sequence=12&unit=&id=", 43, 0, 12, 0, 0},
        {"pair without value sign", "", "operation=cuHeartbeat&session&sequence=12", 43, 0, 12, 0, 0},
        {"empty piece", "", "operation=cuHeartbeat&&session=7&sequence=12", 43, 0, 0, 0, 0},
        {"ten digits", "", "operation=cuHeartbeat&session=4294967296&sequence=4294967295&id=0000000003", 43,
         4294967295u, 4294967295u, 0, 3},
        {"nine digits", "", "operation=cuHeartbeat&session=999999999&sequence=000000012", 43, 999999999, 12,
         0, 0},
        {"digits and more", "", "operation=cuHeartbeat&session=7x&sequence=12 &id=-3", 43, 7, 12, 0,
         4294967293u},
        {"another packet's name", "operation=cuLogin&x=1", inOrder, 43, 7, 12, 18, 3},
        {"named by an earlier line", "operation=cuHeartbeat&x=1", "operation=cuLogin&session=7", 41, 7, 0, 0,
         0},
        {"name near the head's", "operation=cuHeartbeat&x=1", "operation=cuHeartbeatX&session=7", 0, 7, 0, 0,
         0},
        {"name longer than the head's", "", "operation=cuHeartbeatX&session=7", 0, 7, 0, 0, 0},
        {"name cut short", "operation=cuHeartbeat&x=1", "operation=cuHeartbea&session=7", 0, 7, 0, 0, 0},
        {"name trimmed", "", "operation= cuHeartbeat &session=7", 43, 7, 0, 0, 0},
        {"unit in another case", "", "operation=cuHeartbeat&session=7&sequence=12&unit=app_sms&id=3", 43, 7,
         12, 0, 3},
        {"unit unknown", "", "operation=cuHeartbeat&session=7&sequence=12&unit=NOPE&id=3", 43, 7, 12, 0, 3},
        {"unit trimmed", "", "operation=cuHeartbeat&session=7&sequence=12&unit= APP_SMS\t&id=3", 43, 7, 12,
         18, 3},
        {"unit trimmed at its end", "", "operation=cuHeartbeat&session=7&sequence=12&unit=APP_SMS &id=3", 43,
         7, 12, 18, 3},
        {"unit last", "", "operation=cuHeartbeat&session=7&sequence=12&unit=APP_SMS", 43, 7, 12, 18, 0},
        {"pair at the line's end", "", endsAtCut, 43, 42, 12, 18, 3},
        {"pair cut by the line's end", "", cutInside, 43, 4, 12, 18, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "POST http://h:1/cuHeartbeat HTTP/1.1\r\nContent-Length: 0\r\n";
        if (!c.note.empty())
            text += "X-Note: " + c.note + "\r\n";
        text += "CFL_Asynch:" + c.asynch + "\r\n\r\n";
        int32_t consumed = 0;
        PacketPtr packet(CFLMessage::CreatePacket(text.data(), static_cast<int32_t>(text.size()), &consumed));
        ASSERT_NE(packet, nullptr) << text;
        EXPECT_EQ(consumed, static_cast<int32_t>(text.size()));
        EXPECT_EQ(packet->m_nOperation, c.operation);
        EXPECT_EQ(packet->m_nSession, c.session);
        EXPECT_EQ(packet->m_nSequence, c.sequence);
        EXPECT_EQ(packet->m_nUnit, c.unit);
        EXPECT_EQ(packet->m_nId, c.id);

        // An answer reads its line the same way.
        const std::string xml = "<body><unit>1</unit><time>2</time><expires>3</expires></body>";
        std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(xml.size()) +
                             text.substr(text.find("\r\n", text.find("Content-Length"))) + xml;
        PacketPtr response(
            CFLMessage::CreatePacket(answer.data(), static_cast<int32_t>(answer.size()), &consumed));
        ASSERT_NE(response, nullptr) << answer;
        EXPECT_EQ(response->GetDirection(), 2);
        EXPECT_EQ(response->m_nOperation, c.operation);
        EXPECT_EQ(response->m_nSession, c.session);
        EXPECT_EQ(response->m_nSequence, c.sequence);
        EXPECT_EQ(response->m_nUnit, c.unit);
        EXPECT_EQ(response->m_nId, c.id);
    }
}

// The wire form of a default packet of the row's class (its own Encode), or
// a bare head naming the operation when the row has no class yet.
std::string WireOf(const char* name, bool response)
{
    const CFLOperationRow* row = CFLFindOperationByName(name);
    CFLPacketFactory factory = FactoryOf(row, response);
    if (factory) {
        PacketPtr packet(factory());
        packet->m_nOperation = row->id;
        packet->m_nSequence = 2;
        if (packet->Encode() == 0 && packet->Http().m_nContentLength < HTTPCommon::kBodySize)
            return std::string(packet->Http().m_szOutput,
                               static_cast<size_t>(packet->Http().m_nOutputLength));
    }
    std::string asynch = std::string("operation=") + name + "&session=1&sequence=2";
    return Head(response ? "HTTP/1.1 200 OK" : "POST http://h:1/x HTTP/1.1", asynch.c_str());
}

TEST(CFLCreatePacket, KnownOperationsByHead)
{
    for (const char* name : {"cuLogin", "prePoint", "cuControlOut", "CFL_CU_TRAFFICMSG"}) {
        for (bool response : {true, false}) {
            std::string text = WireOf(name, response);
            int32_t consumed = 0;
            PacketPtr packet(
                CFLMessage::CreatePacket(text.data(), static_cast<int32_t>(text.size()), &consumed));
            ASSERT_NE(packet, nullptr) << text;
            EXPECT_EQ(packet->GetDirection(), response ? 2 : 1);
            EXPECT_EQ(ClassOf(*packet), ExpectedClass(name, response)) << name;
            EXPECT_EQ(packet->m_nOperation, CFLFindOperationByName(name)->id) << name;
            EXPECT_EQ(packet->m_nSequence, 2u);
            if (!response) {
                // The same request head with GET makes the same class; with PUT nothing.
                std::string get = "GET" + text.substr(text.find(' '));
                PacketPtr again(
                    CFLMessage::CreatePacket(get.data(), static_cast<int32_t>(get.size()), &consumed));
                ASSERT_NE(again, nullptr) << get;
                EXPECT_EQ(ClassOf(*again), ExpectedClass(name, false));
                std::string put = "PUT" + text.substr(text.find(' '));
                EXPECT_EQ(CFLMessage::CreatePacket(put.data(), static_cast<int32_t>(put.size()), &consumed),
                          nullptr);
            }
        }
    }
}

TEST(CFLCreatePacket, IncompleteAndBadMessages)
{
    int32_t consumed = 77;
    const char noHead[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n";
    EXPECT_EQ(CFLMessage::CreatePacket(noHead, sizeof(noHead) - 1, &consumed), nullptr);
    EXPECT_EQ(consumed, 77);
    const char atZero[] = "\r\n\r\nHTTP/1.1 200 OK\r\n\r\n";
    EXPECT_EQ(CFLMessage::CreatePacket(atZero, sizeof(atZero) - 1, &consumed), nullptr);
    EXPECT_EQ(consumed, 77);

    std::string text = Head("HTTP/1.1 200 OK", "operation=x&id=1", "0123456789");
    EXPECT_EQ(CFLMessage::CreatePacket(text.data(), static_cast<int32_t>(text.size()) - 4, &consumed),
              nullptr);
    EXPECT_EQ(consumed, -2);  // body not complete yet

    std::string bad = "HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n";
    EXPECT_EQ(CFLMessage::CreatePacket(bad.data(), static_cast<int32_t>(bad.size()), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
    EXPECT_EQ(CFLMessage::CreatePacket(nullptr, 10, &consumed), nullptr);
}

// The receive factory hands the head's end and where its lines end to the
// packet's reader: the packet reads what a text message reads of the same
// bytes alone, with zero bytes anywhere and heads longer than the factory's
// own search.
TEST(CFLCreatePacket, ReadsTheHeadAsTheTextMessageReadsIt)
{
    const std::string pad = "X-Pad: " + std::string(1100, 'p') + "\r\n";
    const std::string tail = "Session: s\r\nCFL_Asynch:operation=noSuchOperation&session=3\r\n\r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "POST / HTTP/1.1\r\nCSeq: 1\r\n" + tail},
        {"zero in a line", std::string("POST / HTTP/1.1\r\nCSeq: 1\0x\r\n", 28) + tail},
        {"zero at a line's start", std::string("POST / HTTP/1.1\r\n\0CSeq: 1\r\n", 27) + tail},
        {"zero in the start line", std::string("POST /\0 HTTP/1.1\r\nCSeq: 1\r\n", 27) + tail},
        {"long head", "POST / HTTP/1.1\r\nCSeq: 1\r\n" + pad + tail},
        {"long head, zero late", "POST / HTTP/1.1\r\nCSeq: 1\r\n" + pad + std::string("\0", 1) + tail},
        {"long head, zero early", std::string("POST / HTTP/1.1\r\nCSeq: 1\0\r\n", 27) + pad + tail},
        {"lone CRs in lines", "POST / HTTP/1.1\rx\r\nCSeq: 1\rx\r\nA: \r\r\n" + tail},
        {"more lines than CRs kept", "POST / HTTP/1.1\r\n" + std::string("A: 1\r\n") +
                                         "B: 2\r\nC: 3\r\nD: 4\r\n" +
                                         "E: 5\r\nF: 6\r\nG: 7\r\nH: 8\r\nCSeq: 1\r\n" + tail},
        {"zero on a block's border", std::string("POST / HTTP/1.1\r\nCSeq: 12345678\0\r\n", 34) + tail},
        {"zero past a block's border", std::string("POST / HTTP/1.1\r\nCSeq: 123456789\0\r\n", 35) + tail},
        {"zero in the last line",
         "POST / HTTP/1.1\r\nCSeq: 1\r\n" + tail.substr(0, tail.size() - 4) + std::string("\0\r\n\r\n", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t size = static_cast<int32_t>(c.text.size());
        HTTPRequest alone;
        const int32_t expected = alone.ParseMessage(c.text.data(), size);
        int32_t consumed = 0;
        PacketPtr packet(CFLMessage::CreatePacket(c.text.data(), size, &consumed));
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(consumed, expected);
        const HTTPCommon& http = packet->Http();
        EXPECT_STREQ(http.m_szRequestURI, alone.m_szRequestURI);
        EXPECT_STREQ(http.m_szCSeq, alone.m_szCSeq);
        EXPECT_STREQ(http.m_szSession, alone.m_szSession);
        // The asynch line is read only where the session header is.
        EXPECT_EQ(packet->m_nSession, alone.m_szSession[0] ? 3u : 0u);
    }
}

// CFL_Asynch lines spelt near the way writers spell them, in a received head:
// read wherever the name stands in the line, and only with a colon after it.
TEST(CFLCreatePacket, AsynchLineSpellings)
{
    struct Case {
        std::string line;
        uint32_t session;
    };
    const Case cases[] = {
        {"CFL_Asynch:session=3", 3},
        {" CFL_Asynch:session=3", 3},
        {"CFL_Asynch :session=3", 3},
        {"CFL_AsynchX:session=3", 3},
        {"X-CFL_Asynch:session=3", 3},
        {"CFL_Asynch:session=3&pad=" + std::string(300, 'p'), 3},
        {"cfl_asynch:session=3", 0},
        {"CFL_Async:session=3", 0},
        {"CFL_Asynch", 0},
        {"CFL_Asynch:", 0},
        {std::string("CFL_Asynch:ses\0sion=3", 21), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text =
            "POST http://h:1/noSuchOperation HTTP/1.1\r\nContent-Length: 0\r\n" + c.line + "\r\n\r\n";
        int32_t consumed = 0;
        PacketPtr packet(CFLMessage::CreatePacket(text.data(), static_cast<int32_t>(text.size()), &consumed));
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(consumed, static_cast<int32_t>(text.size()));
        EXPECT_EQ(packet->m_nSession, c.session);
    }
}

TEST(CFLCreateResponseFor, CopiesTheHeaderValues)
{
    CFLUnknownPacketRequest request;
    wbl::DStr::strcpy_x(request.m_szVersion, sizeof(request.m_szVersion), "2.3.4.5.6.7.8.9.10");
    request.m_nUnit = 16;
    request.m_nSession = 5;
    request.m_nSequence = 6;
    request.m_nId = 7;
    PacketPtr response(CFLMessage::CreateResponseFor(&request, 200, "OK"));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(ClassOf(*response), typeid(CFLUnknownPacketResponse).name());
    EXPECT_STREQ(response->m_szVersion, "2.3.4.5.6.7.8.9");  // 15 characters
    EXPECT_EQ(response->m_nUnit, 16u);
    EXPECT_EQ(response->m_nOperation, 0u);
    EXPECT_EQ(response->m_nSession, 5u);
    EXPECT_EQ(response->m_nSequence, 6u);
    EXPECT_EQ(response->m_nId, 7u);

    request.m_nOperation = 79;  // prePoint
    std::string reason(100, 'r');
    PacketPtr other(CFLMessage::CreateResponseFor(&request, 443, reason.c_str()));
    ASSERT_NE(other, nullptr);
    auto* http = dynamic_cast<CFLMessageResponse*>(other.get());
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(http->m_nStatusCode, 443);
    EXPECT_EQ(strlen(http->m_szReason), 63u);
    EXPECT_EQ(other->m_nOperation, 79u);
    EXPECT_EQ(CFLMessage::CreateResponseFor(nullptr, 200, "OK"), nullptr);
}

TEST(CFLUnknownPacket, EncodesHeadAndDecodesItBack)
{
    CFLUnknownPacketRequest request;
    strcpy(request.m_szServerAddress, "10.0.0.1");
    request.m_nServerPort = 9000;
    request.m_nOperation = 43;  // cuHeartbeat
    request.m_nSequence = 12;
    ASSERT_EQ(request.Encode(), 0);
    std::string out(request.m_szOutput, static_cast<size_t>(request.m_nOutputLength));
    EXPECT_EQ(out,
              "POST http://10.0.0.1:9000/cuHeartbeat HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=cuHeartbeat&session=0&sequence=12&unit=UnKnown&id=0\r\n\r\n");
    int32_t consumed = 0;
    PacketPtr back(CFLMessage::CreatePacket(out.data(), static_cast<int32_t>(out.size()), &consumed));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nOperation, 43u);
    EXPECT_EQ(back->m_nSequence, 12u);

    CFLUnknownPacketResponse response;
    response.m_nStatusCode = 404;
    strcpy(response.m_szReason, "Not Found");
    ASSERT_EQ(response.Encode(), 0);
    EXPECT_EQ(std::string(response.m_szOutput, static_cast<size_t>(response.m_nOutputLength)),
              "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n");
}

// A packet made in a block the thread kept from a freed one reads none of
// the freed packet's headers and writes none of them.
// A packet made where a received one lived reads none of its headers.
TEST(CFLMessage, PacketMadeOverAReceivedOneReadsEveryHeaderEmpty)
{
    alignas(CFLUnknownPacketRequest) static unsigned char storage[sizeof(CFLUnknownPacketRequest)];
    std::string text =
        "POST http://h:1/x HTTP/1.1\r\nContent-Length: 0\r\nCSeq: 9\r\nSession: 1234;timeout=60\r\n"
        "Transport: RTP/AVP;unicast\r\nFrom: <sip:a@h>\r\nVia: SIP/2.0/TCP h\r\n"
        "Content-Type: text/plain\r\nLocation: http://h/elsewhere\r\nHost: h:1\r\n"
        "CFL_Asynch:operation=noSuchOperation&session=5&sequence=6&unit=UnKnown&id=7\r\n\r\n";
    auto* old = new (storage) CFLUnknownPacketRequest;
    ASSERT_GT(old->Decode(text.data(), static_cast<int32_t>(text.size())), 0);
    ASSERT_STREQ(old->Http().m_szSession, "1234;timeout=60");
    old->~CFLUnknownPacketRequest();

    auto* packet = new (storage) CFLUnknownPacketRequest;
    HTTPCommon& http = packet->Http();
    for (const char* field :
         {http.m_szCSeq, http.m_szSession, http.m_szTransport, http.m_szFrom, http.m_szVia,
          http.m_szContentType, http.m_szLocation, http.m_szHost, http.m_szRequestURI})
        EXPECT_STREQ(field, "");
    EXPECT_EQ(http.m_nContentLength, 0);
    EXPECT_EQ(http.m_nBodyLength, 0);
    ASSERT_EQ(packet->Encode(), 0);
    EXPECT_EQ(std::string(http.m_szOutput, static_cast<size_t>(http.m_nOutputLength)),
              "POST http://:0/invalidOperation HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=invalidOperation&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n");
    packet->~CFLUnknownPacketRequest();
}

TEST(CFLMessage, SetRawData)
{
    CFLUnknownPacketResponse m;
    EXPECT_EQ(m.SetRawData(nullptr, 3), -1);
    EXPECT_EQ(m.SetRawData("abc", 0), -2);
    EXPECT_EQ(m.SetRawData("abc", 3), 0);
    EXPECT_EQ(m.GetRawDataLength(), 3);
    EXPECT_STREQ(m.GetRawData(), "abc");
    EXPECT_NE(std::string(CFLGetBanner()).find("CFL"), std::string::npos);
}

TEST(CFLSplitAddressList, Table)
{
    struct Case {
        const char* list;
        int32_t result;
        const char* host;
        int32_t port;
        const char* rest;
    } cases[] = {
        {"10.0.0.1:9000|10.0.0.2:9001", 0, "10.0.0.1", 9000, "10.0.0.2:9001"},
        {"[fe80::1]:8000", 1, "fe80::1", 8000, "[fe80::1]:8000"},
        {"fe80::1", 1, "fe80::1", 0, "fe80::1"},
        {"fe80::1:80", 1, "fe80::1:80", 0, "fe80::1:80"},  // no bracket: no port
        {"[fe80::1]", 1, "fe80::1", 0, "[fe80::1]"},
        {"host.example", 1, "host.example", 0, "host.example"},
        {"host/24:80", 1, "host", 80, "host/24:80"},
        {"a/b/c:1", 1, "a/b", 1, "a/b/c:1"},
        {"[fe80::2:7", 1, "fe80::2:7", 0, "[fe80::2:7"},  // "[" without "]"
        {"h:12abc", 1, "h", 12, "h:12abc"},
        {"", 1, "keep", 42, ""},
        {"|b:2", 0, "keep", 42, "b:2"},
    };
    for (const Case& c : cases) {
        std::string list = c.list;
        std::string host = "keep";
        int32_t port = 42;
        EXPECT_EQ(CFLSplitAddressList(list, host, port), c.result) << c.list;
        EXPECT_EQ(host, c.host) << c.list;
        EXPECT_EQ(port, c.port) << c.list;
        EXPECT_EQ(list, c.rest) << c.list;
    }
}

// A URL-form request and an XML answer written the way packet classes are.
class TestFormRequest : public CFLMessageRequest {
public:
    TestFormRequest() { m_nOperation = 115; }  // cuControlOut
    int32_t Encode() override { return EncodeUrlForm(kForm, this); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(kForm, this, bytes, length);
    }

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

const CFLUrlField kTestFields[] = {
    CFL_URL_FIELD(TestFormRequest, "id", m_szId),
    CFL_URL_FIELD(TestFormRequest, "channelno", m_nChannelNo),
};
const CFLUrlForm TestFormRequest::kForm = CFLMakeUrlForm(kTestFields, 128, 128);

TEST(CFLMessageRequest, UrlFormRoundTripAndRefusals)
{
    TestFormRequest request;
    strcpy(request.m_szServerAddress, "127.0.0.1");
    request.m_nServerPort = 8080;
    strcpy(request.m_szId, "D1");
    request.m_nChannelNo = 3;
    ASSERT_EQ(request.Encode(), 0);
    std::string out(request.m_szOutput, static_cast<size_t>(request.m_nOutputLength));
    EXPECT_EQ(
        out,
        "POST http://127.0.0.1:8080/cuControlOut HTTP/1.1\r\nContent-Length: 17\r\n"
        "Content-Type: application/octet-stream\r\n"
        "CFL_Asynch:operation=cuControlOut&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\nid=D1&channelno=3");

    TestFormRequest back;
    EXPECT_EQ(back.Decode(out.data(), static_cast<int32_t>(out.size())), static_cast<int32_t>(out.size()));
    EXPECT_STREQ(back.m_szId, "D1");
    EXPECT_EQ(back.m_nChannelNo, 3u);
    TestFormRequest partial;
    EXPECT_EQ(partial.Decode(out.data(), static_cast<int32_t>(out.size()) - 1), -1);

    TestFormRequest refused;
    strcpy(refused.m_szId, "D1&channelno=9");
    EXPECT_EQ(refused.Encode(), -1);
}

class TestXmlResponse : public CFLMessageResponse {
public:
    int32_t Encode() override
    {
        TiXmlDocument doc;
        TiXmlElement* body = StartXmlBody(doc);
        TiXmlElement* name = body->LinkEndChild(new TiXmlElement("name"))->ToElement();
        name->LinkEndChild(new TiXmlText(m_strName.c_str()));
        if (WriteXmlBody(doc) < 0)
            return -1;
        return SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
        if (result < 0)
            return result;
        TiXmlDocument doc;
        TiXmlElement* body = ReadXmlBody(doc);
        if (!body)
            return -1;
        TiXmlElement* name = body->FirstChildElement("name");
        m_strName = name && name->GetText() ? name->GetText() : "";
        return result;
    }
    std::string m_strName;
};

TEST(CFLMessageResponse, XmlBodyRoundTripAndOverflow)
{
    TestXmlResponse response;
    response.m_strName = "a&b<c>\"d";
    ASSERT_EQ(response.Encode(), 0);
    std::string body(response.m_body, static_cast<size_t>(response.m_nContentLength));
    EXPECT_EQ(body,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <name>a&amp;b&lt;c&gt;&quot;d</name>\n"
              "</body>\n");
    TestXmlResponse back;
    std::string out(response.m_szOutput, static_cast<size_t>(response.m_nOutputLength));
    EXPECT_GT(back.Decode(out.data(), static_cast<int32_t>(out.size())), 0);
    EXPECT_EQ(back.m_strName, response.m_strName);

    TestXmlResponse big;
    big.m_strName = std::string(8200, 'x');
    EXPECT_EQ(big.Encode(), -1);
}

class TestEmptyResponse : public CFLMessageResponse {
public:
    int32_t Encode() override { return WriteEmptyXmlBody() < 0 ? -1 : SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
        if (result < 0 || ReadEmptyXmlBody(m_bRequireUseless) < 0)
            return -1;
        return result;
    }
    bool m_bRequireUseless = true;
};

TEST(CFLMessageResponse, EmptyXmlBody)
{
    TestEmptyResponse response;
    strcpy(response.m_szUseless, "abc");
    ASSERT_EQ(response.Encode(), 0);
    EXPECT_NE(std::string(response.m_body).find("<useless>abc</useless>"), std::string::npos);
    std::string out(response.m_szOutput, static_cast<size_t>(response.m_nOutputLength));
    TestEmptyResponse back;
    EXPECT_GT(back.Decode(out.data(), static_cast<int32_t>(out.size())), 0);
    EXPECT_STREQ(back.m_szUseless, "abc");

    std::string noUseless = "HTTP/1.1 200 OK\r\nContent-Length: 14\r\n\r\n<body></body>\n";
    TestEmptyResponse strict;
    EXPECT_EQ(strict.Decode(noUseless.data(), static_cast<int32_t>(noUseless.size())), -1);
    TestEmptyResponse lenient;
    lenient.m_bRequireUseless = false;
    EXPECT_GT(lenient.Decode(noUseless.data(), static_cast<int32_t>(noUseless.size())), 0);
}

}  // namespace
