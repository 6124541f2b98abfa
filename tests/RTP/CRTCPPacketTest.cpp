/*
 * Builds RTCP parts through CRTCPReport and CRTCPPacket and checks them octet by octet, then
 * through their own readers. The builders fill one packet per part, Append strings the parts into
 * a compound buffer, and ForEachPart walks such a buffer again. The refusal tests pin the negative
 * result codes, and that a refused report block leaves the packet as it was. Truncated and lying
 * input is fed to the readers and to the walk, which must stop at the bytes really held. The last
 * test writes compounds to a capture and lets tshark, where installed, judge them independently.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RTP/CRTCPPacket.h"
#include "RTP/CRTCPReport.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace {

// The copy is as long as GetLength says, so comparing it with an expected vector checks the part's
// size along with its content.
std::vector<uint8_t> Wire(const CRTCPPacket& p)
{
    return std::vector<uint8_t>(p.GetBuffer(), p.GetBuffer() + p.GetLength());
}

// Expected header values of one part. lengthField is the raw RTCP length, which counts 32-bit
// words minus one: 52 bytes are 13 words, so the field holds 12.
struct ShapeCase {
    const char* name;
    int32_t type;
    int32_t bytes;
    int32_t lengthField;
    int32_t count;
};

TEST(CRTCPReport, ShapesOfTheFourParts)
{
    CRTCPPacket sr, rr, sdes, app;
    ASSERT_EQ(CRTCPReport::BuildSenderReport(&sr, 0x11223344, 9000, 3, 1200), 0);
    ASSERT_EQ(CRTCPReport::BuildReceiverReport(&rr, 0, 0x11223344, 777), 0);
    ASSERT_EQ(CRTCPReport::BuildSDES(&sdes, 5), 0);
    ASSERT_EQ(CRTCPReport::BuildApp(&app, 0x11223344, 0xABCD), 0);
    // SR is 8 octets of header and SSRC, 20 of sender info and 24 for one block, 52 in all; RR
    // lacks the sender info, so 8 + 24 = 32. For APP the five count bits carry the subtype, here
    // 14.
    const ShapeCase cases[] = {
        {"SR", 200, 52, 12, 1},
        {"RR", 201, 32, 7, 1},
        {"SDES", 202, 20, 4, 1},
        {"APP", 204, 16, 3, 14},
    };
    // Paired with the cases by index, so both arrays must keep the same order.
    const CRTCPPacket* parts[] = {&sr, &rr, &sdes, &app};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        const CRTCPPacket& p = *parts[i];
        EXPECT_EQ(p.GetVersion(), 2);
        EXPECT_EQ(p.GetType(), cases[i].type);
        EXPECT_EQ(p.GetLength(), cases[i].bytes);
        // The field is read raw in network order, apart from GetLength, so that an error in the
        // accessor cannot hide one in the octets.
        EXPECT_EQ((p.GetBuffer()[2] << 8) | p.GetBuffer()[3], cases[i].lengthField);
        EXPECT_EQ(p.GetCount(), cases[i].count);
    }

    RTCPSenderInfo info;
    ASSERT_EQ(sr.GetSenderInfo(&info), 0);
    EXPECT_EQ(info.ntpMsw, 0u);
    EXPECT_EQ(info.ntpLsw, 0u);
    EXPECT_EQ(info.rtpTimestamp, 9000u);
    EXPECT_EQ(info.packetCount, 3u);
    EXPECT_EQ(info.octetCount, 1200u);
    RTCPReportBlock block;
    ASSERT_EQ(sr.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.ssrc, 0x11223344u);
    EXPECT_EQ(block.highestSequence, 0u);

    EXPECT_EQ(rr.GetRTCPSSRC(), 0);  // the sender SSRC of the RR stays 0
    // The third argument of BuildReceiverReport ends up in the block and the second in the part's
    // header; swapping them would show here and in the check above.
    ASSERT_EQ(rr.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.ssrc, 0x11223344u);
    EXPECT_EQ(block.highestSequence, 777u);

    // Item length 6 ("quoran"), then null octets that end the item list.
    const uint8_t sdesBytes[20] = {0x81, 202, 0,   4,   0,   0,   0, 5, 3, 6,
                                   'q',  'u', 'o', 'r', 'a', 'n', 0, 0, 0, 0};
    EXPECT_EQ(Wire(sdes), std::vector<uint8_t>(sdesBytes, sdesBytes + 20));

    // 0x8E is version 2 (0x80) plus subtype 14. The four zero octets after the SSRC are the APP
    // name, and the two 16-bit values follow in network order.
    const uint8_t appBytes[16] = {0x8E, 204, 0, 3, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0xAB, 0xCD, 0, 0};
    EXPECT_EQ(Wire(app), std::vector<uint8_t>(appBytes, appBytes + 16));
    RTCPApp readApp;
    ASSERT_EQ(app.GetApp(&readApp), 0);
    EXPECT_EQ(readApp.value1, 0xABCD);
    EXPECT_EQ(readApp.value2, 0);
}

TEST(CRTCPPacket, LengthFieldInWords)
{
    CRTCPPacket p(RTCP_RR);
    p.SetLengthBytes(52);
    EXPECT_EQ(p.GetBuffer()[3], 12);
    EXPECT_EQ(p.GetLength(), 52);
    // 50 bytes need 13 words, since 12 words hold only 48, so the length reads back as 13 * 4 =
    // 52.
    p.SetLengthBytes(50);  // rounded up to whole words
    EXPECT_EQ(p.GetLength(), 52);
}

TEST(CRTCPPacket, CommonHeaderBits)
{
    CRTCPPacket p;
    p.SetVersion();
    // Version, padding and count share the first octet, so each setter must leave the others' bits
    // alone. Padding 3 keeps its lowest bit (0x20), and 33 & 31 gives count 1.
    p.SetPadding(3);  // lowest bit only
    p.SetCount(33);   // masked to five bits
    EXPECT_EQ(p.GetBuffer()[0], 0x80 | 0x20 | 1);
    EXPECT_EQ(p.GetPadding(), 1);
    p.SetPadding(0);
    // Clearing the padding must not disturb the count set before it.
    EXPECT_EQ(p.GetCount(), 1);
    EXPECT_EQ(p.GetPadding(), 0);
}

// One AddReportBlock call on a packet that already holds preset blocks. n is the one-based number
// of the new block, unlike the zero-based index of GetReportBlock. The results are -1 for a packet
// type that takes no blocks, -2 for a number or size beyond the limit and -3 for a block out of
// turn.
struct AddCase {
    const char* name;
    int32_t type;
    int32_t preset;  // blocks or chunks already there
    int32_t n;
    int32_t result;
};

TEST(CRTCPPacket, BuilderRefusalsTable)
{
    // Eight blocks fill an RR exactly, 8 + 8 * 24 = 200, and a ninth would end at 224. An SR
    // starts its blocks at 28, so seven end at 196 and an eighth would need 220. Block 32 is also
    // out of order, yet gives -2: the range is checked before the order.
    const AddCase cases[] = {
        {"RR block out of order", RTCP_RR, 0, 2, -3},
        {"RR block 32", RTCP_RR, 0, 32, -2},
        {"SDES gets no block", RTCP_SDES, 0, 1, -1},
        {"RR eighth block fits", RTCP_RR, 7, 8, 0},
        {"RR ninth block beyond the block", RTCP_RR, 8, 9, -2},
        {"SR seventh block fits", RTCP_SR, 6, 7, 0},
        {"SR eighth block beyond the block", RTCP_SR, 7, 8, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRTCPPacket p(c.type);
        RTCPReportBlock block;
        for (int i = 1; i <= c.preset; ++i)
            ASSERT_EQ(p.AddReportBlock(block, i), 0);
        // The whole block is saved, not just GetLength bytes, so that a refused call which wrote
        // behind the current end would be noticed too.
        std::vector<uint8_t> before(p.GetBuffer(), p.GetBuffer() + p.GetBlockSize());
        EXPECT_EQ(p.AddReportBlock(block, c.n), c.result);
        if (c.result != 0) {
            EXPECT_EQ(before, std::vector<uint8_t>(p.GetBuffer(), p.GetBuffer() + p.GetBlockSize()));
        }
    }

    CRTCPPacket sdes(RTCP_SDES);
    RTCPSDESChunk chunk;
    // One such chunk takes 4 octets of SSRC, 2 of item header, 66 of text and 4 nulls, 76 in all.
    chunk.length = 66;
    std::memset(chunk.text, 'a', sizeof chunk.text);
    EXPECT_EQ(sdes.AddSDESChunk(2, chunk), -3);
    EXPECT_EQ(sdes.AddSDESChunk(32, chunk), -2);
    EXPECT_EQ(sdes.AddSDESChunk(1, chunk), 0);
    EXPECT_EQ(sdes.AddSDESChunk(2, chunk), 0);  // ends at 4 + 76 + 76 = 156
    EXPECT_EQ(sdes.GetLength(), 156);
    // The second chunk starts at 4 + 76 = 80; its SSRC and item type take five octets, which puts
    // the item length at offset 5.
    EXPECT_EQ(sdes.GetBuffer()[80 + 5], 66);     // second chunk right behind the first
    EXPECT_EQ(sdes.AddSDESChunk(3, chunk), -2);  // would end at 232
    CRTCPPacket rr(RTCP_RR);
    EXPECT_EQ(rr.AddSDESChunk(1, chunk), -1);
    EXPECT_EQ(rr.SetApp(RTCPApp()), -1);
    CRTCPPacket bye(RTCP_BYE);
    EXPECT_EQ(bye.SetSenderInfo(RTCPSenderInfo()), -1);
}

TEST(CRTCPPacket, SdesItemEndsWithNullOctetsOnAWord)
{
    for (int length = 0; length <= 66; ++length) {
        // The second condition leaves out the terminated variant for length 0, where there is no
        // last character to overwrite.
        for (int zeros = 0; zeros <= 1 && zeros <= length; ++zeros) {
            CRTCPPacket p(RTCP_SDES);
            RTCPSDESChunk chunk;
            chunk.length = static_cast<uint8_t>(length);
            std::memset(chunk.text, 'a', sizeof chunk.text);
            if (zeros)
                chunk.text[length - 1] = 0;  // a text given with its terminating zero
            ASSERT_EQ(p.AddSDESChunk(1, chunk), 0);
            int32_t text = length - zeros;
            // The stored length leaves out a terminating zero: a 7-byte text ending in zero is
            // written as 6. Octet 9 follows the header, the SSRC and the item type.
            EXPECT_EQ(p.GetBuffer()[9], text) << length;
            int32_t end = p.GetLength();
            EXPECT_EQ(end % 4, 0);
            EXPECT_GE(end - (10 + text), 1) << length;  // at least one null octet
            // Text of 5 ends at 15 and needs one null to reach 16. Text of 6 ends on a word at 16
            // and still gets four, since the item list must be closed by at least one null.
            EXPECT_LE(end - (10 + text), 4) << length;
            for (int i = 10 + text; i < end; ++i)
                EXPECT_EQ(p.GetBuffer()[i], 0) << length;
        }
    }
}

TEST(CRTCPPacket, ReportBlockPositionsInReceivedParts)
{
    std::vector<uint8_t> rr(32, 0);
    rr[0] = 0x81;
    rr[1] = 201;
    rr[3] = 7;
    rr[8] = 0xAA;   // block SSRC
    rr[12] = 0x05;  // fraction lost
    rr[15] = 0x09;  // cumulative lost
    rr[19] = 0x42;  // highest sequence
    CRTCPPacket recvRR(rr.data(), 32);
    RTCPReportBlock block;
    ASSERT_EQ(recvRR.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.ssrc, 0xAA000000u);
    // lost packs two wire fields: cumulative loss in the upper 24 bits and the fraction in the
    // lowest 8, although the fraction comes first on the wire.
    EXPECT_EQ(block.lost, 9u * 256 + 5);
    EXPECT_EQ(block.highestSequence, 0x42u);

    std::vector<uint8_t> sr(52, 0);
    sr[0] = 0x81;
    sr[1] = 200;
    sr[3] = 12;
    // SR blocks begin 20 octets later than in an RR, at 8 + 20 = 28, because the sender info comes
    // first.
    sr[28] = 0xBB;
    CRTCPPacket recvSR(sr.data(), 52);
    ASSERT_EQ(recvSR.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.ssrc, 0xBB000000u);
    // The header's count is 1, so index 1 is past the last block.
    EXPECT_EQ(recvSR.GetReportBlock(1, &block), -2);

    // Writing and reading back keeps fraction and cumulative apart.
    CRTCPPacket built(RTCP_RR);
    RTCPReportBlock in;
    // The sum is 0x12345678: the low octet 0x78 goes first at offset 12, and 12 34 56 follow as
    // the cumulative loss.
    in.lost = 0x123456 * 256 + 0x78;
    ASSERT_EQ(built.AddReportBlock(in, 1), 0);
    EXPECT_EQ(built.GetBuffer()[12], 0x78);
    EXPECT_EQ(built.GetBuffer()[13], 0x12);
    ASSERT_EQ(built.GetReportBlock(0, &block), 0);
    EXPECT_EQ(block.lost, in.lost);
}

// Raw input with the result expected from each reader. ssrc is 64 bits wide so that -1 for "not
// there" differs from every real 32-bit SSRC.
struct ReadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t blockIndex;
    int32_t blockResult;
    int32_t senderInfoResult;
    int64_t ssrc;
    int32_t appResult;
};

TEST(CRTCPPacket, ReadersStayInsideTheBytesHeld)
{
    // Headers here claim more than is held. Block 0 of an RR needs octets 8 to 31, and index 30
    // would start at 8 + 30 * 24 = 728. The cut APP still has its SSRC in octets 4 to 7, so that
    // reads as 1 while GetApp gives -2.
    const ReadCase cases[] = {
        {"RR count 31 in 8 bytes", {0x9F, 201, 0, 1, 1, 2, 3, 4}, 0, -2, -2, 0x01020304, -1},
        {"RR count 31, block 30 beyond 200", std::vector<uint8_t>{0x9F, 201, 0, 49}, 30, -2, -2, -1, -1},
        {"SR count 1 cut in the block", {0x81, 200, 0, 12, 0, 0, 0, 1}, 0, -2, -2, 1, -1},
        {"SDES has no SSRC here", {0x81, 202, 0, 4, 0, 0, 0, 9}, 0, -1, -1, -1, -1},
        {"APP cut before its data", {0x8E, 204, 0, 3, 0, 0, 0, 1, 'n', 'a'}, 0, -1, -1, 1, -2},
        {"two bytes", {0x81, 201}, 0, -2, -2, -1, -1},
        {"empty", {}, 0, -2, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRTCPPacket p(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        RTCPReportBlock block;
        RTCPSenderInfo info;
        RTCPApp app;
        EXPECT_EQ(p.GetReportBlock(c.blockIndex, &block), c.blockResult);
        EXPECT_EQ(p.GetSenderInfo(&info), c.senderInfoResult);
        EXPECT_EQ(p.GetRTCPSSRC(), c.ssrc);
        EXPECT_EQ(p.GetApp(&app), c.appResult);
        (void)p.GetLength();
    }
    // A pooled 200-byte packet holding a received part reads only those bytes.
    CRTCPPacket pooled;
    // The header claims (49 + 1) * 4 = 200 octets and 31 blocks. Block 0 would lie inside the
    // packet's own storage, so the refusal has to come from the 8 octets received.
    const uint8_t rr31[8] = {0x9F, 201, 0, 49, 0, 0, 0, 1};
    EXPECT_EQ(pooled.SetData(rr31, 8), 8);
    RTCPReportBlock block;
    EXPECT_EQ(pooled.GetReportBlock(0, &block), -2);
    std::vector<uint8_t> big(300, 0);
    // Longer input is cut to the block, and the result tells how many octets were kept.
    EXPECT_EQ(pooled.SetData(big.data(), 300), 200);
}

TEST(CRTCPReport, CompoundLimit)
{
    CRTCPPacket rr, sdes, app;
    CRTCPReport::BuildReceiverReport(&rr, 1, 1, 0);
    CRTCPReport::BuildSDES(&sdes, 1);
    CRTCPReport::BuildApp(&app, 1, 7);
    uint8_t buffer[CRTCPReport::kCompoundSize];
    int32_t used = 0;
    // Append returns the new fill level, which is the offset for the next part; a refusal comes
    // back as -1.
    used = CRTCPReport::Append(buffer, sizeof buffer, used, rr);
    used = CRTCPReport::Append(buffer, sizeof buffer, used, sdes);
    used = CRTCPReport::Append(buffer, sizeof buffer, used, app);
    EXPECT_EQ(used, 68);
    // Seven more RRs fill 68 + 7 * 32 = 292 > 255: the fifth is refused.
    int32_t appended = 0;
    // The result goes to a separate variable so that the refusal ending the loop does not
    // overwrite the last good fill level.
    int32_t next = used;
    while ((next = CRTCPReport::Append(buffer, sizeof buffer, used, rr)) > 0) {
        used = next;
        ++appended;
    }
    EXPECT_EQ(appended, 5);
    // Five RRs end at 68 + 5 * 32 = 228; one more would need 260.
    EXPECT_EQ(used, 228);
    EXPECT_LE(used, CRTCPReport::kCompoundSize);
    // A part whose length field claims more than its block is refused.
    CRTCPPacket liar(RTCP_RR);
    liar.SetLengthBytes(400);
    EXPECT_EQ(CRTCPReport::Append(buffer, sizeof buffer, 0, liar), -1);
}

TEST(CRTCPReport, WalkOfACompound)
{
    CRTCPPacket rr, sdes;
    CRTCPReport::BuildReceiverReport(&rr, 0, 9, 100);
    CRTCPReport::BuildSDES(&sdes, 3);
    uint8_t buffer[CRTCPReport::kCompoundSize];
    int32_t used = CRTCPReport::Append(buffer, sizeof buffer, 0, rr);
    used = CRTCPReport::Append(buffer, sizeof buffer, used, sdes);
    std::vector<int32_t> lengths, types;
    int32_t parts = CRTCPReport::ForEachPart(buffer, used, [&](CRTCPPacket* p) {
        lengths.push_back(p->GetDataLength());
        types.push_back(p->GetType());
    });
    EXPECT_EQ(parts, 2);
    // A part is handed over with everything from its start to the end of the compound: the RR sees
    // 32 + 20 = 52 octets, not just its own 32. Its own size comes from the length field.
    EXPECT_EQ(lengths, (std::vector<int32_t>{52, 20}));
    EXPECT_EQ(types, (std::vector<int32_t>{201, 202}));
}

TEST(CRTCPReport, WalkOfMalformedCompoundsEnds)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t parts;
    };
    std::vector<uint8_t> huge(300, 0);
    huge[0] = 0x81;
    huge[1] = 201;
    // 0xFFFF stands for 65536 words, or 262144 octets, so the step past this part leaves the
    // 300-octet buffer and the walk ends after one.
    huge[2] = 0xFF;
    huge[3] = 0xFF;
    const Case cases[] = {
        {"length 65535", huge, 1},
        {"zero length fields", std::vector<uint8_t>(16, 0), 4},
        {"three bytes", {0x81, 201, 0}, 1},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t seen = 0;
        EXPECT_EQ(CRTCPReport::ForEachPart(c.bytes.data(), static_cast<int32_t>(c.bytes.size()),
                                           [&](CRTCPPacket* p) {
                                               RTCPReportBlock b;
                                               // Reading a block from within the walk makes the
                                               // reader face each malformed part as well; its
                                               // result does not matter here.
                                               p->GetReportBlock(0, &b);
                                               ++seen;
                                           }),
                  c.parts);
        EXPECT_EQ(seen, c.parts);
    }
}

TEST(CRTCPReport, TsharkReadsOurCompounds)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    kva_test::TempDir dir;
    std::string path = dir.File("rtcp.pcap");
    kva_test::PcapWriter pcap;
    ASSERT_TRUE(pcap.Open(path));

    CRTCPPacket sr, rr, sdes, app, rrApp;
    CRTCPReport::BuildSenderReport(&sr, 0x5EED, 123456, 3, 1200);
    CRTCPReport::BuildReceiverReport(&rr, 0, 0x5EED, 4242);
    CRTCPReport::BuildSDES(&sdes, 17);
    CRTCPReport::BuildApp(&app, 0x5EED, 0x0102);
    CRTCPReport::BuildReceiverReport(&rrApp, 0x5EED, 0, 0);
    // Each compound becomes one UDP frame, so the rows below follow this order. The third is the
    // only one with an APP part.
    const std::vector<const CRTCPPacket*> compounds[] = {{&sr, &sdes}, {&rr, &sdes}, {&rrApp, &sdes, &app}};
    for (const auto& parts : compounds) {
        uint8_t buffer[CRTCPReport::kCompoundSize];
        int32_t used = 0;
        for (const CRTCPPacket* part : parts)
            used = CRTCPReport::Append(buffer, sizeof buffer, used, *part);
        ASSERT_GT(used, 0);
        ASSERT_TRUE(pcap.SendUdp(40001, 40003, buffer, static_cast<size_t>(used)));
    }
    ASSERT_TRUE(pcap.Close());

    kva_test::Tshark tshark(path);
    // The dissector is assigned by destination port, so this must match the port given to SendUdp.
    tshark.DecodeAs("udp.port==40003,rtcp");
    auto rows = tshark.Fields("rtcp", {"rtcp.pt", "rtcp.length", "rtcp.sender.packetcount",
                                       "rtcp.sender.octetcount", "rtcp.sdes.text"});
    // Stops here on a wrong row count, since the lines below index the rows directly.
    ASSERT_EQ(rows.size(), 3u) << tshark.Error();
    // A field that occurs in several parts of a frame comes back as one string joined by this
    // character, so SR plus SDES gives 200 and 202 in one cell.
    const char sep = kva_test::Tshark::kAggregator;
    EXPECT_EQ(rows[0][0], std::string("200") + sep + "202");
    EXPECT_EQ(rows[0][1], std::string("12") + sep + "4");
    EXPECT_EQ(rows[0][2], "3");
    EXPECT_EQ(rows[0][3], "1200");
    EXPECT_EQ(rows[1][0], std::string("201") + sep + "202");
    EXPECT_EQ(rows[2][0], std::string("201") + sep + "202" + sep + "204");
    EXPECT_NE(rows[0][4].find("quoran"), std::string::npos);
    // The APP name is four zero bytes, which the media server expects; tshark
    // notes that it is no text. Nothing else may be flagged.
    std::vector<std::string> problems;
    for (const auto& line : tshark.Problems())
        if (line != "frame 3: Application name is not a string")
            problems.push_back(line);
    EXPECT_EQ(problems, std::vector<std::string>{}) << tshark.Verbose();
}

}  // namespace
