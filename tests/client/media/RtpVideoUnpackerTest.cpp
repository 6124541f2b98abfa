// Pictures carried straight in RTP: what one payload could be, the kind a run
// of payloads settles on wherever the stream was joined, and the Annex B bytes
// each payload becomes.
#include <gtest/gtest.h>

#include <vector>

#include "client/media/RtpVideoUnpacker.h"

namespace {

using GXM::RtpVideoUnpacker;
using Bytes = std::vector<uint8_t>;

// Puts 0x47 at every 188th byte from firstSync on and the fill byte everywhere else. A firstSync
// above 0 imitates a piece that starts inside a packet, so its first byte is the fill.
Bytes Ts(size_t size, size_t firstSync = 0, uint8_t fill = 0)
{
    Bytes b(size, fill);
    for (size_t at = firstSync; at < b.size(); at += 188)
        b[at] = 0x47;
    return b;
}

// A JPEG payload of a 320x240 picture at a fragment offset.
Bytes Jpeg(uint32_t offset)
{
    // The first eight bytes are the RTP JPEG header: the fragment offset takes three bytes, high
    // byte first, and the size is given in units of 8 pixels, so 40 and 30 mean 320x240. Offset
    // 992 becomes 0, 3, 0xE0.
    Bytes b = {0, uint8_t(offset >> 16), uint8_t(offset >> 8), uint8_t(offset), 1, 255, 40, 30};
    // 1000 bytes less the 8 of the header leave 992 of picture data, which is why the tests step
    // the offset by 992.
    b.resize(1000, 0x5A);
    return b;
}

// The four answers are independent, since one payload can fit more than one kind or none: 0x06
// 0x05 0x10 reads as either codec, while a single 0x67 is too short to fit anything.
TEST(RtpVideoUnpacker, WhatOnePayloadCouldBe)
{
    // An H.264 unit with sync bytes here and there, but never three 188 apart.
    Bytes nalWithSyncBytes(1400, 0x11);
    nalWithSyncBytes[0] = 0x65;
    // 30 and 218 are 188 apart, but the next step would be 406 and not 500, so the run stops at
    // two sync bytes and the unit stays H.264.
    nalWithSyncBytes[30] = nalWithSyncBytes[218] = nalWithSyncBytes[500] = 0x47;
    struct Row {
        const char* what;
        Bytes payload;
        bool other, h264, h265, jpeg;
    } rows[] = {
        {"H.264 access unit delimiter", {0x09, 0x10}, false, true, false, false},
        {"H.264 parameter set", {0x67, 0x42, 0xC0, 0x15}, false, true, false, false},
        {"H.264 parameter set of reference level 2", {0x47, 0x4D, 0x40, 0x1E}, false, true, false, false},
        {"H.264 aggregation", {0x78, 0x00, 0x02, 0x09, 0x10}, false, true, false, false},
        {"H.264 first fragment", {0x7C, 0x85, 0x01}, false, true, false, false},
        {"H.264 later fragment", {0x7C, 0x05, 0x01}, false, true, false, false},
        {"H.264 slice", {0x41, 0x9A, 0x02}, false, true, false, false},
        {"H.264 unit holding sync bytes", nalWithSyncBytes, false, true, false, false},
        {"H.264 SEI, also an H.265 slice", {0x06, 0x05, 0x10}, false, true, true, false},
        {"H.265 parameter set", {0x40, 0x01, 0x0C}, false, false, true, false},
        {"H.265 fragment", {0x62, 0x01, 0x93}, false, false, true, false},
        {"H.265 trailing slice", {0x02, 0x01, 0xD0}, false, false, true, false},
        {"H.265 SEI", {0x4E, 0x01, 0x05}, false, false, true, false},
        {"H.265 IDR slice", {0x26, 0x01, 0xAF}, false, false, true, false},
        {"transport stream", Ts(376), true, true, false, false},
        {"transport stream in a 200-byte piece", Ts(200), true, true, false, false},
        {"transport stream piece starting inside a packet", Ts(2048, 20, 0x05), true, false, false, false},
        {"the maker's own frame", {'Z', 'R', 'A', 'V', 0xFD}, true, false, false, false},
        {"program stream", {0x00, 0x00, 0x01, 0xBA, 0x44}, true, false, false, false},
        {"JPEG", Jpeg(0), false, false, false, true},
        {"one byte", {0x67}, false, false, false, false},
    };
    for (const Row& row : rows) {
        const RtpVideoUnpacker::Fit fit =
            RtpVideoUnpacker::Classify(row.payload.data(), int(row.payload.size()));
        EXPECT_EQ(row.other, fit.bOther) << row.what;
        EXPECT_EQ(row.h264, fit.bH264) << row.what;
        EXPECT_EQ(row.h265, fit.bH265) << row.what;
        EXPECT_EQ(row.jpeg, fit.bJpeg) << row.what;
    }
}

// Feeds the payloads in turn; the kind taken, how many payloads were held before it, and what went on.
struct Fed {
    RtpVideoUnpacker::Kind kind;
    int held = 0;
    Bytes video;
    Bytes passedOn;
    int unsupported = 0;
};

// The results are joined without their boundaries, so the tests compare the byte stream as a whole
// and not what each call returned.
Fed Feed(RtpVideoUnpacker& unpacker, const std::vector<Bytes>& payloads)
{
    Fed fed;
    // The buffer is reused for every call. Unpack has to replace its content, since leftovers
    // would be added to the result a second time.
    Bytes out;
    for (const Bytes& p : payloads) {
        switch (unpacker.Unpack(p.data(), int(p.size()), &out)) {
            case RtpVideoUnpacker::kHeld:
                ++fed.held;
                break;
            case RtpVideoUnpacker::kVideo:
                // The payload that settles the kind can bring out the held ones with it, so one
                // result may cover several payloads.
                fed.video.insert(fed.video.end(), out.begin(), out.end());
                break;
            case RtpVideoUnpacker::kPassOn: {
                // An empty buffer means that the payload itself goes on unchanged. Otherwise the
                // buffer holds all there is to pass on, with held payloads ahead of the current
                // one.
                const Bytes& on = out.empty() ? p : out;
                fed.passedOn.insert(fed.passedOn.end(), on.begin(), on.end());
                break;
            }
            case RtpVideoUnpacker::kUnsupported:
                ++fed.unsupported;
                break;
        }
    }
    fed.kind = unpacker.GetKind();
    return fed;
}

TEST(RtpVideoUnpacker, TheKindComesFromSeveralPayloadsWhereverTheStreamWasJoined)
{
    // In these fragments the second byte carries the start bit 0x80, the end bit 0x40 and the unit
    // type in its low five bits: 0x85 starts a unit of type 5, 0x05 continues it and 0x45 ends it.
    const Bytes later = {0x7C, 0x05, 0xCC};
    const Bytes last = {0x7C, 0x45, 0xDD};
    const Bytes idrStart = {0x7C, 0x85, 0xAA};
    const Bytes trail = {0x02, 0x01, 0xD0, 0x11};
    const Bytes sei265 = {0x4E, 0x01, 0x05, 0x22};
    // This one fits both codecs, so in the H.265 row below the decision has to come from its
    // neighbours.
    const Bytes sei264 = {0x06, 0x05, 0x10};
    // A start that fits only another stream outweighs what follows: after the program stream
    // header, three payloads that each read as H.264 still give kOther.
    struct Row {
        const char* what;
        std::vector<Bytes> payloads;
        RtpVideoUnpacker::Kind kind;
    } rows[] = {
        {"H.264 joined inside a fragmented unit",
         {later, later, last, idrStart, later},
         RtpVideoUnpacker::kH264},
        {"H.265 slices and SEI, which read as H.264 one by one",
         {trail, sei264, sei265, trail, trail},
         RtpVideoUnpacker::kH265},
        {"transport stream", {Ts(1316), Ts(1316)}, RtpVideoUnpacker::kOther},
        {"program stream, later pieces looking like H.264",
         {{0x00, 0x00, 0x01, 0xBA, 0x44}, {0x67, 0x42}, {0x67, 0x42}, {0x67, 0x42}},
         RtpVideoUnpacker::kOther},
        {"pieces of a stream of no codec",
         {{0x80, 0x11}, {0x67, 0x42}, {0xFF, 0x01}},
         RtpVideoUnpacker::kOther},
        {"JPEG pictures", {Jpeg(0), Jpeg(992), Jpeg(1984)}, RtpVideoUnpacker::kJpeg},
    };
    for (const Row& row : rows) {
        // Each row needs its own unpacker, because the kind and the held payloads carry over from
        // call to call.
        RtpVideoUnpacker unpacker;
        EXPECT_EQ(row.kind, Feed(unpacker, row.payloads).kind) << row.what;
    }

    // Held payloads are not lost: those of another stream go on in order, all of them.
    RtpVideoUnpacker ts;
    const Bytes piece = Ts(1316, 0, 0x33);
    // The first payload fits no kind and is held. The next one has seven sync bytes in step (1316
    // is 7 times 188) and settles the kind at once, which releases the held bytes ahead of it.
    Fed fed = Feed(ts, {{0x80, 0x01}, piece, piece});
    EXPECT_EQ(1, fed.held);
    Bytes all = {0x80, 0x01};
    all.insert(all.end(), piece.begin(), piece.end());
    all.insert(all.end(), piece.begin(), piece.end());
    EXPECT_EQ(all, fed.passedOn);

    RtpVideoUnpacker jpeg;
    fed = Feed(jpeg, {Jpeg(0), Jpeg(992), Jpeg(1984), Jpeg(0)});
    // The third payload settles the kind. From then on each one is reported as unsupported, and
    // the two held before it are dropped, since no bytes come out.
    EXPECT_EQ(2, fed.held);
    EXPECT_EQ(2, fed.unsupported);
    EXPECT_TRUE(fed.video.empty() && fed.passedOn.empty());
}

TEST(RtpVideoUnpacker, PayloadsBecomeAnnexB)
{
    struct Step {
        Bytes payload;
        Bytes annexB;
    };
    // The rebuilt header takes its upper bits from 0x7C and its type from the fragment header:
    // 0x60 and 0x05 give 0x65. In the aggregation, size 2 yields 68 CE and size 1 yields 06, each
    // behind its own start code; a size of 9 with one byte left yields nothing. The last fragment
    // follows an end bit, so it belongs to no unit and is dropped.
    const std::vector<Step> steps = {
        {{0x7C, 0x05, 0xEE}, {}},  // a fragment whose start was lost
        {{0x41, 0x9A, 0x02}, {}},  // a slice before the first parameter set
        {{0x67, 0x42, 0xC0}, {0, 0, 0, 1, 0x67, 0x42, 0xC0}},
        {{0x78, 0x00, 0x02, 0x68, 0xCE, 0x00, 0x01, 0x06}, {0, 0, 0, 1, 0x68, 0xCE, 0, 0, 0, 1, 0x06}},
        {{0x78, 0x00, 0x09, 0x68}, {}},  // aggregation cut short
        {{0x7C, 0x85, 0xAA, 0xBB}, {0, 0, 0, 1, 0x65, 0xAA, 0xBB}},
        {{0x7C, 0x05, 0xCC}, {0xCC}},
        {{0x7C, 0x45, 0xDD}, {0xDD}},
        {{0x7C, 0x05, 0xEE}, {}},
    };
    std::vector<Bytes> payloads;
    Bytes expected;
    for (const Step& s : steps) {
        payloads.push_back(s.payload);
        expected.insert(expected.end(), s.annexB.begin(), s.annexB.end());
    }
    RtpVideoUnpacker unpacker;
    Fed fed = Feed(unpacker, payloads);
    EXPECT_EQ(RtpVideoUnpacker::kH264, fed.kind);
    // The first two payloads wait for the third to settle the kind, and neither of them adds any
    // bytes once it has.
    EXPECT_EQ(2, fed.held);
    EXPECT_EQ(expected, fed.video);
    // Wherever the stream was joined, a player is given nothing before the first parameter set.
    const Bytes slice = {0x41, 0x9A, 0x02};
    const Bytes pps = {0x68, 0xCE, 0x38};
    const Bytes sps = {0x67, 0x42, 0xC0};
    RtpVideoUnpacker joined;
    // The unit 0x68 is a parameter set too, but it does not open the gate: all before 0x67 is
    // dropped, the complete fragmented unit included.
    fed = Feed(joined, {slice, pps, slice, {0x7C, 0x85, 0xAA}, {0x7C, 0x45, 0xBB}, sps, slice});
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0x67, 0x42, 0xC0, 0, 0, 0, 1, 0x41, 0x9A, 0x02}), fed.video);

    RtpVideoUnpacker hevc;
    // A fragment of an IDR picture (type 19): the unit header is rebuilt from the fragment header.
    fed = Feed(hevc, {{0x40, 0x01, 0x0C, 0x01}, {0x62, 0x01, 0x93, 0xAF}, {0x62, 0x01, 0x53, 0xB0}});
    EXPECT_EQ(RtpVideoUnpacker::kH265, fed.kind);
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0x40, 0x01, 0x0C, 0x01, 0, 0, 0, 1, 0x26, 0x01, 0xAF, 0xB0}), fed.video);
}

