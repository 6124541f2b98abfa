// Pictures carried straight in RTP: which first payloads start such a stream,
// and the Annex B bytes each payload becomes.
#include <gtest/gtest.h>

#include <vector>

#include "client/media/RtpVideoUnpacker.h"

namespace {

using GXM::RtpVideoUnpacker;
using Bytes = std::vector<uint8_t>;

TEST(RtpVideoUnpacker, TheFirstPayloadTellsTheKind)
{
    Bytes ts(376, 0);
    ts[0] = ts[188] = 0x47;
    // Streams fed in pieces that are not whole packets.
    Bytes tsPiece(2000, 0);
    for (size_t at = 0; at < tsPiece.size(); at += 188)
        tsPiece[at] = 0x47;
    Bytes tsShortPiece(200, 0);
    tsShortPiece[0] = tsShortPiece[188] = 0x47;
    // The first piece seen starts inside a packet (earlier ones came before the port was
    // bound); its first byte would read as an H.264 unit.
    Bytes tsLatePiece(2048, 0x05);
    for (size_t at = 20; at < tsLatePiece.size(); at += 188)
        tsLatePiece[at] = 0x47;
    // An H.264 unit with sync bytes here and there, but never three 188 apart.
    Bytes nalWithSyncBytes(1400, 0x11);
    nalWithSyncBytes[0] = 0x65;
    nalWithSyncBytes[30] = nalWithSyncBytes[218] = nalWithSyncBytes[500] = 0x47;
    struct Row {
        const char* what;
        Bytes payload;
        RtpVideoUnpacker::Kind kind;
    } rows[] = {
        {"H.264 access unit delimiter", {0x09, 0x10}, RtpVideoUnpacker::kH264},
        {"H.264 parameter set", {0x67, 0x42, 0xC0, 0x15}, RtpVideoUnpacker::kH264},
        {"H.264 aggregation", {0x78, 0x00, 0x02, 0x09, 0x10}, RtpVideoUnpacker::kH264},
        {"H.264 first fragment", {0x7C, 0x85, 0x01}, RtpVideoUnpacker::kH264},
        {"H.264 later fragment", {0x7C, 0x05, 0x01}, RtpVideoUnpacker::kOther},
        {"H.265 parameter set", {0x40, 0x01, 0x0C}, RtpVideoUnpacker::kH265},
        {"H.265 fragment", {0x62, 0x01, 0x93}, RtpVideoUnpacker::kH265},
        {"transport stream", ts, RtpVideoUnpacker::kOther},
        {"transport stream in a 2000-byte piece", tsPiece, RtpVideoUnpacker::kOther},
        {"transport stream in a 200-byte piece", tsShortPiece, RtpVideoUnpacker::kOther},
        {"transport stream piece starting inside a packet", tsLatePiece, RtpVideoUnpacker::kOther},
        {"H.264 unit holding sync bytes", nalWithSyncBytes, RtpVideoUnpacker::kH264},
        {"H.264 parameter set of reference level 2", {0x47, 0x4D, 0x40, 0x1E}, RtpVideoUnpacker::kH264},
        {"the maker's own frame", {'Z', 'R', 'A', 'V', 0xFD}, RtpVideoUnpacker::kOther},
        {"program stream", {0x00, 0x00, 0x01, 0xBA}, RtpVideoUnpacker::kOther},
        {"one byte", {0x67}, RtpVideoUnpacker::kOther},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.kind, RtpVideoUnpacker::Classify(row.payload.data(), int(row.payload.size())))
            << row.what;
}

TEST(RtpVideoUnpacker, PayloadsBecomeAnnexB)
{
    RtpVideoUnpacker unpacker;
    Bytes out;
    struct Step {
        const char* what;
        Bytes payload;
        Bytes annexB;
    } steps[] = {
        {"single unit", {0x67, 0x42, 0xC0}, {0, 0, 0, 1, 0x67, 0x42, 0xC0}},
        {"aggregation of two",
         {0x78, 0x00, 0x02, 0x68, 0xCE, 0x00, 0x01, 0x06},
         {0, 0, 0, 1, 0x68, 0xCE, 0, 0, 0, 1, 0x06}},
        {"aggregation cut short", {0x78, 0x00, 0x09, 0x68}, {}},
        {"first fragment", {0x7C, 0x85, 0xAA, 0xBB}, {0, 0, 0, 1, 0x65, 0xAA, 0xBB}},
        {"middle fragment", {0x7C, 0x05, 0xCC}, {0xCC}},
        {"last fragment", {0x7C, 0x45, 0xDD}, {0xDD}},
        {"fragment whose start was lost", {0x7C, 0x05, 0xEE}, {}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(unpacker.Unpack(step.payload.data(), int(step.payload.size()), &out)) << step.what;
        EXPECT_EQ(step.annexB, out) << step.what;
    }
    EXPECT_EQ(RtpVideoUnpacker::kH264, unpacker.GetKind());

    RtpVideoUnpacker hevc;
    const Bytes vps = {0x40, 0x01, 0x0C, 0x01};
    ASSERT_TRUE(hevc.Unpack(vps.data(), int(vps.size()), &out));
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0x40, 0x01, 0x0C, 0x01}), out);
    // A fragment of an IDR picture (type 19): the unit header is rebuilt from the fragment header.
    const Bytes fu = {0x62, 0x01, 0x93, 0xAF};
    ASSERT_TRUE(hevc.Unpack(fu.data(), int(fu.size()), &out));
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0x26, 0x01, 0xAF}), out);

    RtpVideoUnpacker other;
    const Bytes ps = {0x00, 0x00, 0x01, 0xBA, 0x44};
    EXPECT_FALSE(other.Unpack(ps.data(), int(ps.size()), &out));
    const Bytes later = {0x67, 0x42};
    EXPECT_FALSE(other.Unpack(later.data(), int(later.size()), &out))
        << "the kind stays what the first payload said";
}

}  // namespace
