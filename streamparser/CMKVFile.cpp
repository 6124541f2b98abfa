/*
 * Indexes a Matroska file and hands its frames out again on request. Index finds the EBML header,
 * enters the Segment behind it and steps from element to element; the track list has to be known
 * before a Cluster is read, because MakeFrameRecord takes kind and codec from it. ReadCluster cuts
 * blocks into frames, and for each one kept MakeFrameRecord notes track and stored size in
 * m_frames under its file position and passes a record to the sink. ReadFrame later uses that
 * position to read the bytes through a file handle of its own and puts the codec header back in
 * front. Both sides share m_frames under m_mutex.
 */
#include "streamparser/CMKVFile.h"

#include <cstring>
#include <new>

#include "streamparser/SPUtil.h"

namespace {

// Element IDs are compared with their length marker left in, which is how MKVReadElementId returns
// them.
constexpr uint32_t kEbml = 0x1A45DFA3;
constexpr uint32_t kSegment = 0x18538067;
constexpr uint32_t kSeekHead = 0x114D9B74;
constexpr uint32_t kTracks = 0x1654AE6B;
constexpr uint32_t kCluster = 0x1F43B675;
constexpr int kScan = 1024 * 1024;
// Bounds what is loaded into memory in one piece, and keeps the casts of sizes to int for Read
// within range.
constexpr uint64_t kMaxElement = 64u * 1024 * 1024;
// As long as the four-byte length prefix it replaces, so ConvertH264 can work in place and a frame
// keeps its size.
const uint8_t kStart[4] = {0, 0, 0, 1};

// Index 4 gives 44100; an index outside 0 to 11 gives the fallback, which is the rate from the
// track entry.
int AacRate(int index, int fallback)
{
    static const int kRates[12] = {96000, 88200, 64000, 48000, 44100, 32000,
                                   24000, 22050, 16000, 12000, 11025, 8000};
    return index >= 0 && index < 12 ? kRates[index] : fallback;
}

}  // namespace

CMKVFile::~CMKVFile()
{
    // Only the handle opened by Index is closed here; the file the caller passed to Index is left
    // alone.
    if (m_own) {
        m_own->Close();
    }
}

// Returns the file offset of the EBML ID, or -1 when reading fails, the file ends or Stop was
// called. Bytes in front of the header are tolerated, so later offsets must be counted from the
// returned one and not from zero.
int64_t CMKVFile::FindEbmlHeader(IFileManipulate* f)
{
    std::vector<uint8_t> buffer(kScan);
    int64_t at = 0;
    while (!m_bStop) {
        if (!f->Seek(at, 0)) {
            return -1;
        }
        int n = f->Read(buffer.data(), kScan);
        if (n <= 0) {
            return -1;
        }
        // The ID starts with 1A, so the FF filling cannot complete a match before four real bytes
        // have been shifted in.
        uint32_t window = 0xFFFFFFFFu;
        for (int i = 0; i < n; ++i) {
            window = (window << 8) | buffer[static_cast<size_t>(i)];
            if (window == kEbml) {
                // i stands on the last of the four ID bytes: a match at i = 3 in the first chunk
                // returns offset 0.
                return at + i - 3;
            }
            if (window == kSegment) {
                break;
            }
        }
        at += n;
    }
    return -1;
}

void CMKVFile::ReadEbmlHeader(IFileManipulate* f, int64_t body, uint64_t size)
{
    // The header holds a few short elements; a larger one is not read.
    constexpr uint64_t kMaxHeader = 1024 * 1024;
    // A header that is too large, empty or unreadable becomes zero bytes. Indexing goes on
    // regardless, because the DocType decides nothing.
    std::vector<uint8_t> bytes(static_cast<size_t>(size < kMaxHeader ? size : 0));
    if (bytes.empty() || !f->Seek(body, 0) ||
        f->Read(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size()))
        bytes.clear();
    m_ebmlHeader.ReadHeaderChildren(bytes.data(), bytes.size());
}

