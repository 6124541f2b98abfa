/*
 * Turns an MP4 file into frame records sorted by file offset and reads single samples on request.
 * Index locates the movie box, has SPParseMovieBox decode it, keeps one video and one audio track,
 * and flattens both through AddTrackFrames into m_frames before the first record goes to the sink.
 * ReadSample serves Index as well as ReadFrame: it builds a sample and its prefix in the buffer it
 * is given, reading through m_reader, which both share under m_readerMutex. ReadFrame can find a
 * frame only after Index has filled m_frames. Stop merely sets a flag, which the file walk and the
 * delivery loop poll.
 */
#include "streamparser/CMP4File.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "streamparser/CMP4Boxes.h"
#include "streamparser/SPUtil.h"

namespace {

// The bound also keeps the size within int, the type of the length passed to Read and compared
// with its result in Index.
constexpr uint64_t kMaxMovieBox = 256u * 1024 * 1024;

// Serves two callers: FindMovie uses it to decide whether a box header can be believed,
// NextTopLevelType to recognise a place where the walk can resume. Adding a type here changes
// both.
bool IsTopLevel(uint32_t type)
{
    static const uint32_t kTypes[] = {
        SPFourCC('f', 'r', 'e', 'e'), SPFourCC('f', 't', 'y', 'p'), SPFourCC('m', 'd', 'a', 't'),
        SPFourCC('m', 'e', 't', 'a'), SPFourCC('m', 'f', 'r', 'a'), SPFourCC('m', 'o', 'o', 'f'),
        SPFourCC('m', 'o', 'o', 'v'), SPFourCC('p', 'd', 'i', 'n'), SPFourCC('s', 'k', 'i', 'p'),
        SPFourCC('u', 'u', 'i', 'd'), SPFourCC('w', 'i', 'd', 'e')};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

}  // namespace

CMP4File::CMP4File() = default;

CMP4File::~CMP4File()
{
    if (m_reader) {
        m_reader->Close();
    }
}

// Top-level boxes are walked by their sizes. A box of a type outside the list
// is not stepped over: the walk goes on at the next listed type found inside
// or after it (read in windows that overlap by three bytes, so no type is
// missed across a window's end). Besides the nine top-level types, "uuid" and
// "wide" boxes are stepped over by their sizes, their payload never searched.
// A box of size 0 or 1 before the movie box ends the walk (9); the movie box
// itself may announce a 64-bit size.
int CMP4File::FindMovie(IFileManipulate* file, int64_t* moovAt, uint64_t* moovSize)
{
    const int64_t fileSize = file->GetSize();
    int64_t at = 0;
    // A header needs eight bytes, so a shorter tail ends the walk. A Stop leaves the loop the same
    // way and yields the same error as a file without a movie box.
    while (!m_bStop && at + 8 <= fileSize) {
        uint8_t h[16];
        // Sixteen bytes are requested so that a 64-bit size is at hand, but eight are enough,
        // because the last box of a file may be shorter than that.
        if (!file->Seek(at, 0) || file->Read(h, 16) < 8) {
            return SP_ERR_FILE_FORMAT;
        }
        uint64_t size = SPReadBE32(h);
        uint32_t type = SPReadBE32(h + 4);
        if (!IsTopLevel(type)) {
            // The search starts behind this header, so the walk gains at least four bytes even
            // after the step back below. For an unlisted type at 100 the search starts at 108; a
            // listed type found at 200 makes 196 the next box position.
            at = NextTopLevelType(file, at + 8, fileSize);
            if (at < 0) {
                return SP_ERR_FILE_FORMAT;
            }
            at -= 4;  // the box begins with its size
            continue;
        }
        if (type == SPFourCC('m', 'o', 'o', 'v')) {
            if (size == 1) {
                size = SPReadBE64(h + 8);  // a 64-bit size follows the type
            } else if (size == 0) {
                size = static_cast<uint64_t>(fileSize - at);
            }
            // Catches sizes of 2 to 7 as well as a 64-bit size too small to cover the box's own
            // header.
            if (size < 8) {
                return SP_ERR_FILE_FORMAT;
            }
            *moovAt = at;
            *moovSize = size;
            return SP_OK;
        }
        if (size < 8) {
            return SP_ERR_FILE_FORMAT;
        }
        // The size is a 32-bit value of at least 8 here, so the position always moves forward and
        // the cast cannot turn it negative.
        at += static_cast<int64_t>(size);
    }
    return SP_ERR_FILE_FORMAT;
}

int64_t CMP4File::NextTopLevelType(IFileManipulate* file, int64_t from, int64_t fileSize)
{
    constexpr int kWindow = 1024;
    uint8_t window[kWindow];
    // A window of 1024 bytes tests types starting at offsets 0 to 1020, and the next window starts
    // at 1021, so each position is tested once, without a gap.
    for (int64_t at = from; !m_bStop && at + 4 <= fileSize; at += kWindow - 3) {
        const int want = static_cast<int>(std::min<int64_t>(kWindow, fileSize - at));
        if (!file->Seek(at, 0)) {
            return -1;
        }
        const int got = file->Read(window, want);
        for (int k = 0; k + 4 <= got; ++k) {
            if (IsTopLevel(SPReadBE32(window + k))) {
                return at + k;
            }
        }
        // A short read means the file gave less than its reported size; the search ends rather
        // than stepping over bytes it has not seen.
        if (got < want) {
            return -1;
        }
    }
    return -1;
}

int CMP4File::Index(CSPSmartPtr* file, IIndexCallBack* sink)
{
    if (file == nullptr || !*file) {
        return SP_ERR_FILE_FORMAT;
    }
    IFileManipulate* f = file->get();
    {
        // Samples are read through a second file object opened by name, so ReadSample's seeks do
        // not go through the caller's file. The lock covers the assignment because ReadFrame tests
        // and uses m_reader under the same mutex.
        CSFAutoMutexLock lock(m_readerMutex);
        m_reader = SPMakeFile(f->GetName(), 0);
    }
    int64_t moovAt = 0;
    uint64_t moovSize = 0;
    int rc = FindMovie(f, &moovAt, &moovSize);
    if (rc != SP_OK) {
        return rc;
    }
    // The movie box is read into memory once, within what the file holds and a sane bound.
    if (moovSize > kMaxMovieBox || static_cast<int64_t>(moovSize) > f->GetSize() - moovAt) {
        return SP_ERR_FILE_FORMAT;
    }
    std::vector<uint8_t> moov;
    try {
        moov.resize(static_cast<size_t>(moovSize));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    // The box is passed on whole, header included, so the read starts at its size field and must
    // return every byte.
    if (!f->Seek(moovAt, 0) ||
        f->Read(moov.data(), static_cast<int>(moovSize)) != static_cast<int>(moovSize)) {
        return SP_ERR_FILE_READ;
    }
    std::vector<CMP4Track> tracks;
    if (!SPParseMovieBox(moov.data(), moov.size(), &tracks)) {
        return SP_ERR_FILE_FORMAT;
    }
    // One video and one audio track: a later track of a kind takes the place
    // of an earlier one whole (its samples, sync table and codec values), so
    // the samples of two tracks are never mixed in one table.
    for (CMP4Track& t : tracks) {
        // An audio track with a nonzero constantSize is passed over and leaves an earlier audio
        // track in place. A kind that does not occur keeps its default of -1, which AddTrackFrames
        // ignores.
        if (t.kind == 0) {
            m_video = std::move(t);
        } else if (t.kind == 1 && t.constantSize == 0) {
            m_audio = std::move(t);
        }
    }
    std::vector<Frame> frames;
    try {
        AddTrackFrames(m_video, &frames);
        AddTrackFrames(m_audio, &frames);
        // ReadFrame's binary search depends on this order. The stable sort keeps video ahead of
        // audio where offsets are equal, as video frames were added first.
        std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
            return a.entry.nFrameOffset < b.entry.nFrameOffset;
        });
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    // The list is swapped in only when complete, so running out of memory above leaves m_frames
    // untouched.
    m_frames.swap(frames);
    m_nFrameCount = static_cast<int>(m_frames.size());
    for (Frame& frame : m_frames) {
        if (m_bStop) {
            break;
        }
        // The record is copied so that the pointers into m_indexBuffer, which the next sample
        // overwrites, never end up in m_frames.
        SP_FrameInfo record = frame.record;
        if (m_bDeliverData) {
            rc = ReadSample(frame.entry, frame.sampleSize, &record, &m_indexBuffer);
            if (rc != SP_OK) {
                return rc;
            }
        }
        // A negative answer from the sink does not end the indexing: later records still arrive,
        // but without data, their pointers null and their lengths those of the bare sample.
        // ReadSample has released its lock by now, so the mutex is not held during the callback.
        if (sink != nullptr && sink->AddIndex(&frame.entry, &record) < 0) {
            m_bDeliverData = false;
        }
        ++m_nDelivered;
    }
    return SP_OK;
}

void CMP4File::AddTrackFrames(const CMP4Track& t, std::vector<Frame>* frames)
{
    if (t.kind != 0 && t.kind != 1) {
        return;
    }
    // One stsc entry per chunk.
    std::vector<uint32_t> perChunk;
    for (size_t k = 0; k < t.stsc.size() && perChunk.size() < t.chunks.size(); ++k) {
        // An entry covers the chunks up to the next entry's first chunk. With entries (1, 3
        // samples) and (4, 2 samples) and six chunks, the first repeats 4 - 1 = 3 times, the
        // second once, and the loop below fills up the rest: 3, 3, 3, 2, 2, 2.
        uint64_t repeat = 1;
        if (k + 1 < t.stsc.size() && t.stsc[k + 1].firstChunk > t.stsc[k].firstChunk) {
            repeat = t.stsc[k + 1].firstChunk - t.stsc[k].firstChunk;
        }
        for (uint64_t r = 0; r < repeat && perChunk.size() < t.chunks.size(); ++r) {
            perChunk.push_back(t.stsc[k].samplesPerChunk);
        }
    }
    while (!t.stsc.empty() && perChunk.size() < t.chunks.size()) {
        perChunk.push_back(t.stsc.back().samplesPerChunk);
    }
    // Frame rates by stts run.
    std::vector<int> rates;
    if (t.kind == 0) {
        for (const auto& run : t.stts) {
            // The division rounds up, so fractional rates reach their nominal value: timescale
            // 90000 with duration 3003 gives 93002 / 3003 = 30. A zero duration counts as 25.
            int rate = run.second == 0 ? 25 : static_cast<int>((t.timescale + run.second - 1) / run.second);
            // The sample count caps the run, so a huge count in the file cannot inflate the list.
            for (uint32_t n = 0; n < run.first && rates.size() < t.sizes.size(); ++n) {
                rates.push_back(rate);
            }
        }
        if (!rates.empty()) {
            // Samples beyond the last run take over its rate.
            rates.resize(t.sizes.size(), rates.back());
        }
    }
    // Without an stss table every sample is a key frame; with one, only the listed samples are.
    // Its numbers start at 1, and those outside the track are ignored.
    std::vector<bool> sync(t.sizes.size(), !t.hasStss);
    for (uint32_t n : t.stss) {
        if (n >= 1 && n <= sync.size()) {
            sync[n - 1] = true;
        }
    }
    size_t s = 0;
    for (size_t j = 0; j < perChunk.size() && s < t.sizes.size(); ++j) {
        uint64_t offset = t.chunks[j];
        // Samples lie back to back within a chunk, so each offset is the chunk's start plus the
        // sizes before it. s runs on across chunks and indexes sizes, sync and rates alike.
        for (uint32_t k = 0; k < perChunk[j] && s < t.sizes.size(); ++k, ++s) {
            uint32_t size = t.sizes[s];
            if (offset != 0) {
                Frame f;
                std::memset(&f, 0, sizeof(f));
                f.sampleSize = static_cast<int32_t>(size);
                f.entry.nFrameOffset = f.entry.nPayloadOffset = static_cast<int64_t>(offset);
                SP_FrameInfo& r = f.record;
                r.nSequence = static_cast<int32_t>(s + 1);
                r.nPayloadLength = r.nFrameLength = static_cast<int32_t>(size);
                r.nEncodeType = t.codec;
                if (t.kind == 0) {
                    r.nType = SP_FRAME_VIDEO;
                    r.nStreamType = SP_STREAM_MP4_VIDEO;
                    r.nVideoMode = 2;
                    r.nSubType = sync[s] ? SP_VIDEO_I : SP_VIDEO_P;
                    r.nFrameRate = s < rates.size() ? rates[s] : 0;
                    r.nWidth = t.width;
                    r.nHeight = t.height;
                } else {
                    r.nType = SP_FRAME_AUDIO;
                    r.nSampleRate = t.sampleRate;
                    r.nBitsPerSample = t.sampleBits != 0 ? t.sampleBits : 16;
                    r.nChannels = t.channels;
                }
                frames->push_back(f);
            }
            offset += size;
        }
    }
}

int CMP4File::ReadSample(const SP_IndexEntry& entry, int sampleSize, SP_FrameInfo* record,
                         std::vector<uint8_t>* buffer)
{
    // Held for the whole call, because a seek and its read must not be separated by another thread
    // moving the same reader.
    CSFAutoMutexLock lock(m_readerMutex);
    if (!m_reader) {
        return SP_ERR_NO_MEMORY;
    }
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    // A table size above the int32_t range became negative in AddTrackFrames, hence the test at
    // the lower end.
    if (sampleSize < 0 || sampleSize > kSPMaxFrameLength) {
        return SP_ERR_FILE_FORMAT;
    }
    buffer->clear();
    try {
        if (record->nType == SP_FRAME_VIDEO && record->nSubType == SP_VIDEO_I) {
            if (record->nEncodeType == 1) {
                buffer->insert(buffer->end(), m_video.decoderConfig.begin(), m_video.decoderConfig.end());
            } else if (record->nEncodeType == 2) {
                // Peeks at the four-byte length and the first NAL header behind it. A sample that
                // opens with its own sequence parameter set (0x67) gets no prefix, one that opens
                // with a picture parameter set (0x68) gets only the SPS, and any other gets both.
                uint8_t head[5] = {0, 0, 0, 0, 0};
                if (m_reader->Seek(entry.nFrameOffset, 0)) {
                    m_reader->Read(head, 5);
                }
                if (head[4] != 0x67) {
                    buffer->insert(buffer->end(), kStart, kStart + 4);
                    buffer->insert(buffer->end(), m_video.sps.begin(), m_video.sps.end());
                    if (head[4] != 0x68) {
                        buffer->insert(buffer->end(), kStart, kStart + 4);
                        buffer->insert(buffer->end(), m_video.pps.begin(), m_video.pps.end());
                    }
                }
            }
        } else if (record->nType == SP_FRAME_AUDIO && m_audio.decoderConfig.size() >= 2) {
            const uint8_t c0 = m_audio.decoderConfig[0];
            const uint8_t c1 = m_audio.decoderConfig[1];
            // The rate index straddles the two configuration bytes. For 0x12 0x10 it is 2 * 2 + 0
            // = 4 (44100 Hz), and the channel count is 2.
            int index = (c0 & 7) * 2 + (c1 >> 7);
            int channels = (c1 >> 3) & 7;
            // The ADTS length counts its own seven bytes and is spread over three of them: a
            // 200-byte sample gives 207, stored as 0, 25 and 7 from the top bits down.
            int length = 7 + sampleSize;
            buffer->push_back(0xFF);
            buffer->push_back(0xF1);
            buffer->push_back(static_cast<uint8_t>((1 << 6) | (index << 2) | (channels >> 2)));
            buffer->push_back(static_cast<uint8_t>(((channels & 3) << 6) | ((length >> 11) & 3)));
            buffer->push_back(static_cast<uint8_t>(length >> 3));
            buffer->push_back(static_cast<uint8_t>(((length & 7) << 5) | 0x1F));
            buffer->push_back(0xFC);
        }
        size_t prefix = buffer->size();
        buffer->resize(prefix + static_cast<size_t>(sampleSize));
        // The seek is repeated because the peek above may have moved the reader.
        if (!m_reader->Seek(entry.nFrameOffset, 0) ||
            m_reader->Read(buffer->data() + prefix, sampleSize) != sampleSize) {
            return SP_ERR_FILE_READ;
        }
        if (record->nType == SP_FRAME_VIDEO && record->nEncodeType == 2) {
            uint8_t* p = buffer->data() + prefix;
            // Start codes replace the NAL lengths in place; both take four bytes, so the sample
            // keeps its size. In a 20-byte sample with units of 5 and 7 bytes they go to 0 and 9,
            // and the walk ends at 20. A length larger than the sample ends it early.
            for (size_t at = 0; at + 4 <= static_cast<size_t>(sampleSize);) {
                uint32_t length = SPReadBE32(p + at);
                std::memcpy(p + at, kStart, 4);
                if (length > static_cast<uint32_t>(sampleSize)) {
                    break;
                }
                at += 4 + length;
            }
        }
        record->nFrameLength = record->nPayloadLength = static_cast<int32_t>(buffer->size());
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    // The pointers are set last, once the buffer has stopped growing, and hold only until the same
    // buffer is used again.
    record->pFrame = record->pPayload = buffer->data();
    return SP_OK;
}

int CMP4File::GetProgress(int* percent)
{
    if (percent == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // The count is read once, so the test and the division see the same value. Before the list is
    // built the progress is 0; 30 of 120 delivered frames give 25.
    int count = m_nFrameCount;
    *percent = count > 0 ? static_cast<int>(static_cast<int64_t>(m_nDelivered) * 100 / count) : 0;
    return SP_OK;
}

int CMP4File::ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record)
{
    if (entry == nullptr || record == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    // The frame list is sorted by offset and complete before the first record is delivered.
    auto it = std::lower_bound(m_frames.begin(), m_frames.end(), entry->nFrameOffset,
                               [](const Frame& f, int64_t offset) { return f.entry.nFrameOffset < offset; });
    if (it == m_frames.end() || it->entry.nFrameOffset != entry->nFrameOffset) {
        return SP_ERR_FILE_FORMAT;
    }
    // Working on a copy keeps m_readBuffer's address out of the stored record. The caller's record
    // receives only pointers and lengths, and the data lasts until the next ReadFrame.
    SP_FrameInfo copy = it->record;
    int rc = ReadSample(it->entry, it->sampleSize, &copy, &m_readBuffer);
    if (rc != SP_OK) {
        return rc;
    }
    // The lengths follow the data handed out, prefix included, also for records indexed without data.
    record->pFrame = copy.pFrame;
    record->pPayload = copy.pPayload;
    record->nFrameLength = copy.nFrameLength;
    record->nPayloadLength = copy.nPayloadLength;
    return SP_OK;
}

namespace {
IFileAnalzyer* MakeMP4File(int /*option*/)
{
    return new (std::nothrow) CMP4File();
}
}  // namespace

// Files are matched by the "ftyp" key. There is no stream maker, as the sample tables need a
// seekable file.
const SPFormat g_MP4Format = {"MP4", SP_MATCH_KEY, SPFourCC('f', 't', 'y', 'p'), nullptr, MakeMP4File};
