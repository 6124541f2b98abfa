/*
 * Splits a program stream into packs and turns each pack into audio frames and whole video
 * pictures. ParseHeader bounds a pack, Emit notes the caller's sink, and WalkPack goes through the
 * PES packets inside. Audio goes straight to that sink, while video payloads pass through
 * m_joiner, which calls back into OnFrame once a picture is complete. OnFrame therefore receives
 * both packs and pictures and tells them apart by nStreamType. Pictures are handed out as copies
 * owned by m_pool, so their pointers last only until BeginParse empties it.
 */
#include "streamparser/CPSStream.h"

#include <cstring>
#include <new>

#include "streamparser/CLogicData.h"
#include "streamparser/SPUtil.h"

namespace {
constexpr int kLeastPack = 100;
}  // namespace

CPSStream::CPSStream(int /*bufferSize*/) : m_joiner(this) {}

bool CPSStream::IsFrameStart(uint32_t window)
{
    if (window == 0x000001BA) {
        m_nStartCode = window;
        return true;
    }
    return false;
}

bool CPSStream::ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const int size = data->GetSize();
    if (size - pos < kLeastPack) {
        return false;
    }
    uint32_t window = 0xFFFFFFFFu;
    // The scan starts behind the 14 fixed bytes of an MPEG-2 pack header. The all-ones window
    // cannot match until four fresh bytes have been shifted in.
    for (int k = pos + 14; k < size; ++k) {
        window = (window << 8) | data->GetByte(k);
        if (window == 0x000001BB || window == 0x000001BC || window == 0x000001BE) {
            if (k + 2 >= size) {
                return false;
            }
            // System headers, stream maps and padding are jumped by their stated length, so that
            // their contents cannot pass for a pack start. With a length of 18, k moves by 20 to
            // the last body byte and the loop steps past it.
            k += 2 + ((data->GetByte(k + 1) << 8) | data->GetByte(k + 2));
            window = 0xFFFFFFFFu;
            continue;
        }
        if (IsSyncCode(window)) {
            // k is on the last byte of the next pack's start code, so the pack ends at k - 3. With
            // pos 0 and that code at bytes 2048 to 2051, the length is 2048.
            int length = k - 3 - pos;
            record->nStreamType = SP_STREAM_PS;
            record->pFrame = record->pPayload = data->GetPtr(pos, length);
            record->nFrameLength = record->nPayloadLength = length;
            return true;
        }
        if (k - pos > kSPMaxFrameLength) {
            // A pack that never ends is cut here.
            int length = k - pos;
            record->nStreamType = SP_STREAM_PS;
            record->pFrame = record->pPayload = data->GetPtr(pos, length);
            record->nFrameLength = record->nPayloadLength = length;
            return true;
        }
    }
    return false;
}

// m_pOuter must be set before OnFrame runs, because the pack walk delivers audio and joined
// pictures through it.
void CPSStream::Emit(SP_FrameInfo* record)
{
    m_pOuter = m_pSink;
    OnFrame(record);
}

// Rebuilds the id-to-type map from the stream map at `p`, which points at the start code. The old
// map is dropped first, so a truncated one leaves no entries. With no program info, the entry
// length is read at 10 and entries start at 12; a length of 8 then gives two bare 4-byte entries,
// at 12 and 16. For a repeated id, emplace keeps the first type.
void CPSStream::ReadPsm(const uint8_t* p, int length)
{
    m_map.clear();
    if (length < 12) {
        return;
    }
    int infoLength = SPReadBE16(p + 8);
    int at = 10 + infoLength;
    if (at + 2 > length) {
        return;
    }
    int mapLength = SPReadBE16(p + at);
    at += 2;
    int end = at + mapLength;
    if (end > length) {
        end = length;
    }
    while (at + 4 <= end) {
        uint8_t type = p[at];
        uint8_t id = p[at + 1];
        int esInfo = SPReadBE16(p + at + 2);
        m_map.emplace(0x100 | id, type);
        at += 4 + esInfo;
    }
    m_bMapSeen = true;
}

// Not a pure test: it also sets the encoding that WalkPack writes into the audio record. A mapped
// id is judged by its type alone. An unmapped one is audio only when it is 0xC0, and gets encoding
// 14 if a map was read and no encoding is settled yet; before any map it stays -1.
bool CPSStream::IsAudio(uint8_t id)
{
    auto it = m_map.find(0x100 | id);
    if (it != m_map.end()) {
        if (it->second == 3 || it->second == 4) {
            m_nAudioEncoding = 31;
            return true;
        }
        if (it->second == 0x90) {
            m_nAudioEncoding = 14;
            return true;
        }
        return false;
    }
    if (id != 0xC0) {
        return false;
    }
    if (m_bMapSeen && m_nAudioEncoding == -1) {
        m_nAudioEncoding = 14;
    }
    return true;
}

// Accepts any mapped id, whatever its type, so WalkPack has to ask IsAudio first.
bool CPSStream::IsVideo(uint8_t id) const
{
    auto it = m_map.find(0x100 | id);
    if (it != m_map.end()) {
        return true;
    }
    return id == 0xE0;
}

int CPSStream::PesPayload(const uint8_t* p, int left, int* headerLength) const
{
    if (left < 9) {
        return -1;
    }
    int header = 9 + p[8];
    // The packet length counts from byte 6, so the three fixed bytes and the p[8] optional ones
    // come off. A packet length of 264 with p[8] = 5 gives a 14-byte header and 256 payload bytes.
    // A stated length of 0 turns negative here and becomes 0 below.
    int length = SPReadBE16(p + 4) - p[8] - 3;
    if (header > left) {
        return -1;
    }
    if (length > left - header) {
        length = left - header;
    }
    if (length < 0 || length > 65536) {
        length = 0;
    }
    *headerLength = header;
    return length;
}