// Reads the ID and size of the element at file offset `at`. The body starts at at + idLength +
// sizeLength. False means that no usable element begins there, and the outputs must not be used
// then.
bool CMKVFile::ReadHead(IFileManipulate* f, int64_t at, uint32_t* id, int* idLength, uint64_t* size,
                        int* sizeLength)
{
    uint8_t head[20];
    std::memset(head, 0, sizeof(head));
    if (!f->Seek(at, 0)) {
        return false;
    }
    // Twenty bytes hold a four-byte ID and an eight-byte size with room to spare. A shorter read
    // near the end of the file is fine, because both parsers are limited to the n bytes that
    // arrived.
    int n = f->Read(head, 20);
    if (n <= 0) {
        return false;
    }
    *id = MKVReadElementId(head, static_cast<size_t>(n), idLength);
    if (*id == 0) {
        return false;
    }
    *sizeLength = MKVReadVint(head + *idLength, static_cast<size_t>(n - *idLength), size);
    return *sizeLength != 0;
}

// The first entry with the number wins. The pointer leads into the track vector; null means an
// unknown number, for which callers substitute an empty MKVTrackInfo with kind and codec 0.
const MKVTrackInfo* CMKVFile::FindTrack(int number) const
{
    for (const MKVTrackInfo& t : m_trackObject.Tracks()) {
        if (t.number == number) {
            return &t;
        }
    }
    return nullptr;
}

// Returns the full length of the element so the walk can continue behind it, or 0 when no
// acceptable Tracks element is at this offset. A failed read of the body still returns the length
// but leaves m_bTracksRead false, so another Tracks element can be tried.
int64_t CMKVFile::ReadTracks(IFileManipulate* f, int64_t at)
{
    uint32_t id = 0;
    int idLength = 0;
    uint64_t size = 0;
    int sizeLength = 0;
    if (!ReadHead(f, at, &id, &idLength, &size, &sizeLength) || id != kTracks || size > kMaxElement) {
        return 0;
    }
    // The buffer includes the element's own head, because codecPrivateOffset counts from the first
    // byte of the Tracks element.
    int64_t total = idLength + sizeLength + static_cast<int64_t>(size);
    std::vector<uint8_t> buffer(static_cast<size_t>(total));
    if (!f->Seek(at, 0) || f->Read(buffer.data(), static_cast<int>(total)) != static_cast<int>(total)) {
        return total;
    }
    // Set before parsing: once the bytes are in, no second Tracks element is read, whatever
    // ReadTrackEntries returns.
    m_bTracksRead = true;
    m_nTracksAt = at;
    if (m_trackObject.ReadTrackEntries(buffer.data(), buffer.size()) == 0) {
        for (const MKVTrackInfo& t : m_trackObject.Tracks()) {
            // CodecPrivate data that would reach past the element is left out; such a track has no
            // map entry and CodecHeader gives nothing for it.
            if (t.codecPrivateLength > 0 && t.codecPrivateOffset + t.codecPrivateLength <= buffer.size()) {
                const uint8_t* p = buffer.data() + t.codecPrivateOffset;
                m_codecPrivate[t.number].assign(p, p + t.codecPrivateLength);
            }
        }
    }
    return total;
}

// Gives the bytes a decoder needs before an intra frame: start-coded parameter sets for codec 4,
// CodecPrivate unchanged for codec 1. Codec 26 gets nothing here, since its CodecPrivate is turned
// into an ADTS header in ReadFrame.
std::vector<uint8_t> CMKVFile::CodecHeader(const MKVTrackInfo& track)
{
    auto it = m_codecPrivate.find(track.number);
    if (it == m_codecPrivate.end()) {
        return {};
    }
    if (track.codec == 4) {
        return MKVAvcHeader(it->second.data(), it->second.size());
    }
    if (track.codec == 1) {
        return it->second;
    }
    return {};
}

// Returns 7, 5 or 1, or -1 when none of these NAL types occurs. For 00 00 00 05 65 ... the length
// is 5, the type is 0x65 & 0x1F = 5, and the next prefix is expected at offset 9.
int CMKVFile::ConvertH264(std::vector<uint8_t>* frame)
{
    uint8_t* p = frame->data();
    size_t n = frame->size();
    int type = -1;
    for (size_t at = 0; at + 4 <= n;) {
        // The length has to be fetched before the start code overwrites it.
        uint32_t length = SPReadBE32(p + at);
        std::memcpy(p + at, kStart, 4);
        if (at + 4 < n && type < 0) {
            int nal = p[at + 4] & 0x1F;
            // The frame's kind is that of its first parameter set or slice; SEI and delimiters come first.
            if (nal == 7 || nal == 5 || nal == 1) {
                type = nal;
            }
        }
        // The loop condition keeps at + 4 within n, so the subtraction cannot wrap. A last unit
        // that claims too much ends the walk, with its start code already written and its bytes
        // kept.
        if (length > n - at - 4) {
            break;
        }
        at += 4 + length;
    }
    return type;
}

