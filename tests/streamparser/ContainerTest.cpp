/*
 * Checks the parser's index of MP4, AVI, ASF and Matroska files against the packets ffprobe lists
 * for the same media. IndexFile runs a file parser until its index is done and leaves the handle
 * open, because reading frames back needs it; the caller closes it. ExpectAgreement then pairs the
 * records of each kind with ffprobe's packets in file order and compares position, size and key
 * flag. ASF has a comparison of its own, since its audio may be cut differently, and one AVI file
 * also goes through the stream parser in blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SPFileTestUtil.h"
#include "SPMedia.h"
#include "SPTestUtil.h"

namespace {

// The two lists run in parallel: entries[k] says where the frame described by records[k] lies.
// SP_ReadFrameData is given both.
struct Indexed {
    std::vector<SP_IndexEntry> entries;
    std::vector<SP_FrameInfo> records;
};

// The handle is stored before it is checked, so after a failed creation the caller finds 0 there
// and an empty result.
Indexed IndexFile(const std::string& path, int* handle)
{
    Indexed out;
    IndexWatcher watcher;
    int h = SP_CreateFileParser(path.c_str(), IndexWatcher::Callback, &watcher);
    *handle = h;
    if (h == 0) {
        return out;
    }
    // The count is final only once indexing is done. The wait also keeps the watcher, a local the
    // callback points to, alive while the index is being built.
    EXPECT_TRUE(watcher.WaitDone());
    int count = 0;
    SP_GetFrameCount(h, -1, &count);
    out.entries.resize(static_cast<size_t>(count));
    out.records.resize(static_cast<size_t>(count));
    int copied = 0;
    if (count > 0) {
        SP_GetIndexList(h, -1, out.entries.data(), out.records.data(), count, &copied);
    }
    return out;
}

// Compares one file's index with ffprobe's packets of each kind: count, key frames, file positions
// and sizes (a key frame's size may grow by its parameter-set prefix, audio by its ADTS header).
struct Layout {
    // With 8 here, a 1000-byte packet of ffprobe's must appear as a record of 1008 bytes.
    int videoExtra;              // bytes a record adds to ffprobe's packet (a chunk header, say)
    int audioExtra;              // the same for audio (an ADTS header, a chunk header)
    bool keyGrows;               // key frames may grow by a parameter-set prefix
    bool payloadPositions;       // ffprobe names the payload's position, not the frame's
    bool checkPositions = true;  // false where ffprobe names the block, not the frame
};

void ExpectAgreement(const std::string& file, const Layout& layout)
{
    std::string path = SPMediaPath(file);
    auto packets = ProbePackets(path);
    int h = 0;
    Indexed index = IndexFile(path, &h);
    ASSERT_GT(h, 0) << file;
    for (int type : {1, 2}) {
        std::vector<ProbePacket> theirs;
        for (const auto& p : packets) {
            if (p.codecType == (type == 1 ? "video" : "audio")) {
                theirs.push_back(p);
            }
        }
        // Pairing by position number needs both lists in the same order, and the index is taken to
        // be in file order, so ffprobe's packets are put in that order too.
        std::sort(theirs.begin(), theirs.end(),
                  [](const ProbePacket& a, const ProbePacket& b) { return a.pos < b.pos; });
        std::vector<size_t> ours;
        for (size_t k = 0; k < index.records.size(); ++k) {
            // ffmpeg's AVI muxer writes empty chunks for dropped pictures; ffprobe does not list them.
            if (index.records[k].nType == type && index.records[k].nPayloadLength > 0) {
                ours.push_back(k);
            }
        }
        // Must end the check on a mismatch, because the loop below uses one k for both lists and
        // would run past the shorter one.
        ASSERT_EQ(ours.size(), theirs.size()) << file << " type " << type;
        for (size_t k = 0; k < ours.size(); ++k) {
            const SP_FrameInfo& r = index.records[ours[k]];
            const SP_IndexEntry& e = index.entries[ours[k]];
            if (layout.checkPositions) {
                EXPECT_EQ(layout.payloadPositions ? e.nPayloadOffset : e.nFrameOffset, theirs[k].pos)
                    << file << " " << k;
            } else {
                // The block starts before the frame it holds, so the frame's offset has to be
                // strictly greater.
                EXPECT_GT(e.nFrameOffset, theirs[k].pos) << file << " " << k;
            }
            if (type == 1) {
                EXPECT_EQ(r.nSubType == 0, theirs[k].key) << file << " " << k;
                // A prefix of parameter sets has no fixed length, so for such key frames only the
                // lower bound can be checked. Other pictures must match exactly.
                if (r.nSubType == 0 && layout.keyGrows) {
                    EXPECT_GE(r.nFrameLength, theirs[k].size + layout.videoExtra) << file << " " << k;
                } else {
                    EXPECT_EQ(r.nFrameLength, theirs[k].size + layout.videoExtra) << file << " " << k;
                }
            } else {
                EXPECT_EQ(r.nFrameLength, theirs[k].size + layout.audioExtra) << file << " " << k;
            }
            // Every frame reads back with the bytes the index described.
            SP_FrameInfo back = r;
            // Reads into a copy, which leaves r as the index gave it for the comparison that
            // follows.
            ASSERT_EQ(SP_ReadFrameData(h, &e, &back), 0) << file << " " << k;
            ASSERT_NE(back.pFrame, nullptr);
            EXPECT_EQ(back.nFrameLength, r.nFrameLength);
            // MP4 stores H.264 units behind a length, not a start code, so this shows that the
            // payload was rewritten to the form 0 0 0 1.
            if (type == 1 && (r.nEncodeType == 2 || r.nEncodeType == 4)) {
                EXPECT_EQ(back.pPayload[0], 0);
                EXPECT_EQ(back.pPayload[3], 1) << "start-code form";
            }
            // An extra of 7 bytes stands for an ADTS header, whose sync word begins with 0xFF.
            if (type == 2 && layout.audioExtra == 7) {
                EXPECT_EQ(back.pFrame[0], 0xFF);
            }
        }
    }
    SP_Close(h);
}

}  // namespace

TEST(SPContainerTest, Mp4AgreesWithFfprobe)
{
    for (const char* file : {"h264_aac.mp4", "h264_faststart.mp4", "h264_vfr.mp4"}) {
        // Audio grows by the 7 bytes of its ADTS header and key frames may grow too. Positions are
        // compared, as that field keeps its default.
        ExpectAgreement(file, {0, 7, true, false});
    }
    int h = 0;
    Indexed index = IndexFile(SPMediaPath("h264_aac.mp4"), &h);
    ASSERT_FALSE(index.records.empty());
    const SP_FrameInfo* video = nullptr;
    for (const auto& r : index.records) {
        if (r.nType == 1) {
            video = &r;
            break;
        }
    }
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->nStreamType, 15);
    EXPECT_EQ(video->nWidth, 320);
    EXPECT_EQ(video->nHeight, 240);
    EXPECT_EQ(video->nFrameRate, 25);
    int percent = 0;
    EXPECT_EQ(SP_GetProcess(h, &percent), 0);
    EXPECT_EQ(percent, 100);
    SP_Close(h);
}

TEST(SPContainerTest, Mp4WithoutMovieIsRefused)
{
    TempFile file("nomoov.mp4");
    // A box starts with its size, high byte first, and the size includes the 8 bytes of size and
    // type. Both boxes are therefore 16 long, while the free box claims 4, less than its own
    // header.
    std::vector<uint8_t> ftyp = {0, 0, 0, 16, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0};
    std::vector<uint8_t> mdat = {0, 0, 0, 16, 'm', 'd', 'a', 't', 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<uint8_t> tiny = {0, 0, 0, 4, 'f', 'r', 'e', 'e'};
    file.Write({ftyp, mdat});
    IndexWatcher watcher;
    int h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &watcher);
    // Creation succeeds even without a movie box. The refusal shows only after indexing, as error
    // 9 and a count of 0.
    ASSERT_GT(h, 0);
    ASSERT_TRUE(watcher.WaitDone());
    EXPECT_EQ(SP_GetLastError(h), 9);
    int count = -1;
    EXPECT_EQ(SP_GetFrameCount(h, -1, &count), 0);
    EXPECT_EQ(count, 0);
    SP_Close(h);
    // The same path is written again, which is why the first parser is closed before. The
    // undersized box must not keep indexing from coming to its end.
    file.Write({ftyp, tiny, mdat});
    IndexWatcher again;
    h = SP_CreateFileParser(file.Path().c_str(), IndexWatcher::Callback, &again);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(again.WaitDone());
    EXPECT_EQ(SP_GetLastError(h), 9);
    SP_Close(h);
}

TEST(SPContainerTest, AviAgreesWithFfprobe)
{
    for (const char* file : {"h264_pcm.avi", "mpeg4_mp3.avi"}) {
        // A chunk header is 8 bytes, four of id and four of size. The records include it while
        // ffprobe counts and locates the payload alone, hence the extras and the payload
        // positions.
        ExpectAgreement(file, {8, 8, false, true});
    }
    int h = 0;
    Indexed index = IndexFile(SPMediaPath("mpeg4_mp3.avi"), &h);
    ASSERT_FALSE(index.records.empty());
    for (const auto& r : index.records) {
        EXPECT_EQ(r.nStreamType, 14);
        if (r.nType == 1) {
            EXPECT_EQ(r.nEncodeType, 1);
            EXPECT_EQ(r.nWidth, 320);
            EXPECT_EQ(r.nFrameRate, 25);
        } else {
            EXPECT_EQ(r.nSampleRate, 48000);
        }
    }
    SP_Close(h);
}

TEST(SPContainerTest, AviStreamAgreesWithFfprobe)
{
    std::string path = SPMediaPath("h264_pcm.avi");
    auto bytes = ReadWholeFile(path);
    auto packets = ProbePackets(path);
    std::vector<ProbePacket> video;
    for (const auto& p : packets) {
        if (p.codecType == "video") {
            video.push_back(p);
        }
    }
    // Block 0 hands over the whole file at once. Blocks of 4096 cut chunks at arbitrary places,
    // and the pictures found must be the same.
    for (size_t block : {0u, 4096u}) {
        int h = SP_CreateStreamParser(1048576);
        std::vector<SP_FrameInfo> pictures;
        for (size_t at = 0; at < bytes.size(); at += (block ? block : bytes.size())) {
            size_t n = std::min(block ? block : bytes.size(), bytes.size() - at);
            SP_ParseData(h, bytes.data() + at, static_cast<int>(n));
            SP_FrameInfo f;
            // Takes out every finished frame before the next block goes in, since one block can
            // complete several.
            while (SP_GetOneFrame(h, &f) == 0) {
                if (f.nType == 1 && f.nCheckResult == 0) {
                    pictures.push_back(f);
                }
            }
        }
        SP_Close(h);
        // Chunks up to idx1, which ends the movi list.
        ASSERT_EQ(pictures.size(), video.size()) << block;
        // The parser is closed by now, so only the numbers in the copied records are used, not
        // their pointers.
        for (size_t k = 0; k < pictures.size(); ++k) {
            EXPECT_EQ(pictures[k].nPayloadLength, video[k].size) << k;
            EXPECT_EQ(pictures[k].nFrameRate, 25);
            EXPECT_EQ(pictures[k].nWidth, 320);
            EXPECT_EQ(pictures[k].nSubType == 0, video[k].key) << k;
        }
    }
}

TEST(SPContainerTest, AsfAgreesWithFfprobe)
{
    std::string path = SPMediaPath("h264_wma.asf");
    auto packets = ProbePackets(path);
    int h = 0;
    Indexed index = IndexFile(path, &h);
    ASSERT_GT(h, 0);
    std::vector<ProbePacket> video;
    std::vector<ProbePacket> audio;
    for (const auto& p : packets) {
        (p.codecType == "video" ? video : audio).push_back(p);
    }
    std::vector<size_t> pictures;
    std::vector<size_t> sounds;
    // Whatever is not a picture counts as sound here, so a record of another type would upset the
    // byte totals below.
    for (size_t k = 0; k < index.records.size(); ++k) {
        (index.records[k].nType == 1 ? pictures : sounds).push_back(k);
    }
    ASSERT_EQ(pictures.size(), video.size());
    for (size_t k = 0; k < pictures.size(); ++k) {
        SP_FrameInfo r = index.records[pictures[k]];
        EXPECT_EQ(r.nStreamType, 9);
        EXPECT_EQ(r.nEncodeType, 4);
        EXPECT_EQ(r.nWidth, 320);
        EXPECT_EQ(r.nHeight, 240);
        EXPECT_EQ(r.nSubType == 0, video[k].key) << k;
        EXPECT_EQ(r.nFrameLength, video[k].size) << k;
        // The first picture's rate is left open; from the second on it has to be 25.
        if (k > 0) {
            EXPECT_EQ(r.nFrameRate, 25) << k;
        }
        // The read below writes into r, so the indexed length is kept aside to compare with.
        const int64_t length = r.nFrameLength;
        ASSERT_EQ(SP_ReadFrameData(h, &index.entries[pictures[k]], &r), 0);
        EXPECT_EQ(r.nFrameLength, length);
    }
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(index.records[sounds[0]].nSampleRate, 48000);
    int64_t ours = 0;
    int64_t theirs = 0;
    for (size_t k : sounds) {
        ours += index.records[k].nFrameLength;
    }
    for (const auto& p : audio) {
        theirs += p.size;
    }
    // The audio payloads carry the same bytes as ffprobe's packets, however they are cut.
    EXPECT_EQ(ours, theirs);
    SP_Close(h);
}

TEST(SPContainerTest, MkvAgreesWithFfprobe)
{
    // The last value turns off the exact position check, because ffprobe gives the block's
    // position for Matroska. Audio again gains 7 bytes.
    ExpectAgreement("h264_aac.mkv", {0, 7, true, false, false});
    int h = 0;
    Indexed index = IndexFile(SPMediaPath("h264_aac.mkv"), &h);
    ASSERT_FALSE(index.records.empty());
    for (const auto& r : index.records) {
        EXPECT_EQ(r.nStreamType, 19);
        if (r.nType == 1) {
            EXPECT_EQ(r.nEncodeType, 4);
            EXPECT_EQ(r.nWidth, 320);
            EXPECT_EQ(r.nHeight, 240);
            EXPECT_EQ(r.nFrameRate, 25);
        } else {
            EXPECT_EQ(r.nEncodeType, 26);
            EXPECT_EQ(r.nSampleRate, 48000);
        }
    }
    // The Segment ends at the end of the file.
    EXPECT_EQ(SP_GetLastError(h), 0);
    SP_Close(h);
}