void CPSStream::WalkPack(const uint8_t* p, int length)
{
    uint32_t window = 0xFFFFFFFFu;
    for (int k = 0; k < length; ++k) {
        window = (window << 8) | p[k];
        // The upper three bytes must be 00 00 01; the lowest is then the stream id, and the start
        // code begins at k - 3.
        if ((window >> 8) != 1) {
            continue;
        }
        uint8_t id = static_cast<uint8_t>(window);
        const uint8_t* start = p + k - 3;
        int left = length - (k - 3);
        if (id == 0xBB || id == 0xBE) {
            if (k + 2 < length) {
                k += 2 + SPReadBE16(p + k + 1);
            }
            window = 0xFFFFFFFFu;
            continue;
        }
        if (id == 0xBC) {
            ReadPsm(start, left);
            if (k + 2 < length) {
                k += 2 + SPReadBE16(p + k + 1);
            }
            window = 0xFFFFFFFFu;
            continue;
        }
        if (id < 0xBD) {
            continue;
        }
        if (IsAudio(id)) {
            int header = 0;
            int n = PesPayload(start, left, &header);
            if (n < 0) {
                continue;
            }
            SP_FrameInfo record;
            std::memset(&record, 0, sizeof(record));
            record.nType = SP_FRAME_AUDIO;
            record.nStreamType = SP_STREAM_PS;
            record.nEncodeType = m_nAudioEncoding;
            record.nSampleRate = m_nAudioEncoding == 14 ? 8000 : 16000;
            record.nBitsPerSample = 16;
            record.nChannels = 1;
            int32_t pts = 0;
            // PTS ticks run at 90 kHz, so dividing by 90 gives milliseconds: 180000 becomes 2000.
            record.nTimeStamp = SPReadPesPts(start, left, &pts) ? pts / 90 : 0;
            record.nSequence = m_nAudioCounter++;
            record.pFrame = record.pPayload = start + header;
            record.nFrameLength = record.nPayloadLength = n;
            if (m_pOuter != nullptr) {
                m_pOuter->OnFrame(&record);
            }
        } else if (IsVideo(id)) {
            int header = 0;
            int n = PesPayload(start, left, &header);
            if (n <= 0) {
                return;
            }
            m_nRateEstimate = SPPtsStep(start, left, &m_nLastPts);
            auto it = m_map.find(0x100 | id);
            if (it != m_map.end() && it->second == 0x80) {
                m_nVideoHint = 11;
            }
            // The hint matters only until the joiner has a parser. A hint of 11 matches no parser
            // there, so such payloads are dropped without an error.
            if (!m_joiner.HasParser()) {
                m_joiner.SetHint(m_nVideoHint);
            }
            m_joiner.Feed(start + header, n);
            // Leaves k on the last payload byte, so that start codes inside the video are not
            // taken for PES packets. A packet at 100 with a 14-byte header and 256 payload bytes
            // sets k to 369, and the scan resumes at 370.
            k = static_cast<int>((start + header + n) - p) - 1;
            window = 0xFFFFFFFFu;
        }
    }
}

int CPSStream::OnFrame(const SP_FrameInfo* record)
{
    if (record->nStreamType == SP_STREAM_PS) {
        WalkPack(record->pFrame, record->nFrameLength);
        return SP_OK;
    }
    if (record->nStreamType != SP_STREAM_RAW_MPEG4) {
        return SP_OK;
    }
    size_t n = static_cast<size_t>(record->nFrameLength);
    // The joiner clears its buffer as soon as this call returns, so the picture is copied. The
    // extra byte keeps the allocation non-empty for an empty picture.
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[n + 1]);
    if (!copy) {
        return SP_ERR_NO_MEMORY;
    }
    if (n > 0) {
        std::memcpy(copy.get(), record->pFrame, n);
    }
    SP_FrameInfo out = *record;
    out.pFrame = out.pPayload = copy.get();
    out.nStreamType = SP_STREAM_PS;
    out.nVideoMode = 2;
    out.nTimeStamp = m_nLastPts / 90;
    if (m_nRateEstimate >= 1 && m_nRateEstimate <= 30 && out.nEncodeType == 4) {
        out.nFrameRate = m_nRateEstimate;
    }
    try {
        // The pool takes ownership before the sink sees the frame. Moving the unique_ptr leaves
        // the bytes where they are, so out.pFrame stays valid even when the vector grows.
        m_pool.push_back(std::move(copy));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return m_pOuter != nullptr ? m_pOuter->OnFrame(&out) : SP_OK;
}

int CPSStream::Flush(CLogicData* data, IFrameCallBack* sink)
{
    static const uint8_t kPackStart[4] = {0, 0, 1, 0xBA};
    m_pOuter = sink;
    if (data != nullptr && sink != nullptr) {
        // The bytes kept by the last parse become the head, followed by the start code that ends them.
        if (data->Append(kPackStart, 4) == SP_OK) {
            Parse(data, sink);
        }
    }
    // Runs last, after the final pack has fed its payloads, and sends the remaining picture
    // through OnFrame to m_pOuter.
    m_joiner.Flush();
    return SP_OK;
}

namespace {
IStreamAnalzyer* MakePsStream(int option)
{
    return new (std::nothrow) CPSStream(option);
}
}  // namespace

const SPFormat g_PSFormat = {"MPEG-2 PS", SP_MATCH_KEY, 0x000001BA, MakePsStream, nullptr};
