/*
 * Turns track descriptions into a complete movie file held in memory. Mp4File lays the samples of
 * each track into mdat as one chunk, notes where each chunk begins, and then writes the tables in
 * moov that lead back to them. Boxes are nested from the inside out, since Box needs the finished
 * body to know its size.
 */
#pragma once
// Small ISO base media files built box by box for the MP4 reader's cases.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

inline void PutBE32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int s = 24; s >= 0; s -= 8) {
        v.push_back(static_cast<uint8_t>(x >> s));
    }
}

// The size field counts its own 8-byte header too: a body of 8 bytes gives a box of 16.
inline std::vector<uint8_t> Box(const char* type, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    PutBE32(out, static_cast<uint32_t>(body.size() + 8));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// One track of a movie: its samples are stored one after another in one chunk.
struct Mp4TrackSpec {
    bool video = true;
    // Stored as given, so video samples must already have a 4-byte length in front of each NAL
    // unit.
    std::vector<std::vector<uint8_t>> samples;
    uint32_t timescale = 25;
    uint32_t delta = 1;
    std::vector<uint32_t> sync;  // 1-based; no stss box when empty
    bool constantSize = false;   // one size for every sample
    // AAC LC, sampling index 4, two channels.
    std::vector<uint8_t> audioConfig = {0x12, 0x10};
};

// The avcC of every video track: SPS 67 42 00 1E, PPS 68 CE.
inline const std::vector<uint8_t>& Mp4Sps()
{
    static const std::vector<uint8_t> sps = {0x67, 0x42, 0, 0x1E};
    return sps;
}
inline const std::vector<uint8_t>& Mp4Pps()
{
    static const std::vector<uint8_t> pps = {0x68, 0xCE};
    return pps;
}

inline std::vector<uint8_t> Mp4SampleEntry(const Mp4TrackSpec& t)
{
    if (t.video) {
        // A visual sample entry has 78 bytes of fixed fields before its child boxes. Width is at
        // 24 and height at 26, both big-endian: 320 is 1, 64.
        std::vector<uint8_t> entry(78, 0);
        entry[24] = 320 >> 8;
        entry[25] = 320 & 0xFF;
        entry[27] = 240;
        // 0xFF declares 4-byte NAL lengths and 0xE1 one SPS. The SPS length 4 here and the PPS
        // length 2 below are written out, so they must change along with Mp4Sps and Mp4Pps.
        std::vector<uint8_t> avcc = {1, 0x42, 0, 0x1E, 0xFF, 0xE1, 0, 4};
        avcc.insert(avcc.end(), Mp4Sps().begin(), Mp4Sps().end());
        avcc.insert(avcc.end(), {1, 0, 2});
        avcc.insert(avcc.end(), Mp4Pps().begin(), Mp4Pps().end());
        return Box("avc1", Joined({entry, Box("avcC", avcc)}));
    }
    std::vector<uint8_t> entry(28, 0);
    entry[17] = 2;           // channels
    entry[19] = 16;          // bits
    entry[24] = 48000 >> 8;  // 48000 Hz in 16.16
    entry[25] = 48000 & 0xFF;
    const uint8_t n = static_cast<uint8_t>(t.audioConfig.size());
    // Nested descriptors with one-byte lengths. The decoder part has 13 fixed bytes, then a tag, a
    // length and n config bytes. The outer 23 + n adds 3 bytes of its own, the 2-byte head of the
    // decoder part and the 3 closing bytes. One-byte lengths stop at 127, so n can be at most 104.
    std::vector<uint8_t> esds = {0, 0, 0, 0, 3, uint8_t(23 + n), 0, 1, 0, 4, uint8_t(13 + 2 + n), 0x40, 0x15};
    esds.insert(esds.end(), 11, 0);
    esds.insert(esds.end(), {5, n});
    esds.insert(esds.end(), t.audioConfig.begin(), t.audioConfig.end());
    esds.insert(esds.end(), {6, 1, 2});
    return Box("mp4a", Joined({entry, Box("esds", esds)}));
}

// ftyp, the boxes given, mdat with every track's samples, then moov.
inline std::vector<uint8_t> Mp4File(const std::vector<Mp4TrackSpec>& tracks, uint32_t nextTrackId = 0,
                                    const std::vector<uint8_t>& before = {})
{
    const std::vector<uint8_t> ftyp = Box("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0});
    std::vector<uint8_t> data;
    std::vector<uint32_t> chunks;
    for (const auto& t : tracks) {
        // Offsets count from the start of the file: 16 bytes of ftyp, the extra boxes, 8 for the
        // mdat header, then the samples so far. With no extra boxes the first chunk is at 24, and
        // after one 7-byte sample the next is at 31. As moov comes last, its size does not shift
        // them.
        chunks.push_back(static_cast<uint32_t>(ftyp.size() + before.size() + 8 + data.size()));
        for (const auto& s : t.samples) {
            data.insert(data.end(), s.begin(), s.end());
        }
    }
    std::vector<uint8_t> mvhd(100, 0);
    const uint32_t next = nextTrackId != 0 ? nextTrackId : static_cast<uint32_t>(tracks.size() + 1);
    for (int k = 0; k < 4; ++k) {
        // The next track ID is the last field of mvhd, big-endian at bytes 96 to 99.
        mvhd[96 + k] = static_cast<uint8_t>(next >> (24 - 8 * k));
    }
    std::vector<uint8_t> traks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Mp4TrackSpec& t = tracks[i];
        const uint32_t n = static_cast<uint32_t>(t.samples.size());
        std::vector<uint8_t> mdhd(24, 0);
        for (int k = 0; k < 4; ++k) {
            mdhd[12 + k] = static_cast<uint8_t>(t.timescale >> (24 - 8 * k));
        }
        std::vector<uint8_t> hdlr(24, 0);
        const char* kind = t.video ? "vide" : "soun";
        // Puts the handler type at byte 8. The insertion makes the body 28 bytes, so it is cut
        // back to 24.
        hdlr.insert(hdlr.begin() + 8, kind, kind + 4);
        hdlr.resize(24);
        std::vector<uint8_t> stsd = {0, 0, 0, 0, 0, 0, 0, 1};
        stsd = Joined({stsd, Mp4SampleEntry(t)});
        // One run: all n samples last the same delta.
        std::vector<uint8_t> stts = {0, 0, 0, 0, 0, 0, 0, 1};
        PutBE32(stts, n);
        PutBE32(stts, t.delta);
        // One entry: from chunk 1 on, n samples per chunk with sample description 1.
        std::vector<uint8_t> stsc = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1};
        PutBE32(stsc, n);
        PutBE32(stsc, 1);
        std::vector<uint8_t> stsz = {0, 0, 0, 0};
        // A size of 0 says that a list of sizes follows. The test of n keeps samples[0] from being
        // read on an empty track.
        PutBE32(stsz, t.constantSize && n ? static_cast<uint32_t>(t.samples[0].size()) : 0);
        PutBE32(stsz, n);
        if (!t.constantSize) {
            for (const auto& s : t.samples) {
                PutBE32(stsz, static_cast<uint32_t>(s.size()));
            }
        }
        std::vector<uint8_t> stco = {0, 0, 0, 0, 0, 0, 0, 1};
        PutBE32(stco, chunks[i]);
        std::vector<uint8_t> table = Joined({Box("stsd", stsd), Box("stts", stts)});
        // Under the format's rules a track without stss has key frames throughout, so an empty
        // list is not the same as a box with no entries.
        if (!t.sync.empty()) {
            std::vector<uint8_t> stss = {0, 0, 0, 0};
            PutBE32(stss, static_cast<uint32_t>(t.sync.size()));
            for (uint32_t s : t.sync) {
                PutBE32(stss, s);
            }
            table = Joined({table, Box("stss", stss)});
        }
        table = Joined({table, Box("stsc", stsc), Box("stsz", stsz), Box("stco", stco)});
        auto minf = Box("minf", Box("stbl", table));
        traks =
            Joined({traks, Box("trak", Box("mdia", Joined({Box("mdhd", mdhd), Box("hdlr", hdlr), minf})))});
    }
    auto moov = Box("moov", Joined({Box("mvhd", mvhd), traks}));
    return Joined({ftyp, before, Box("mdat", data), moov});
}