TEST(RtpVideoUnpacker, AStreamThatStopsFittingItsKindIsLookedAtAgain)
{
    RtpVideoUnpacker unpacker;
    const Bytes sps = {0x67, 0x42, 0xC0};
    ASSERT_EQ(RtpVideoUnpacker::kH264, Feed(unpacker, {sps, sps, sps}).kind);
    // Enough payloads to give up the old kind, plus enough to vote for the new one. Fewer could
    // end the run while the stream is still undecided.
    std::vector<Bytes> hevc(RtpVideoUnpacker::kMisfitsToRecheck + RtpVideoUnpacker::kVotesToDecide,
                            Bytes{0x02, 0x01, 0xD0});
    const Fed fed = Feed(unpacker, hevc);
    EXPECT_EQ(RtpVideoUnpacker::kH265, fed.kind);
    EXPECT_FALSE(fed.video.empty());

    // An undecided run that never settles is not held for ever.
    RtpVideoUnpacker ambiguous;
    // This payload fits both codecs, so the votes stay level however many arrive. Reaching the
    // limit of held payloads forces a decision, and H.264 wins the tie.
    std::vector<Bytes> sei(RtpVideoUnpacker::kMaxHeldPayloads, Bytes{0x06, 0x05, 0x10});
    EXPECT_EQ(RtpVideoUnpacker::kH264, Feed(ambiguous, sei).kind);
}