// Cuts one block into frames. `offset` is the block's place in the Cluster body, so the entries
// carry Cluster offsets. Lace sizes are checked before the first entry is pushed, so a damaged
// lace adds nothing.
void CMKVFile::SplitBlock(const uint8_t* b, size_t n, uint64_t offset, std::vector<BlockEntry>* out)
{
    if (n < 4) {
        return;
    }
    // The track number is read as a one-byte variable-length number, with its marker bit removed:
    // 0x81 is track 1. Two timecode bytes and the flags follow.
    uint8_t track = b[0] & 0x7F;
    int lacing = b[3] & 0x06;
    if (lacing == 0) {
        out->push_back({track, static_cast<uint32_t>(n - 4), offset + 4});
        return;
    }
    if (n < 5) {
        return;
    }
    // The stored value is the number of frames less one.
    size_t count = static_cast<size_t>(b[4]) + 1;
    std::vector<uint64_t> sizes;
    size_t at = 5;
    if (lacing == 0x04) {
        // Fixed-size lacing stores no sizes: 300 bytes after the five-byte head with 3 frames give
        // 100 bytes each.
        uint64_t each = (n - 5) / count;
        sizes.assign(count, each);
    } else if (lacing == 0x06) {
        // EBML lacing stores the first size in full and the following ones as signed differences:
        // 800, then -300, means 800 and 500. The last frame's size is not stored.
        uint64_t first = 0;
        int k = MKVReadVint(b + at, n - at, &first);
        if (k == 0) {
            return;
        }
        at += static_cast<size_t>(k);
        sizes.push_back(first);
        int64_t last = static_cast<int64_t>(first);
        for (size_t i = 1; i + 1 < count; ++i) {
            int64_t diff = 0;
            k = MKVReadSignedVint(b + at, n - at, &diff);
            if (k == 0) {
                return;
            }
            at += static_cast<size_t>(k);
            last += diff;
            if (last < 0) {
                return;
            }
            sizes.push_back(static_cast<uint64_t>(last));
        }
    } else {
        // Xiph lacing adds bytes up to the first one below 255: 255, 45 is 300, and exactly 255 is
        // written as 255, 0.
        for (size_t i = 0; i + 1 < count; ++i) {
            uint64_t size = 0;
            for (;;) {
                if (at >= n) {
                    return;
                }
                uint8_t v = b[at++];
                size += v;
                if (v < 255) {
                    break;
                }
            }
            sizes.push_back(size);
        }
    }
    if (lacing != 0x04) {
        uint64_t sum = 0;
        for (uint64_t s : sizes) {
            sum += s;
        }
        if (sum > n - at) {
            return;  // lace sizes that point outside the block
        }
        // The last frame takes what the others leave. The check above keeps this subtraction from
        // wrapping.
        sizes.push_back(n - at - sum);
    }
    uint64_t position = lacing == 0x04 ? 5 : at;
    for (uint64_t s : sizes) {
        if (position + s > n) {
            return;
        }
        out->push_back({track, static_cast<uint32_t>(s), offset + position});
        position += s;
    }
}