// Names match in either case, as "h265" shows. An unknown name or null gives kUndecided, which
// fixes nothing.
TEST(RtpVideoUnpacker, TheDescriptionsEncodingNameFixesTheKind)
{
    struct Row {
        const char* name;
        RtpVideoUnpacker::Kind kind;
    } rows[] = {{"H264", RtpVideoUnpacker::kH264},      {"h265", RtpVideoUnpacker::kH265},
                {"HEVC", RtpVideoUnpacker::kH265},      {"JPEG", RtpVideoUnpacker::kJpeg},
                {"MP2T", RtpVideoUnpacker::kOther},     {"VP8", RtpVideoUnpacker::kUndecided},
                {nullptr, RtpVideoUnpacker::kUndecided}};
    for (const Row& row : rows)
        EXPECT_EQ(row.kind, RtpVideoUnpacker::KindOfEncoding(row.name)) << (row.name ? row.name : "null");

    // Named H.265, payloads are unpacked at once, also one that reads as H.264 too.
    RtpVideoUnpacker unpacker;
    // The name has to be set before the first payload, otherwise that payload would be held for
    // the vote.
    unpacker.SetEncodingName("H265");
    const Fed fed = Feed(unpacker, {{0x40, 0x01, 0x0C}, {0x06, 0x05, 0x10}});
    EXPECT_EQ(0, fed.held);
    EXPECT_EQ((Bytes{0, 0, 0, 1, 0x40, 0x01, 0x0C, 0, 0, 0, 1, 0x06, 0x05, 0x10}), fed.video);
}

}  // namespace