// Builds and reports the record of one frame; `position` is its absolute file offset and `bytes`
// its data in the Cluster buffer. AddIndex is called with m_mutex held, and pFrame points into
// m_output, which the next frame clears, so a sink that needs the bytes later has to copy them.
void CMKVFile::MakeFrameRecord(const BlockEntry& e, int64_t position, const uint8_t* bytes)
{
    SP_IndexEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.nPayloadOffset = entry.nFrameOffset = position;
    SP_FrameInfo r;
    std::memset(&r, 0, sizeof(r));
    const MKVTrackInfo* found = FindTrack(e.track);
    MKVTrackInfo track = found != nullptr ? *found : MKVTrackInfo();
    r.nType = track.kind;
    r.nEncodeType = track.codec;
    r.nStreamType = SP_STREAM_MKV;
    int size = static_cast<int>(e.size);
    int bytesToRead = 0;
    CSFAutoMutexLock lock(m_mutex);
    m_output.clear();
    if (track.kind == 1) {
        ++m_nVideoCount;
        r.nSequence = m_nVideoCount;
        r.nFrameRate = 25;
        r.nWidth = static_cast<int32_t>(track.pixelWidth);
        r.nHeight = static_cast<int32_t>(track.pixelHeight);
        if (track.codec == 4) {
            // ConvertH264 writes into its input, so it gets a copy and the Cluster buffer stays as
            // read.
            std::vector<uint8_t> frame(bytes, bytes + size);
            int first = ConvertH264(&frame);
            // Such a frame reaches neither m_frames nor the sink, though its sequence number has
            // been used up.
            if (first != 7 && first != 5 && first != 1) {
                return;  // no picture in the frame
            }
            r.nSubType = first == 1 ? SP_VIDEO_P : SP_VIDEO_I;
            if (r.nSubType == SP_VIDEO_I) {
                std::vector<uint8_t> header = CodecHeader(track);
                // A frame that already opens with the same parameter sets does not get them twice.
                // An empty header compares equal and adds nothing.
                if (frame.size() < header.size() ||
                    !std::equal(header.begin(), header.end(), frame.begin())) {
                    m_output = header;
                }
            }
            m_output.insert(m_output.end(), frame.begin(), frame.end());
            // The size stored in the file, without the header added above: ReadFrame reads this
            // many bytes and adds the header itself.
            bytesToRead = size;
        } else if (track.codec == 1) {
            bool intra = size > 4 && (bytes[4] & 0xC0) == 0;
            r.nSubType = intra ? SP_VIDEO_I : SP_VIDEO_P;
            if (intra) {
                m_output = CodecHeader(track);
            }
            m_output.insert(m_output.end(), bytes, bytes + size);
            bytesToRead = size;
        }
        if (!m_output.empty()) {
            r.pFrame = r.pPayload = m_output.data();
            r.nFrameLength = r.nPayloadLength = static_cast<int32_t>(m_output.size());
            if (track.codec == 1) {
                m_mpeg4.ParseFrameInfo(m_output.data(), r.nFrameLength, &r);
            }
        }
    } else if (track.kind == 2) {
        ++m_nAudioCount;
        r.nSequence = m_nAudioCount;
        r.nChannels = static_cast<int32_t>(track.channels);
        r.nBitsPerSample = static_cast<int32_t>(track.bitsPerSample);
        r.nSampleRate = static_cast<int32_t>(track.sampleRate);
        bytesToRead = size;
        // Audio records carry lengths only; pFrame stays null until ReadFrame supplies the data.
        if (track.codec == 14) {
            r.nPayloadLength = r.nFrameLength = size;
        } else if (track.codec == 26) {
            auto it = m_codecPrivate.find(track.number);
            SPAacConfigBits aac = it != m_codecPrivate.end()
                                      ? MKVAacConfig(it->second.data(), it->second.size())
                                      : SPAacConfigBits();
            r.nSampleRate = AacRate(aac.frequencyIndex, r.nSampleRate);
            // Seven bytes more for the ADTS header that ReadFrame puts in front: 200 stored bytes
            // are announced as 207.
            r.nPayloadLength = r.nFrameLength = size + 7;
        }
    }
    m_frames[position] = {e.track, bytesToRead};
    if (m_pSink != nullptr) {
        m_pSink->AddIndex(&entry, &r);
    }
}

// Returns the Cluster's length with its head, or 0 to make Index end the walk. The whole body is
// loaded first, so frames can be cut and examined without further file access.
int64_t CMKVFile::ReadCluster(IFileManipulate* f, int64_t at)
{
    uint32_t id = 0;
    int idLength = 0;
    uint64_t size = 0;
    int sizeLength = 0;
    if (!ReadHead(f, at, &id, &idLength, &size, &sizeLength)) {
        return 0;
    }
    int64_t fileSize = m_nFileSize;
    // Progress follows the Cluster's position: one at 50 MB of a 200 MB file reports 25.
    m_nProgress = fileSize > 0 ? static_cast<int>(at * 100 / fileSize) : 0;
    int64_t body = at + idLength + sizeLength;
    // A Cluster beyond what the file holds, or beyond any sane size, is damaged: the walk ends.
    if (size > kMaxElement || body + static_cast<int64_t>(size) > fileSize) {
        return 0;
    }
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    if (!f->Seek(body, 0) || f->Read(buffer.data(), static_cast<int>(size)) != static_cast<int>(size)) {
        return 0;
    }
    std::vector<BlockEntry> blocks;
    const uint8_t* p = buffer.data();
    size_t n = buffer.size();
    size_t offset = 0;
    while (offset < n) {
        int cl = 0;
        uint32_t cid = MKVReadElementId(p + offset, n - offset, &cl);
        uint64_t csize = 0;
        int csl = cid != 0 ? MKVReadVint(p + offset + cl, n - offset - static_cast<size_t>(cl), &csize) : 0;
        size_t payload = offset + static_cast<size_t>(cl + csl);
        // The test order matters: only when both ID and size were read is payload known to lie
        // within n, so that n - payload cannot wrap. A damaged child ends this loop, but blocks
        // found before it are still recorded.
        if (cid == 0 || csl == 0 || csize > n - payload) {
            break;
        }
        // A SimpleBlock lies directly in the Cluster, while a Block (A1) is wrapped in a
        // BlockGroup (A0). Both begin with the same four bytes, so SplitBlock serves both.
        if (cid == 0xA3) {
            SplitBlock(p + payload, static_cast<size_t>(csize), payload, &blocks);
        } else if (cid == 0xA0) {
            size_t g = payload;
            size_t end = payload + static_cast<size_t>(csize);
            while (g < end) {
                int gl = 0;
                uint32_t gid = MKVReadElementId(p + g, end - g, &gl);
                uint64_t gsize = 0;
                int gsl = gid != 0 ? MKVReadVint(p + g + gl, end - g - static_cast<size_t>(gl), &gsize) : 0;
                size_t gp = g + static_cast<size_t>(gl + gsl);
                if (gid == 0 || gsl == 0 || gsize > end - gp) {
                    break;
                }
                if (gid == 0xA1) {
                    SplitBlock(p + gp, static_cast<size_t>(gsize), gp, &blocks);
                }
                g = gp + static_cast<size_t>(gsize);
            }
        }
        offset = payload + static_cast<size_t>(csize);
    }
    for (const BlockEntry& e : blocks) {
        if (m_bStop) {
            break;
        }
        // The same Cluster offset is used twice: added to body it gives the file position, added
        // to p the bytes in memory.
        MakeFrameRecord(e, body + static_cast<int64_t>(e.offset), p + e.offset);
    }
    return idLength + sizeLength + static_cast<int64_t>(size);
}

// Returns SP_OK only when the walk ends exactly at the end of the file. A stop, a damaged element
// or a Segment that ends earlier gives -1, but records already sent to the sink remain readable.
int CMKVFile::Index(CSPSmartPtr* file, IIndexCallBack* sink)
{
    if (file == nullptr || !*file) {
        return SP_ERR_NULL_PARAM;
    }
    IFileManipulate* f = file->get();
    m_pSink = sink;
    m_nProgress = 0;
    m_nFileSize = f->GetSize();
    {
        // A second handle on the same file lets ReadFrame seek without moving the position the
        // indexing relies on. It is set under the lock because ReadFrame tests it.
        CSFAutoMutexLock lock(m_mutex);
        m_own = SPMakeFile(f->GetName(), 0);
    }
    int64_t header = FindEbmlHeader(f);
    if (header < 0) {
        return -1;
    }
    uint32_t id = 0;
    int idLength = 0;
    uint64_t size = 0;
    int sizeLength = 0;
    if (!ReadHead(f, header, &id, &idLength, &size, &sizeLength)) {
        return -1;
    }
    ReadEbmlHeader(f, header + idLength + sizeLength, size);
    // The Segment has to follow the header directly: a header at 0 with a 4-byte ID, a 1-byte size
    // and 31 bytes of body puts it at 36.
    int64_t segment = header + idLength + sizeLength + static_cast<int64_t>(size);
    if (!ReadHead(f, segment, &id, &idLength, &size, &sizeLength) || id != kSegment) {
        return -1;
    }
    int64_t start = segment + idLength + sizeLength;
    m_nSegmentData = start;
    const int64_t fileSize = m_nFileSize;
    // A size of all ones (open-ended) runs to the end of the file.
    uint64_t allOnes = (sizeLength >= 8) ? 0x00FFFFFFFFFFFFFFull : ((1ull << (7 * sizeLength)) - 1);
    // The open-ended value depends on the width of the size field: 127 for one byte, 2^56 - 1 for
    // eight.
    int64_t end = size == allOnes ? fileSize : start + static_cast<int64_t>(size);
    int64_t p = start;
    while (!m_bStop && p < end && p < fileSize) {
        if (!ReadHead(f, p, &id, &idLength, &size, &sizeLength)) {
            break;
        }
        int64_t next = p + idLength + sizeLength + static_cast<int64_t>(size);
        if (id == kSeekHead && size <= kMaxElement) {
            std::vector<uint8_t> body(static_cast<size_t>(size));
            if (f->Seek(p + idLength + sizeLength, 0) &&
                f->Read(body.data(), static_cast<int>(size)) == static_cast<int>(size)) {
                MKVReadSeekEntries(body.data(), body.size(), &m_seeks);
            }
            for (const MKVSeekEntry& s : m_seeks) {
                // Seek positions count from the first byte of the Segment's body, not from the
                // start of the file.
                int64_t tracksAt = start + s.seekPosition;
                // Only forwards: a seek entry never takes the walk back.
                if (s.seekId == kTracks && !m_bTracksRead && tracksAt >= next) {
                    int64_t length = ReadTracks(f, tracksAt);
                    if (length > 0) {
                        next = tracksAt + length;
                    }
                    break;
                }
            }
        } else if (id == kTracks && !m_bTracksRead) {
            ReadTracks(f, p);
        } else if (id == kCluster) {
            // Ending here leaves p before the end of the file, so Index returns -1.
            int64_t length = ReadCluster(f, p);
            if (length <= 0) {
                break;
            }
        }
        // An empty element still advances by its head, so only a size that overflows the sum gets
        // here; without this test the walk could go backwards or never end.
        if (next <= p) {
            break;
        }
        p = next;
    }
    m_nProgress = 100;
    return p == fileSize ? SP_OK : -1;
}

int CMKVFile::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    *percent = m_nProgress;
    return SP_OK;
}

// Looks the frame up by the offset MakeFrameRecord stored and rebuilds it. Only pFrame and
// pPayload are set; the lengths are those given at indexing. The pointers lead into m_readOutput
// and hold until the next call.
int CMKVFile::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr) {
        return SP_ERR_NO_MEMORY;
    }
    CSFAutoMutexLock lock(m_mutex);
    m_readOutput.clear();
    if (!m_own) {
        return SP_ERR_NO_MEMORY;
    }
    auto it = m_frames.find(entry->nFrameOffset);
    // For an offset that was not indexed nothing is read; unless the list has a track 0, the call
    // ends in the default case with SP_OK and the record unchanged.
    FrameRef ref = it != m_frames.end() ? it->second : FrameRef{0, 0};
    const MKVTrackInfo* found = FindTrack(ref.track);
    MKVTrackInfo track = found != nullptr ? *found : MKVTrackInfo();
    std::vector<uint8_t> frame(static_cast<size_t>(ref.size));
    if (ref.size > 0 &&
        (!m_own->Seek(entry->nFrameOffset, 0) || m_own->Read(frame.data(), ref.size) != ref.size)) {
        return SP_ERR_NO_MEMORY;
    }
    switch (track.codec) {
        case 4: {
            int first = ConvertH264(&frame);
            // This has to follow the same rule as MakeFrameRecord, or the data would no longer
            // match the length announced in the index.
            if (first == 7 || first == 5) {
                std::vector<uint8_t> header = CodecHeader(track);
                if (frame.size() < header.size() ||
                    !std::equal(header.begin(), header.end(), frame.begin())) {
                    m_readOutput = header;
                }
            }
            break;
        }
        case 1:
            if (frame.size() > 4 && (frame[4] & 0xC0) == 0) {
                m_readOutput = CodecHeader(track);
            }
            break;
        case 26: {
            auto cp = m_codecPrivate.find(track.number);
            SPAacConfigBits aac = cp != m_codecPrivate.end()
                                      ? MKVAacConfig(cp->second.data(), cp->second.size())
                                      : SPAacConfigBits();
            m_readOutput.resize(7);
            // The header is given the bare frame size; the frame itself is appended behind these
            // seven bytes below.
            MKVWriteAdts(aac, ref.size, m_readOutput.data());
            break;
        }
        case 14:
            break;
        default:
            return SP_OK;
    }
    m_readOutput.insert(m_readOutput.end(), frame.begin(), frame.end());
    record->pFrame = record->pPayload = m_readOutput.data();
    return SP_OK;
}

namespace {
IFileAnalzyer* MakeMkvFile(int /*option*/)
{
    return new (std::nothrow) CMKVFile();
}
}  // namespace

const SPFormat g_MKVFormat = {"Matroska", SP_MATCH_KEY, kEbml, nullptr, MakeMkvFile};
